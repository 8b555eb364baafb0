#pragma once

#include "engine/scene/component.h"
#include "run/submarine/submarine.h"

namespace corvallen {

/// A screen-clearing weapon, placed in the run's scene and played on demand after a `Reset`. It kills by its colliders'
/// tag alone: no enemy asks for the damage.
class SubmarineSpecialAttackObject : public Component {
public:
    Handle<Submarine> _Submarine;
    float m_SpecialAttackDamage = 20;

    virtual bool IsPlaying() const { return m_IsPlaying; }
    virtual void Reset(Submarine& submarine, float damage) {
        _Submarine = submarine;
        m_SpecialAttackDamage = damage;
    }
    virtual void PlaySpecialAttack(float delaytime) { StartRoutine(ProcessSpecialAttack(delaytime)); }
    /// Shows or hides what the attack draws. Unlike a component's, it spares the node, which runs the attack.
    virtual void SetActive(bool /*shown*/) {}
    /// The attack has touched that enemy; null when a touch has ended.
    virtual void ApplyGameStagePatternObject(Node* /*hitObject*/) {}
    virtual float GetContiniousDamage(Node& /*object*/, float /*deltatime*/) { return 0; }
    virtual float GetDamage(Node& /*object*/) { return 0; }

protected:
    /// An attack without one of its own only waits a frame.
    virtual Routine ProcessSpecialAttack(float /*delaytime*/) { co_await NextFrame{}; }
    /// Nothing without a submarine.
    void TellSubmarine(void (Submarine::*operation)()) const {
        if (_Submarine) (_Submarine.Get()->*operation)();
    }

    bool m_IsPlaying = false;
};

/// Marks a collider as a special attack's.
class SubmarineSpecialAttackCollider : public Component {
public:
    SubmarineSpecialAttackObject* m_SpecialAttackObject = nullptr;
};

}  // namespace corvallen
