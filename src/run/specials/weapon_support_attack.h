#pragma once

#include <vector>

#include "run/specials/special_attack.h"

namespace corvallen {

class Sprite;
class SpriteAnimator;

/// A row of the submarine's largest shots that sweeps the screen from the left, with bombs bursting among them. It
/// leaves the submarine as it is, and never reports that it plays.
class SubmarineSpecialAttackWeaponSupportObject : public SubmarineSpecialAttackObject {
public:
    struct Projectile {
        Sprite* sprite = nullptr;
        /// World units a second, and what a second adds to that.
        float startSpeed = 0;
        float acceleration = 0;
        float speed = 0;
    };

    /// The x at which the sweep starts, and the x that all must reach.
    float StartPosition = -2;
    float EndPosition = 1.8f;
    std::vector<Projectile> m_Projectiles;
    std::vector<SpriteAnimator*> _bombanims;
    /// It keeps pace with the first projectile, and stops short of the end.
    Node* _Collider = nullptr;

    /// Keeps its own damage.
    void Reset(Submarine& submarine, float damage) override;
    void SetActive(bool shown) override;

private:
    Routine ProcessSpecialAttack(float delaytime) override;
    void LineUp();
    void Advance();
    bool HasCrossed() const;
    void DropBomb();
    /// False when none is left bursting.
    bool HideSpentBombs();

    std::size_t m_NextBomb = 0;
};

}  // namespace corvallen
