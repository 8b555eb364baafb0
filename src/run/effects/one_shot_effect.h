#pragma once

#include <string_view>

#include "foundation/pools/qx_pool_objects.h"
#include "run/effects/effect_cell.h"

namespace corvallen {

/// A short pooled effect. A spawner resets it, starts it and forgets it: it hands itself back in the frame after its
/// time is up, and cells that are still playing end with it. A kind adds its cells in `MakeCells`. Handing it back
/// leaves the rest to the pool, so one that no pool holds goes on as it was.
class OneShotEffect : public QXPoolGameObject {
public:
    /// Seconds from the start.
    float _destroyTime = 0.5f;

    virtual void SetActiveSpriteObject(bool active) { SetActive(active); }
    virtual bool IsActiveSpriteObject() const { return IsActiveSelf(); }
    virtual void DestroySpriteObject(int destroyType);
    virtual void ResetEffectObject() {}
    virtual void ResetEffectObject(Vec3 createPosition);
    virtual void StartAction();

    /// The pool's caching first, then the kind's cells.
    void OnCreate() final;

protected:
    /// Called once, when it is created.
    virtual void MakeCells() {}
    /// They are reset and started in the order in which they are added, `lift` nearer than the effect.
    CellList AddCells(const Template<EffectCell>& cell, int count = 1, float lift = 0);
    /// As `ResetEffectObject`, with no cell lifted.
    void ResetLevel(Vec3 createPosition) { Place(createPosition, false); }
    virtual bool IsOver(float elapsed) const { return elapsed >= _destroyTime; }
    /// The frame after `IsOver`: hands the effect back.
    virtual void TimeUp() { DestroySpriteObject(kReturnToPool); }

private:
    struct Part {
        EffectCell* cell;
        float lift;
    };

    void Place(Vec3 position, bool lifted);
    Routine CheckDestory();

    std::vector<Part> m_Parts;
};

/// Takes a one-shot effect from the pool, places it and starts it. Nothing when the pool has none.
void ShowOneShot(std::string_view spawnName, Vec3 position);

/// The names under which the pool holds the effects.
namespace EffectName {

inline constexpr const char* kBulletHit = "BulletEffectObject";
inline constexpr const char* kBulletBlast = "BulletEffectObjectExplosionType";
inline constexpr const char* kSubweaponHit = "SubweaponBulletEffectObject";
inline constexpr const char* kSubweaponDead = "SubweaponDeadEffectObject";
inline constexpr const char* kLaserFlash = "SpecialAttackLaserEffectObject";
inline constexpr const char* kGetItem = "SubmarineGetItemEffectObject";
inline constexpr const char* kShieldOff = "SubmarineShieldOffEffectObject";
inline constexpr const char* kBoosterBurst = "SubmarineEtcBoosterEffectObject";
inline constexpr const char* kSubmarineDead = "SubmarineEtcDeadEffectObject";
inline constexpr const char* kBoosterReady = "SubmarineStartBoosterReadyEffectObject";
inline constexpr const char* kEnemyDead = "EnemyDeadEffectObject";
inline constexpr const char* kEnemyExplosion = "EnemyExplosionEffectObject";
inline constexpr const char* kMineDead = "EnemyMineDeadEffectObject";
inline constexpr const char* kMeteorWarning = "MeteorWaningObject";

}  // namespace EffectName
}  // namespace corvallen
