/*
 * Turns contacts into lost health and answers them with a clip, a mark or a new state. OnAttacked
 * sorts a hit by attacker; hits with a damage value go through TakeDamage, which either plays the
 * damage clip of the current phase or calls OnHealthSpent. That hook kills by default, and the
 * armored enemy uses it to start a second phase. When a damage clip ends, its delegate hides the
 * mark and returns to the idle clip of the same phase. The exploding kinds watch position or scale
 * while Idle and leave through Explosion.
 */
#include "run/enemies/damageable_enemies.h"

#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "run/common/run_screen.h"
#include "run/common/sprite_play.h"
#include "run/effects/one_shot_effect.h"
#include "run/pickups/pickup_effects.h"

namespace corvallen {
namespace {

constexpr float kSecondPhaseHealth = 0.7f;
constexpr float kSlowestGrowth = 0.5f;
constexpr float kFastestGrowth = 0.7f;
constexpr float kStartScale = 0.7f;
constexpr float kBurstingScale = 1.5f;

}  // namespace

// Health, armor and state stay as they are: only the overload with a weight level begins a new
// life.
void DamageableEnemy::ResetPatternObject(float /*settingValue*/) {
    ResetLooks();
}

void DamageableEnemy::ResetPatternObject(float settingValue, float weightLevel) {
    EnemyObject::ResetPatternObject(settingValue, weightLevel);
    ResetLooks();
}

void DamageableEnemy::EnterState(EnemyState state) {
    if (state == EnemyState::Idle) PlayClip(_thisAnimatedSprite, ClipName("idle"));
    if (state == EnemyState::SubIdle) PlayClip(_thisAnimatedSprite, ClipName("sub_idle"));
    EnemyObject::EnterState(state);
}

void DamageableEnemy::OnAttacked(Attacker attacker, Collider& other) {
    switch (attacker) {
        // Setting Dead directly bypasses health and OnHealthSpent, so armor gets no chance to
        // burst.
        case Attacker::Booster: return SetState(EnemyState::Dead);
        // The touch costs no health; it only plays the reaction.
        case Attacker::Submarine: return Damaged();
        case Attacker::Bullet:
        case Attacker::Blast: PlayOnlyOneFX(FX_SOUND::FX_Enemy_Damaged); return TakeDamage(TakeShot(other, this));
        // Current health never exceeds full health, so this one hit spends all that is left.
        case Attacker::SpecialAttack: PlayOnlyOneFX(FX_SOUND::FX_Enemy_Damaged); return TakeDamage(FullHealth());
        case Attacker::None: return;
    }
}

void DamageableEnemy::TakeDamage(float damage) {
    // A negative damage would add health in LoseHealth, and a zero one would play the clip for
    // nothing.
    if (damage <= 0) return;
    if (LoseHealth(damage)) return Damaged();
    // The mark may still show from an earlier hit whose clip is about to be replaced before its
    // end could hide it.
    ShowDamageMark(false);
    OnHealthSpent();
}

void DamageableEnemy::Damaged() {
    // Only the damage clip's end hides the mark again: without an animator it would stay shown for good.
    if (IsInert() || !_thisAnimatedSprite) return;
    if (InSecondPhase()) return SubDamaged();
    ShowDamageMark(true);
    PlayClip(_thisAnimatedSprite, ClipName("damaged"), {*this, &DamageableEnemy::EnemyDamagedCompleteDelegate});
}

void DamageableEnemy::SubDamaged() {
    ShowDamageMark(true);
    PlayClip(_thisAnimatedSprite, ClipName("sub_damaged"), {*this, &DamageableEnemy::EnemySubDamagedCompleteDelegate});
}

// The damage clip replaced the idle one without a change of state, so EnterState will not bring
// the idle clip back.
void DamageableEnemy::EnemyDamagedCompleteDelegate() {
    ShowDamageMark(false);
    PlayClip(_thisAnimatedSprite, ClipName("idle"));
}

void DamageableEnemy::EnemySubDamagedCompleteDelegate() {
    ShowDamageMark(false);
    PlayClip(_thisAnimatedSprite, ClipName("sub_idle"));
}

void DamageableEnemy::ShowDamageMark(bool shown) {
    if (_damageMarkIcon) _damageMarkIcon->SetActive(shown);
}

int EnemyNormalObject::KillCode() const {
    // Both types lie outside the range that the base numbers and would otherwise report 0.
    const bool countsAsFirst =
        _enemyObjectType == EnemyObjectType::Enemy7 || _enemyObjectType == EnemyObjectType::Enemy8;
    return countsAsFirst ? kFirstKillCode : EnemyObject::KillCode();
}

void EnemyTwinkleObject::ResetLooks() {
    DamageableEnemy::ResetLooks();
    StartTwinkle(_commonEffectObjectTwinkle, Position(), SpriteSize());
}

void EnemyArmorObject::ResetPatternObject(float settingValue, float weightLevel) {
    DamageableEnemy::ResetPatternObject(settingValue, weightLevel);
    // The last life may have ended with its armor burst; the new one would then begin in its
    // second phase.
    isArmor = true;
}

void EnemyArmorObject::OnAttacked(Attacker attacker, Collider& other) {
    // Dropped before the damage is dealt, so that OnHealthSpent finds no armor and kills at once.
    if (attacker == Attacker::SpecialAttack) isArmor = false;
    DamageableEnemy::OnAttacked(attacker, other);
}

void EnemyArmorObject::OnHealthSpent() {
    // Reading and clearing the flag in one step lets the first call burst the armor and the next
    // one kill.
    if (!std::exchange(isArmor, false)) return DamageableEnemy::OnHealthSpent();
    ShowOneShot(DeathEffect(), Position());
    SetState(EnemyState::SubIdle);
    // Damage beyond the first phase is not carried over: with 100 health, a hit of 120 still
    // leaves 70 for the second. That 70 also becomes the full health that the gauge measures
    // against.
    Refill(kSecondPhaseHealth);
}

void EnemyExplosionObject::EnterState(EnemyState state) {
    if (state != EnemyState::Explosion) return DamageableEnemy::EnterState(state);
    ShowOneShot(EffectName::kEnemyExplosion, Position());
    // Going to Gone without passing through Dead keeps Die, with its sound and report, from
    // running.
    StartState(EnemyState::Gone);
}

void EnemyExplosionObject::UpdateState(EnemyState state) {
    if (state == EnemyState::Idle && ScreenFraction(Position()) < _explosionDistance) SetState(EnemyState::Explosion);
}

void EnemyExplosionScaleObject::EnterState(EnemyState state) {
    // Zero marks the swelling as not begun, so the next Idle frame draws a new rate and sets the
    // scale back.
    m_GrowthRate = 0;
    EnemyExplosionObject::EnterState(state);
}

void EnemyExplosionScaleObject::UpdateState(EnemyState state) {
    if (state != EnemyState::Idle) return;
    if (m_GrowthRate == 0) {
        m_GrowthRate = Random::Range(kSlowestGrowth, kFastestGrowth);
        GetNode().SetLocalScale(kStartScale);
    }
    GetNode().SetLocalScale(GetNode().LocalScale() + m_GrowthRate * Time::Delta());
    // From 0.7 to 1.5 is a growth of 0.8, which takes about 1.6 seconds at the slowest rate and
    // 1.1 at the fastest.
    if (GetNode().LocalScale().x > kBurstingScale) SetState(EnemyState::Explosion);
    EnemyExplosionObject::UpdateState(state);
}

}  // namespace corvallen
