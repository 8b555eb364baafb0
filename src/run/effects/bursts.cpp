/*
 * Builds the cell sets of the one-shot effects and runs the booster charge. The MakeCells
 * overrides extend their base's set and keep typed pointers to single cells, which stay null when
 * no copy was made. The charge differs from the bursts: it clones its cells itself, and a named
 * routine launches free ones in turn until DestroySpriteObject stops it. Its reset places the
 * effect and colours its cells before StartAction starts that routine.
 */
#include "run/effects/bursts.h"

#include "engine/anim/sprite_animator.h"

namespace corvallen {
namespace {

constexpr float kGatherCellInterval = 0.02f;
constexpr float kGatherBaseInterval = 0.3f;
constexpr Vec3 kGatherFollowOffset{0, 0, -2};
// StartAction and DestroySpriteObject must use the same name, or the routine would outlive the
// effect's return.
constexpr const char* kLauncher = "EffectStart";

// The cast is unchecked, so pass only lists cloned from GatherCell templates.
void FreeInColor(const CellList& gatherCells, Color color) {
    for (EffectCell* cell : gatherCells) static_cast<GatherCell*>(cell)->FreeInColor(color);
}

}  // namespace

void SubmarineEtcDeadEffectObject::MakeCells() {
    SubmarineBurst::MakeCells();
    _cellFireGameObjectList = AddCells(_cellFireGameObject, _cellFireObjectCreateNumber);
}

void EnemyExplosionEffectObject::MakeCells() {
    Blast::MakeCells();
    _enemyEffectExplosionBaseSpriteObject = m_Flash;
    _enemyEffectExplosionSplashSpriteObject = m_Splash;
}

void EnemyMineDeadEffectObject::MakeCells() {
    const CellList flash = AddCells(_baseGameObject);
    if (!flash.empty())
        _enemyEffectExplosionBaseSpriteObject = static_cast<EnemyEffectExplosionBaseSpriteObject*>(flash.front());
    CellBurst::MakeCells();
}

void BulletEffectObjectExplosionType::MakeCells() {
    Blast::MakeCells();
    _bulletEffectExplosionBaseSpriteObject = m_Flash;
    _bulletEffectExplosionSplashSpriteObject = m_Splash;
}

// The damage is stored first, so CrashActionAndReturnDamage already gives the new value while the
// level resets.
void BulletEffectObjectExplosionType::ResetEffectObject(Vec3 createPosition, float bulletExplosionDamage) {
    _bulletExplosionDamage = bulletExplosionDamage;
    ResetLevel(createPosition);
}

// IsOver takes an idle animator for the end, so the clip is running again before the base start
// proceeds.
void SpecialAttackLaserEffectObject::StartAction() {
    if (m_SpriteAnimation) m_SpriteAnimation->Restart();
    OneShotEffect::StartAction();
}

bool SpecialAttackLaserEffectObject::IsOver(float /*elapsed*/) const {
    return !m_SpriteAnimation || !m_SpriteAnimation->IsPlaying();
}

void SubmarineStartBoosterReadyEffectObject::MakeCells() {
    _baseGameObjectList = CloneCells(_baseGameObject, _baseObjectCreateNumber, GetNode());
    _cellGameObjectList = CloneCells(_cellGameObject, _cellObjectCreateNumber, GetNode());
}

// Dropping the followed node matters when an effect is used again: EffectStart would otherwise
// move it back to that node in the next frame.
void SubmarineStartBoosterReadyEffectObject::ResetEffectObject(Vec3 createPosition, Color color) {
    m_FollowTransform = nullptr;
    SetPosition(createPosition);
    FreeAllInColor(color);
}

void SubmarineStartBoosterReadyEffectObject::ResetEffectObject(Node& followed, Color color) {
    m_FollowTransform = followed;
    SetPosition(followed.Position() + kGatherFollowOffset);
    FreeAllInColor(color);
}

void SubmarineStartBoosterReadyEffectObject::FreeAllInColor(Color color) {
    FreeInColor(_baseGameObjectList, color);
    FreeInColor(_cellGameObjectList, color);
}

void SubmarineStartBoosterReadyEffectObject::StartAction() {
    StartRoutine(EffectStart(), kLauncher);
}

void SubmarineStartBoosterReadyEffectObject::DestroySpriteObject(int destroyType) {
    if (destroyType != kReturnToPool) return;
    StopRoutines(kLauncher);
    ReturnToPool();
}

// A launched cell keeps this position as its end point, so moving the effect later does not
// redirect cells already in flight.
void SubmarineStartBoosterReadyEffectObject::LaunchIfDue(const CellList& cells, float& timer, float interval) {
    EffectCell* cell = NextDueCell(cells, timer, interval);
    if (!cell) return;
    cell->ResetCellSpriteObject(Position());
    cell->StartMoveAcation();
}

// Both timers start at zero, so the first small cell leaves after 0.02 seconds and the first base
// cell after 0.3. The position is updated before the launches, so new cells gather where the
// followed node is in this frame.
Routine SubmarineStartBoosterReadyEffectObject::EffectStart() {
    float cellTimer = 0;
    float baseTimer = 0;
    while (true) {
        co_await NextFrame{};
        if (m_FollowTransform) SetPosition(m_FollowTransform->Position() + kGatherFollowOffset);
        LaunchIfDue(_cellGameObjectList, cellTimer, kGatherCellInterval);
        LaunchIfDue(_baseGameObjectList, baseTimer, kGatherBaseInterval);
    }
}

}  // namespace corvallen
