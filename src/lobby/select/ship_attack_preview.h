#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;
class SpriteAnimator;

/// A preview's shot: it flies straight along its own up direction for a while, then hides.
class ShipSelectShipBullet : public Component {
public:
    float m_DisplayTime = 1;
    /// In the units of its parent, a second.
    float m_Speed = 1;

    void Shoot();

    void OnCreate() override { m_StartLocalVector = GetNode().LocalPosition(); }
    void OnFrame() override;

    /// Seconds since the launch.
    float DisplayTimer = 0;

private:
    Vec3 m_StartLocalVector{0};
};

/// A preview's flame, on a cycle of its own: it waits, flies in sight, and waits again.
class ShipSelectShipBulletFire : public Component {
public:
    Sprite* m_Sprite = nullptr;
    float m_DelayTime = 0;
    float m_DisplayTime = 1;
    float m_TotalTime = 2;
    float m_Speed = 1;

    void Shoot();

    void OnCreate() override { m_StartLocalVector = GetNode().LocalPosition(); }
    void OnFrame() override;

    /// Seconds into the cycle.
    float DisplayTimer = 0;

private:
    Vec3 m_StartLocalVector{0};
};

/// The little show on a flagship's card: a volley of its guns, over and over. It is decoration only.
class ShipSelectShipAttackDisplayer : public Component {
public:
    std::vector<ShipSelectShipBullet*> m_ShipBulletList;
    std::vector<SpriteAnimator*> m_SmokeAnimationList;
    /// Seconds between volleys.
    float m_DisplayTime = 2;

    virtual void Shoot();

    void OnFrame() override;

private:
    float m_DisplayTimer = 0;
};

/// The previews that the cards hold: the common show, as it is.
class ShipSelectShipAttackDisplayer_Type1 : public ShipSelectShipAttackDisplayer {};

}  // namespace corvallen
