#pragma once

#include "run/effects/effect_cell.h"

namespace corvallen {

/// A trail or aura on a child node of what it adorns. It owns a fixed set of cells and, while its launcher runs,
/// launches the first free one at a fixed interval; a launch that finds none free waits for one.
class CellEmitter : public Component {
public:
    Template<EffectCell> _cellGameObject;
    int _cellObjectCreateNumber = 1;

    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }
    void SetActiveSpriteObject(bool active) { SetActive(active); }
    bool IsActiveSpriteObject() const { return IsActiveSelf(); }

    void OnCreate() override { _thisGameObject = _thisTransform = &GetNode(); }

protected:
    struct Rhythm {
        float interval;
        /// Shown cells are held at the emitter's centre.
        bool pinsCells = false;
        /// The first cell leaves after one interval, not in the next frame.
        bool startsEmpty = false;
        /// The name by which the launcher routine is started and stopped.
        const char* launcher = "EffectStart";
    };

    explicit CellEmitter(Rhythm rhythm) : m_Rhythm(rhythm) {}

    void MakeCells();
    void FreeCells();
    void StartLauncher();
    void StopLauncher();
    /// Cells in flight vanish.
    void RestartLauncher();
    /// Shows the emitter and restarts it, or stops and hides it.
    void Switch(bool on);
    virtual void Launch(EffectCell& cell) { LaunchAt(cell, Position()); }
    static void LaunchAt(EffectCell& cell, Vec3 point);

private:
    Routine EffectStart();

    const Rhythm m_Rhythm;
    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
    CellList _cellGameObjectList;
};

/// An emitter that is off until it is switched on.
class SwitchedEmitter : public CellEmitter {
public:
    /// Once, before the first switch.
    void InitializeEffectObject();

protected:
    using CellEmitter::CellEmitter;
};

}  // namespace corvallen
