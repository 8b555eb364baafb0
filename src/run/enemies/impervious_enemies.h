#pragma once

#include "run/enemies/enemy_object.h"
#include "run/enemies/meteor_flight.h"

namespace corvallen {

/// An enemy that swallows bullets unharmed, and dies only to the booster or a special attack. It pauses with its set.
class ImperviousEnemy : public EnemyObject {
public:
    /// A pause holds only a living enemy, and a resume lets go only of a held one: written over a kill, the state
    /// would bring a dead enemy back to life and a gone meteor would never report that it is done.
    void AnimationPause() override;
    void AnimationResume() override;

private:
    void OnAttacked(Attacker attacker, Collider& other) override;
};

/// A spinning mine.
class EnemyMineObject : public ImperviousEnemy {
private:
    void UpdateState(EnemyState state) override;
    const char* DeathEffect() const override;
};

/// A meteor that waits to be launched, warns for a second, and crosses the screen. After a pause it warns anew. It dies
/// without a sound or a kill code.
class EnemyMeteorObject : public ImperviousEnemy {
public:
    using EnemyObject::ResetPatternObject;
    void ResetPatternObject(float settingValue, float weightLevel) override;
    /// Launches it at the target's height, or at its own when there is none. Every meteor flies equally fast.
    void StartPatternObject(Node* target, float speed);
    bool isDone() const { return GetState() == EnemyState::Gone; }

    void OnCreate() override;
    void OnHide() override { m_Flight.EndWarning(); }

private:
    void EnterState(EnemyState state) override;
    void UpdateState(EnemyState state) override;

    /// The view, in world units.
    float _screenSizeHeight = 0;
    float _screenSizeWidth = 0;
    Handle<Node> _TargetObject;
    /// Kept; every meteor flies equally fast.
    float _bulletCurrentMoveSpeed = 0;
    /// It flies once its warning has lasted.
    bool move = false;
    bool warningcreated = false;
    MeteorFlight m_Flight;
};

}  // namespace corvallen
