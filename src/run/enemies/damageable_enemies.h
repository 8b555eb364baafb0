#pragma once

#include "run/enemies/enemy_object.h"

namespace corvallen {

class CommonEffectObjectTwinkle;

/// An enemy that bullets and blasts wear down. A special attack takes its full health, and the booster kills it
/// outright. A hit that it survives, or a touch of the submarine, plays its damage clip.
class DamageableEnemy : public EnemyObject {
public:
    /// Shown while the damage clip plays. May be null.
    Node* _damageMarkIcon = nullptr;

    using EnemyObject::ResetPatternObject;
    void ResetPatternObject(float settingValue) override;
    void ResetPatternObject(float settingValue, float weightLevel) override;

protected:
    void OnAttacked(Attacker attacker, Collider& other) override;
    void EnterState(EnemyState state) override;
    /// At both kinds of reset.
    virtual void ResetLooks() { ShowDamageMark(false); }
    virtual void OnHealthSpent() { SetState(EnemyState::Dead); }
    /// Whose damage clips it plays.
    virtual bool InSecondPhase() const { return false; }

private:
    void TakeDamage(float damage);
    /// The damage reaction of the phase it is in.
    void Damaged();
    /// The second phase's, with the damage mark and the clips of the burst armor.
    void SubDamaged();
    void EnemyDamagedCompleteDelegate();
    /// The second phase's.
    void EnemySubDamagedCompleteDelegate();
    void ShowDamageMark(bool shown);
};

class EnemyNormalObject : public DamageableEnemy {
private:
    int KillCode() const override;
};

class EnemyTwinkleObject : public DamageableEnemy {
public:
    /// May be null.
    CommonEffectObjectTwinkle* _commonEffectObjectTwinkle = nullptr;

private:
    void ResetLooks() override;
};

/// It has to be worn down twice: when its armor bursts it goes on with less health. A special attack or the booster
/// kills it in either phase.
class EnemyArmorObject : public DamageableEnemy {
public:
    using DamageableEnemy::ResetPatternObject;
    void ResetPatternObject(float settingValue, float weightLevel) override;

private:
    void OnAttacked(Attacker attacker, Collider& other) override;
    void OnHealthSpent() override;
    /// A special attack that could not kill it ends the armor as well, though the life goes on in its first state.
    bool InSecondPhase() const override { return !isArmor; }

    bool isArmor = true;
};

/// It blows itself up near the left edge, which leaves a blast and no kill code.
class EnemyExplosionObject : public DamageableEnemy {
public:
    /// From the left edge, as a share of the screen's width.
    float _explosionDistance = 0.26f;

protected:
    void EnterState(EnemyState state) override;
    void UpdateState(EnemyState state) override;
};

/// It also swells from its reset on, and blows up wherever it is when it has grown too large.
class EnemyExplosionScaleObject : public EnemyExplosionObject {
private:
    void EnterState(EnemyState state) override;
    void UpdateState(EnemyState state) override;

    /// Scale a second; 0 until it has begun to swell.
    float m_GrowthRate = 0;
};

}  // namespace corvallen
