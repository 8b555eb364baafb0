/*
 * Drives a sub-weapon through its states: entering one starts the firing or pauses and resumes the
 * looks, updating one trails the submarine's slot, and leaving one stops the firing. OnCreate has
 * to come before Initialize, because it looks up the sprite and the grade effect that the states
 * act on. FireBullet is the only routine started here, and it goes by a fixed name so that
 * Initialize and ExitState can both stop it.
 */
#include "run/weapons/subweapon_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/sprite_animator.h"
#include "foundation/pools/pool_manager.h"
#include "run/effects/attached_effects.h"
#include "run/effects/one_shot_effect.h"
#include "run/weapons/bullets.h"

namespace corvallen {
namespace {

constexpr int kBulletsAhead = 20;
constexpr int kHitEffectsAhead = 10;
constexpr float kTrailingRate = 7;
constexpr const char* kFireBullet = "FireBullet";

}  // namespace

void SubweaponObject::OnCreate() {
    _thisGameObject = _thisTransform = &GetNode();
    _thisAnimatedSprite = GetNode().Get<SpriteAnimator>();
    // A node without the component leaves an effect that the template handed over directly in
    // place.
    if (_subweaponGradeEffectObject && _subweaponGradeEffectObject->Get<SubweaponEffectObject>()) {
        _subweaponGradeEffect = _subweaponGradeEffectObject->Get<SubweaponEffectObject>();
    }
    PoolManager::instance()->CreatePrefabPool(_subweaponBulletObject, kBulletsAhead);
    PoolManager::instance()->CreatePrefabPool(_subweaponBulletEffectObject, kHitEffectsAhead);
}

void SubweaponObject::Initialize() {
    if (_subweaponGradeEffect) _subweaponGradeEffect->InitializeEffectObject();
    // The state routine that runs is replaced without its exit, which would have stopped the firing: a second show
    // would otherwise leave the old firing beside the new one, at twice the rate.
    StopRoutines(kFireBullet);
    StartState(CharacterState::Idle);
}

void SubweaponObject::EnterState(CharacterState state) {
    switch (state) {
        case CharacterState::Idle: return StartSubweaponGradeEffect();
        case CharacterState::PlayAndAttack:
            ResumeLooks();
            StartRoutine(FireBullet(), kFireBullet);
            return;
        case CharacterState::PlayAndNonAttack: return ResumeLooks();
        case CharacterState::Dead:
        case CharacterState::ReviveWait: return PauseLooks();
        case CharacterState::GameOver: return EndRun();
        // The AttackTogether states and Revive have no work on entry. Looks that ReviveWait paused
        // therefore stay paused through Revive, until PlayAndAttack or PlayAndNonAttack resumes
        // them.
        default: return;
    }
}

void SubweaponObject::UpdateState(CharacterState state) {
    const bool trails = state == CharacterState::PlayAndAttack || state == CharacterState::PlayAndNonAttack;
    if (!trails || !_submarineSubweaponSp) return;
    SetPosition(Lerp(Position(), _submarineSubweaponSp->Position(), std::min(kTrailingRate * Time::Delta(), 1.f)));
}

void SubweaponObject::ExitState(CharacterState state) {
    // The loop in FireBullet checks the state only after its delay. If the state left
    // PlayAndAttack and came back within one delay, the old loop would carry on beside the new
    // one.
    if (state == CharacterState::PlayAndAttack) StopRoutines(kFireBullet);
    if (state == CharacterState::Dead) ResumeLooks();
}

void SubweaponObject::EndRun() {
    StopSubweaponGradeEffect();
    ShowOneShot(EffectName::kSubweaponDead, Position());
    // No later state is heeded.
    StopAllRoutines();
    // EndRun is called from EnterState, so the deactivation is handed to After and not done in the
    // middle of the state change.
    After(0, [this] { SetActive(false); });
}

Routine SubweaponObject::FireBullet() {
    // Built once per firing, so a new bullet type changes the sprite only when PlayAndAttack is
    // entered again. The type number, damage, speed and delay are read afresh for each shot.
    const std::string spriteName = fmt::format("subweaponBullet_{}", _bulletType);
    while (GetState() == CharacterState::PlayAndAttack) {
        // The shot comes before the wait, so firing opens without a delay. When the pool gives no
        // bullet, that shot is dropped and the usual delay still follows.
        if (auto* bullet = PoolManager::Spawn<SubweaponBulletObject>("SubweaponBulletObject")) {
            bullet->ResetFireBulletAction(spriteName, _bulletType, _bulletDamage, _bulletSpeed);
            bullet->FireBulletAction(_bulletLuncherSp->Position());
        }
        co_await Seconds{_bulletDelayTime};
    }
}

void SubweaponObject::PauseLooks() {
    PauseSubweaponObject();
    PauseSubweaponGradeEffect();
}

void SubweaponObject::ResumeLooks() {
    ResumeSubweaponObject();
    ResumeSubweaponGradeEffect();
}

void SubweaponObject::PauseSubweaponObject() {
    if (_thisAnimatedSprite && _thisAnimatedSprite->IsPlaying()) _thisAnimatedSprite->Pause();
}

void SubweaponObject::ResumeSubweaponObject() {
    // Only a paused animation is resumed, so entering a play state leaves one that is running or
    // stopped as it is.
    if (_thisAnimatedSprite && _thisAnimatedSprite->IsPaused()) _thisAnimatedSprite->Resume();
}

void SubweaponObject::StartSubweaponGradeEffect() {
    if (_subweaponGradeEffect) _subweaponGradeEffect->StartEffectObject();
}

void SubweaponObject::StopSubweaponGradeEffect() {
    if (_subweaponGradeEffect) _subweaponGradeEffect->StopEffectObject();
}

void SubweaponObject::PauseSubweaponGradeEffect() {
    if (_subweaponGradeEffect) _subweaponGradeEffect->EffectPause();
}

void SubweaponObject::ResumeSubweaponGradeEffect() {
    if (_subweaponGradeEffect) _subweaponGradeEffect->EffectResume();
}

}  // namespace corvallen
