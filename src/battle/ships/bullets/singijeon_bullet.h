#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;
class SpriteAnimator;

/// One rocket of the Singijeon volley. It waits, flies to its end point and bursts there; its collider is on while the
/// blast plays. The volley calls `Process` once a frame and deals the damage itself.
class SingijeonBullet : public Component {
public:
    // From the template. The rocket and the blast each have a node of their own.
    Collider* m_Collider = nullptr;
    Sprite* m_MissileAnimation = nullptr;
    SpriteAnimator* m_ExplosionAnimation = nullptr;
    /// The share of the way that it flies in a second.
    float m_MoveFactor = 1;

    /// From arming until the blast has ended.
    bool isPlaying = false;

    /// Arms it, whatever it was doing.
    void ShootBullet(float delay, Vec3 start, Vec3 end);
    void Process();

    void OnCreate() override;

private:
    void Explode();
    void ExplosionAnimationEvent();
    void ShowBlast(bool show);

    Vec3 m_StartPosition{0};
    Vec3 m_EndPosition{0};
    float m_StartDelay = 1;
    float m_DelayTimer = 0;
    float m_MoveValue = 0;
    bool m_Exploded = false;
};

}  // namespace corvallen
