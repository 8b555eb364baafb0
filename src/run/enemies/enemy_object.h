#pragma once

#include <string>
#include <string_view>

#include "run/common/run_screen.h"
#include "run/enemies/attackers.h"
#include "run/patterns/pattern_object.h"
#include "run/state_routines.h"

namespace corvallen {

class HealthGauge;
class SpriteAnimator;

enum class EnemyObjectType {
    Enemy_None,
    Enemy1,
    Enemy2,
    Enemy3,
    Enemy4,
    Enemy5,
    Enemy6,
    Enemy_Mine = 51,
    Enemy7 = 7,
    Enemy8 = 8,
};
enum class EnemyState { Idle, Pause, SubIdle, Explosion, Dead, Gone };
/// Each value names the routine that runs it.
inline constexpr std::array kEnemyStateNames{"Idle", "Pause", "SubIdle", "Explosion", "Dead", "Gone"};
constexpr std::string_view StateName(EnemyState state) {
    return NameIn<EnemyState::Gone>(kEnemyStateNames, state);
}

/// An enemy of the submarine run. A reset with a weight level starts its life. When it is killed it shows its effect,
/// reports its kill code to its pattern set and hides. One without a type never acts. What hurts it is up to the kind.
class EnemyObject : public StateRoutines<EnemyState, PatternObject> {
public:
    EnemyObject() : StateRoutines(_enemyState) {}

    /// It names the clips, as in "Ani_Enemy3_idle", and gives the kill code.
    EnemyObjectType _enemyObjectType = EnemyObjectType::Enemy_None;
    /// May be empty.
    Template<HealthGauge> healthGauge;
    Vec2 healthGaugePosition{0};
    /// A life starts with the first, and the second for each weight level.
    float initEnemyHealth = 0;
    float initEnemyIncreaseHealth = 0;
    /// Carried for the data hand-over; nothing in the run reads it.
    float initEnemyAttackDamage = 0;
    /// Contacts count once it is within this share of the screen's width.
    float _collisionScope = kCollisionScope;

    float CurrentHealth() const { return _currentHealth; }

    using PatternObject::ResetPatternObject;
    void ResetPatternObject(float settingValue, float weightLevel) override;
    void DestroyPatternObject(int destroyType) override;
    void AnimationPause() override;
    void AnimationResume() override;
    /// Where a subclass may fetch its health values, when it is created.
    virtual void SyncData() {}

    void OnCreate() override;
    void OnContactEnter(Collider& other) override;

protected:
    static constexpr int kFirstKillCode = 111;

    /// Only for a living enemy that is on screen.
    virtual void OnAttacked(Attacker /*attacker*/, Collider& /*other*/) {}
    virtual int KillCode() const;
    virtual const char* DeathEffect() const;
    void EnterState(EnemyState state) override;
    bool IsInert() const override { return _enemyObjectType == EnemyObjectType::Enemy_None; }

    /// The health and gauge of a new life.
    void Revive(float weightLevel);
    /// To that share of this life's health.
    void Refill(float share);
    /// Shows the loss on the gauge; false when no health is left.
    bool LoseHealth(float damage);
    float FullHealth() const { return _enemyHealth; }
    /// "idle" gives "Ani_Enemy3_idle".
    std::string ClipName(std::string_view action) const;

    /// May be null.
    SpriteAnimator* _thisAnimatedSprite = nullptr;

private:
    void Die();

    EnemyState _enemyState = EnemyState::Idle;
    HealthGauge* _healthGaugeComponent = nullptr;
    float _enemyHealth = 0;
    /// Nothing in the run reads it.
    float _enemyAttackDamage = 0;
    float _currentHealth = 0;
    float _currentWeightLevel = 0;
};

}  // namespace corvallen
