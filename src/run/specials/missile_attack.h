#pragma once

#include <vector>

#include "run/specials/special_attack.h"

namespace corvallen {

class Sprite;
class SpriteAnimator;

/// One missile of the volley. It flies from where the template put its sprite to its collider, which is on for as long
/// as the explosion plays.
class SpecialAttackMissile : public SubmarineSpecialAttackCollider {
public:
    /// Each on a node of its own. Without the explosion, the missile ends when it lands.
    Collider* m_Collider = nullptr;
    Sprite* m_MissileAnimation = nullptr;
    SpriteAnimator* m_ExplosionAnimation = nullptr;
    /// The share of the flight that it covers in a second.
    float m_MoveFactor = 1;

    bool IsPlaying() const { return isPlaying; }
    void ResetObejct(float delaytime);
    /// One frame.
    void Process();

    void OnCreate() override;

private:
    void Explode();
    void ExplosionAnimationEvent();

    Vec3 m_StartPosition{0};
    bool isPlaying = false;
    bool m_Exploded = false;
    float m_StartDelay = 1;
    float m_DelayTimer = 0;
    float m_MoveValue = 0;
};

/// A volley of missiles that leave one after another, at once whatever delay is asked for. The submarine is invincible
/// until the last explosion is over.
class SubmarineSpecialAttackMissileObject : public SubmarineSpecialAttackObject {
public:
    std::vector<SpecialAttackMissile*> m_Missiles;

    void PlaySpecialAttack(float delaytime) override;
    /// An object is charged once in a volley.
    float GetDamage(Node& object) override;

private:
    Routine ProcessSpecialAttack(float delaytime) override;

    std::vector<Handle<Node>> m_HitPatternObjects;
};

}  // namespace corvallen
