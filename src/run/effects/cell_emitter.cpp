#include "run/effects/cell_emitter.h"

namespace corvallen {

void CellEmitter::MakeCells() {
    // A set-up is meant to come once. A driver that sets the submarine up again for each new run would otherwise add
    // a set of cells to every trail each time, so that it grew denser and heavier from run to run.
    if (!_cellGameObjectList.empty()) return;
    _cellGameObjectList = CloneCells(_cellGameObject, _cellObjectCreateNumber, GetNode());
}

void CellEmitter::FreeCells() {
    for (EffectCell* cell : _cellGameObjectList) cell->InitCellSpriteObject();
}

void CellEmitter::StartLauncher() {
    StartRoutine(EffectStart(), m_Rhythm.launcher);
}

void CellEmitter::StopLauncher() {
    StopRoutines(m_Rhythm.launcher);
}

void CellEmitter::RestartLauncher() {
    StopLauncher();
    FreeCells();
    StartLauncher();
}

void CellEmitter::Switch(bool on) {
    SetActive(on);
    if (on) RestartLauncher();
}

void CellEmitter::LaunchAt(EffectCell& cell, Vec3 point) {
    cell.ResetCellSpriteObject(point);
    cell.StartMoveAcation();
}

Routine CellEmitter::EffectStart() {
    float timer = m_Rhythm.startsEmpty ? 0 : m_Rhythm.interval;
    while (true) {
        co_await NextFrame{};
        if (EffectCell* cell = NextDueCell(_cellGameObjectList, timer, m_Rhythm.interval)) Launch(*cell);
        if (!m_Rhythm.pinsCells) continue;
        for (EffectCell* cell : _cellGameObjectList) {
            if (cell->IsActiveSpriteObject()) cell->SetTransformPosition(Position());
        }
    }
}

void SwitchedEmitter::InitializeEffectObject() {
    MakeCells();
    SetActive(false);
}

}  // namespace corvallen
