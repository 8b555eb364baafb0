/*
 * Runs an effect from creation to its return: `MakeCells` fills `m_Parts` once, a reset places the
 * cells, and a start moves them and begins the count in `CheckDestory`. The reset must come before
 * the start, as in `ShowOneShot`.
 */
#include "run/effects/one_shot_effect.h"

#include "foundation/pools/pool_manager.h"

namespace corvallen {

void OneShotEffect::OnCreate() {
    QXPoolGameObject::OnCreate();
    MakeCells();
}

CellList OneShotEffect::AddCells(const Template<EffectCell>& cell, int count, float lift) {
    CellList clones = CloneCells(cell, count, GetNode());
    for (EffectCell* clone : clones) m_Parts.push_back({clone, lift});
    return clones;
}

void OneShotEffect::ResetEffectObject(Vec3 createPosition) {
    Place(createPosition, true);
}

// With the effect at z 5, a lift of 1 puts the cell at z 4.
void OneShotEffect::Place(Vec3 position, bool lifted) {
    SetPosition(position);
    for (const Part& part : m_Parts) part.cell->ResetCellSpriteObject(position - Vec3(0, 0, lifted ? part.lift : 0));
}

void OneShotEffect::StartAction() {
    for (const Part& part : m_Parts) part.cell->StartMoveAcation();
    StartRoutine(CheckDestory(), "CheckDestory");
}

Routine OneShotEffect::CheckDestory() {
    float elapsed = 0;
    // It waits before it tests, so the frame of the start is not counted and even a time of 0
    // lasts past it.
    do {
        co_await NextFrame{};
        elapsed += Time::Delta();
    } while (!IsOver(elapsed));
    co_await NextFrame{};
    TimeUp();
}

void OneShotEffect::DestroySpriteObject(int destroyType) {
    if (destroyType == kReturnToPool) ReturnToPool();
}

void ShowOneShot(std::string_view spawnName, Vec3 position) {
    auto* effect = PoolManager::Spawn<OneShotEffect>(spawnName);
    if (!effect) return;
    effect->ResetEffectObject(position);
    effect->StartAction();
}

}  // namespace corvallen
