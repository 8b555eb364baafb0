/*
 * Carries an enemy through its life: health, gauge, contacts, death and removal. A reset with a
 * weight level refills the health and starts Idle. Contacts that pass the filter reach OnAttacked,
 * where a subclass decides whether to call LoseHealth or to set Dead. Entering Dead runs Die,
 * which reports the kill and starts Gone, and entering Gone removes the object.
 */
#include "run/enemies/enemy_object.h"

#include <fmt/format.h>

#include "engine/anim/sprite_animator.h"
#include "foundation/audio/audio_manager.h"
#include "run/common/destroy_type.h"
#include "run/common/run_screen.h"
#include "run/effects/one_shot_effect.h"
#include "run/enemies/health_gauge.h"

namespace corvallen {
namespace {

constexpr int kMineKillCode = 121;

}  // namespace

void EnemyObject::OnCreate() {
    PatternObject::OnCreate();
    _thisAnimatedSprite = GetNode().GetInChildren<SpriteAnimator>();
    if (healthGauge) {
        _healthGaugeComponent = &Instantiate(healthGauge, GetNode());
        _healthGaugeComponent->GetNode().SetLocalPosition({healthGaugePosition, GetNode().LocalPosition().z});
    }
    // Comes last, so that an override finds the animator and the gauge in place.
    SyncData();
}

// A new life takes over the state routine of the old one: a second routine beside a still running one would do each
// frame's work twice, so that a swelling enemy, for one, would grow twice as fast.
void EnemyObject::ResetPatternObject(float /*settingValue*/, float weightLevel) {
    Revive(weightLevel);
    StartState(EnemyState::Idle);
}

// The weight level is kept because a later Refill in the same life needs it. The resume names its
// class to keep out an override that also changes the state, as ImperviousEnemy's does; the caller
// sets the state itself.
void EnemyObject::Revive(float weightLevel) {
    _currentWeightLevel = weightLevel;
    Refill(1);
    // A change of 0 brings up the gauge with a full bar, replacing the fill left by the last life.
    if (_healthGaugeComponent) _healthGaugeComponent->HealthDamage(_enemyHealth, _enemyHealth, 0);
    // Its set may have been put away while it was paused.
    EnemyObject::AnimationResume();
}

void EnemyObject::Refill(float share) {
    // With 10 initial health, an increase of 2 and weight level 3, a share of 1 gives 16 and a
    // share of 0.7 gives 11.2, as both maximum and current health.
    _enemyHealth = _currentHealth = (initEnemyHealth + initEnemyIncreaseHealth * _currentWeightLevel) * share;
}

bool EnemyObject::LoseHealth(float damage) {
    // The gauge slides from the old value, so it has to be told before the subtraction.
    if (_healthGaugeComponent) _healthGaugeComponent->HealthDamage(_enemyHealth, _currentHealth, damage);
    _currentHealth -= damage;
    // Exactly 0 counts as spent: 5 health less 5 damage returns false.
    return _currentHealth > 0;
}

void EnemyObject::DestroyPatternObject(int destroyType) {
    PatternObject::DestroyPatternObject(destroyType);
    // The kRemove sent on entering Gone must not match here, or removal would start the death
    // again.
    if (destroyType == DestroyType::kKill && IsActiveSelf()) SetState(EnemyState::Dead);
}

void EnemyObject::AnimationPause() {
    if (_thisAnimatedSprite && !_thisAnimatedSprite->IsPaused()) _thisAnimatedSprite->Pause();
}

void EnemyObject::AnimationResume() {
    if (_thisAnimatedSprite && _thisAnimatedSprite->IsPaused()) _thisAnimatedSprite->Resume();
}

void EnemyObject::OnContactEnter(Collider& other) {
    // A second hit on an enemy already dying would otherwise kill and report it twice.
    if (GetState() == EnemyState::Dead || GetState() == EnemyState::Gone) return;
    if (!IsInCollisionScope(Position(), _collisionScope)) return;
    OnAttacked(AttackerOf(other), other);
}

void EnemyObject::EnterState(EnemyState state) {
    if (state == EnemyState::Dead) Die();
    if (state == EnemyState::Gone) DestroyPatternObject(DestroyType::kRemove);
}

void EnemyObject::Die() {
    PlayOnlyOneFX(FX_SOUND::FX_Enemy_Dead);
    ShowOneShot(DeathEffect(), Position());
    // Reported before Gone, which removes the object.
    PatternObjectStateDelegate(*this, KillCode());
    StartState(EnemyState::Gone);
}

const char* EnemyObject::DeathEffect() const {
    return EffectName::kEnemyDead;
}

int EnemyObject::KillCode() const {
    if (_enemyObjectType == EnemyObjectType::Enemy_Mine) return kMineKillCode;
    const bool numbered = _enemyObjectType >= EnemyObjectType::Enemy1 && _enemyObjectType <= EnemyObjectType::Enemy6;
    // Enemy3 gives 111 - 1 + 3 = 113; the range runs from 111 to 116, and types outside it give 0.
    return numbered ? kFirstKillCode - 1 + static_cast<int>(_enemyObjectType) : 0;
}

std::string EnemyObject::ClipName(std::string_view action) const {
    // The mine's enum value is 51, so the general format would name its clips "Ani_Enemy51_...".
    if (_enemyObjectType == EnemyObjectType::Enemy_Mine) return fmt::format("Ani_Enemy_Mine_{}", action);
    return fmt::format("Ani_Enemy{}_{}", static_cast<int>(_enemyObjectType), action);
}

}  // namespace corvallen
