#pragma once

#include "run/enemies/enemy_object.h"
#include "run/enemies/meteor_flight.h"

namespace corvallen {

/// An enemy that swallows bullets unharmed, and dies only to the booster or a special attack. It pauses with its set.
class ImperviousEnemy : public EnemyObject {
public:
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
    void StartPatternObject(const Node* target, float speed);
    bool isDone() const { return GetState() == EnemyState::Gone; }

    void OnCreate() override;
    void OnHide() override { m_Flight.EndWarning(); }

private:
    enum class Step { Unannounced, Warning, Flying };

    void EnterState(EnemyState state) override;
    void UpdateState(EnemyState state) override;

    MeteorFlight m_Flight;
    Step m_Step = Step::Unannounced;
};

}  // namespace corvallen
