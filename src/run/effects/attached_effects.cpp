#include "run/effects/attached_effects.h"

#include "engine/anim/sprite_animator.h"
#include "engine/render/particles.h"
#include "run/common/sprite_play.h"
#include "run/effects/default_clip.h"

namespace corvallen {
namespace {

constexpr const char* kSingleShield = "Fximg_shield1";
constexpr const char* kDoubleShield = "Fximg_shield2";
constexpr float kFastestSmoke = 1.5f;
constexpr float kSmokeRise = 0.5f;

}  // namespace

void SubmarineShieldEffectObject::ChangeStateSubmarineShieldEffect(bool haveCharacterShield, bool haveItemShield) {
    // Hiding the node stops the clip.
    SetActive(haveCharacterShield || haveItemShield);
    if (!IsActiveSelf()) return;
    GetNode().Get<Sprite>()->SetSprite(haveCharacterShield && haveItemShield ? kDoubleShield : kSingleShield);
    SetDefaultClipPlaying(GetNode(), true);
}

void SubmarineEffectObject::InitializeEffectObject(Vec3 createPosition) {
    InitializeEffectObject();
    SetPosition(createPosition);
}

void SubmarineEffectObject::StartEffectObject() {
    SetActive(true);
    EffectPlay();
}

void SubmarineEffectObject::StopEffectObject() {
    EffectStop();
    SetActive(false);
}

void SubmarineAnimationEffectObject::EffectPlay() {
    SetDefaultClipPlaying(GetNode(), true);
}

void SubmarineAnimationEffectObject::EffectStop() {
    SetDefaultClipPlaying(GetNode(), false);
}

ParticleSystem& SubmarineParticleEffectObject::Particles() const {
    return *GetNode().Get<ParticleSystem>();
}

void SubmarineParticleEffectObject::EffectPlay() {
    if (IsActiveSelf() && !Particles().IsPlaying() && !Particles().IsPaused()) Particles().Play();
}

void SubmarineParticleEffectObject::EffectStop() {
    Particles().Stop();
}

void SubmarineParticleEffectObject::EffectResume() {
    if (Particles().IsPaused()) Particles().Play();
}

void SubmarineParticleEffectObject::EffectPause() {
    if (Particles().IsPlaying()) Particles().Pause();
}

void SubMarineDeadSmokeEffectObject::EffectPlay() {
    SubmarineParticleEffectObject::EffectPlay();
    StopAllRoutines();
    StartRoutine(ChangeEffectSpeed());
}

void SubMarineDeadSmokeEffectObject::EffectStop() {
    StopAllRoutines();
    SubmarineParticleEffectObject::EffectStop();
}

void SubMarineDeadSmokeEffectObject::ChangeEffectPerSpeed(float gameSpeed) {
    _currentGameSpeed = gameSpeed < kFastestSmoke ? gameSpeed : kFastestSmoke;
}

Routine SubMarineDeadSmokeEffectObject::ChangeEffectSpeed() {
    ParticleSystem& smoke = Particles();
    while (smoke.IsPlaying() || smoke.IsPaused()) {
        for (auto& particle : smoke.Particles()) particle.velocity = {-_currentGameSpeed, kSmokeRise};
        co_await NextFrame{};
    }
}

void SubweaponEffectObject::OnCreate() {
    _thisGameObject = _thisTransform = &GetNode();
    _thisAnimatedSprite = GetNode().Get<SpriteAnimator>();
}

void SubweaponEffectObject::EffectPlay() {
    PlayClip(_thisAnimatedSprite, _animationName);
}

void SubweaponEffectObject::EffectStop() {
    if (_thisAnimatedSprite && _thisAnimatedSprite->IsPlaying(_animationName)) _thisAnimatedSprite->Stop();
}

void SubweaponEffectObject::EffectResume() {
    if (_thisAnimatedSprite) _thisAnimatedSprite->Resume();
}

void SubweaponEffectObject::EffectPause() {
    if (_thisAnimatedSprite) _thisAnimatedSprite->Pause();
}

}  // namespace corvallen
