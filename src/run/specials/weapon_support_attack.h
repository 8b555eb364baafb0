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
    /// The x at which the sweep starts, and the x that all must reach.
    float _startposition = -2;
    float _endposition = 1.8f;
    /// By projectile: the speed at the start, the speed now, in world units a second, and what a second adds to it.
    /// `_movespeed` is at least as long as `_sprites`; the other two are no longer than it.
    std::vector<float> _initmovespeed;
    std::vector<float> _movespeed;
    std::vector<float> accel;
    std::vector<Sprite*> _sprites;
    std::vector<SpriteAnimator*> _bombanims;
    /// It keeps pace with the first projectile, and stops short of the end.
    Node* _Collider = nullptr;

    float StartPosition() const { return _startposition; }
    void StartPosition(float x) { _startposition = x; }
    float EndPosition() const { return _endposition; }
    void EndPosition(float x) { _endposition = x; }
    std::vector<float>& MoveSpeed() { return _movespeed; }

    /// Keeps its own damage.
    void Reset(Submarine& submarine, float damage) override;
    void SetActive(bool shown) override;

private:
    Routine ProcessSpecialAttack(float delaytime) override;
    void LineUp();
    void Advance();
    void Accelerate();
    bool HasCrossed() const;
    void DropBomb();
    /// False when none is left bursting.
    bool HideSpentBombs();

    std::size_t m_NextBomb = 0;
};

}  // namespace corvallen
