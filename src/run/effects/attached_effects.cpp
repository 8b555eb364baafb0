/*
 * Drives effects that play through a clip, a particle system or a sprite animator. Starting one
 * activates its node and then plays; stopping reverses that order. The shield instead chooses its
 * picture and visibility from two flags, and the smoke runs a named routine that steers its
 * particles while they play. Where the player, particle system or animator is absent, the play and
 * stop steps do nothing.
 */
#include "run/effects/attached_effects.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/sprite_animator.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "run/common/sprite_play.h"

namespace corvallen {
namespace {

constexpr const char* kSingleShield = "Fximg_shield1";
constexpr const char* kDoubleShield = "Fximg_shield2";
constexpr float kFastestSmoke = 1.5f;
constexpr float kSmokeRise = 0.5f;
constexpr const char* kSmokeSteering = "ChangeEffectSpeed";

}  // namespace

void SubmarineShieldEffectObject::OnCreate() {
    _thisGameObject = _thisTransform = &GetNode();
    _thisSprite = GetNode().Get<Sprite>();
    _animation = GetNode().Get<ClipPlayer>();
}

void SubmarineShieldEffectObject::ChangeStateSubmarineShieldEffect(bool haveCharacterShield, bool haveItemShield) {
    if (!haveCharacterShield && !haveItemShield) {
        if (_animation && _animation->IsPlaying()) _animation->Stop();
        return SetActive(false);
    }
    SetActive(true);
    // Only the number of shields matters, not which one it is: either alone shows the single
    // picture, both show the double one.
    if (_thisSprite) _thisSprite->SetSprite(haveCharacterShield && haveItemShield ? kDoubleShield : kSingleShield);
    // A clip that is already running goes on when a second shield is gained or one is lost, so
    // only the picture changes.
    if (_animation && !_animation->IsPlaying()) _animation->Play();
}

void SubmarineEffectObject::InitializeEffectObject(Vec3 createPosition) {
    InitializeEffectObject();
    // Set last, so this position holds whatever the other overload did.
    SetPosition(createPosition);
}

void SubmarineEffectObject::StartEffectObject() {
    // Must come before EffectPlay, which does nothing on an inactive node for the clip and
    // particle effects.
    SetActive(true);
    EffectPlay();
}

void SubmarineEffectObject::StopEffectObject() {
    // Must come before the node is deactivated, because the clip and particle versions skip an
    // inactive node and would leave the effect unstopped.
    EffectStop();
    SetActive(false);
}

void SubmarineAnimationEffectObject::OnCreate() {
    SubmarineEffectObject::OnCreate();
    _animation = GetNode().Get<ClipPlayer>();
}

void SubmarineAnimationEffectObject::EffectPlay() {
    if (_animation && IsActiveSelf() && !_animation->IsPlaying()) _animation->Play();
}

void SubmarineAnimationEffectObject::EffectStop() {
    if (_animation && IsActiveSelf() && _animation->IsPlaying()) _animation->Stop();
}

void SubmarineParticleEffectObject::OnCreate() {
    SubmarineEffectObject::OnCreate();
    _particleSystem = GetNode().Get<ParticleSystem>();
}

void SubmarineParticleEffectObject::EffectPlay() {
    if (!HasParticles() || !IsActiveSelf()) return;
    // A paused system is left paused; EffectResume is the call that continues it.
    if (!Particles().IsPlaying() && !Particles().IsPaused()) Particles().Play();
}

void SubmarineParticleEffectObject::EffectStop() {
    if (!HasParticles() || !IsActiveSelf()) return;
    // A paused system is stopped too. Left paused, it would be refused by EffectPlay at the next
    // start.
    if (Particles().IsPlaying() || Particles().IsPaused()) Particles().Stop();
}

void SubmarineParticleEffectObject::EffectResume() {
    if (!HasParticles() || !IsActiveSelf()) return;
    // Only a paused system continues, so a resume does not start an effect that was stopped.
    if (Particles().IsPaused()) Particles().Play();
}

void SubmarineParticleEffectObject::EffectPause() {
    if (!HasParticles() || !IsActiveSelf()) return;
    if (Particles().IsPlaying() && !Particles().IsPaused()) Particles().Pause();
}

void SubMarineDeadSmokeEffectObject::OnCreate() {
    _thisGameObject = _thisTransform = &GetNode();
    _particleSystem = GetNode().Get<ParticleSystem>();
}

void SubMarineDeadSmokeEffectObject::InitializeEffectObject(Vec3 createPosition) {
    InitializeEffectObject();
    SetPosition(createPosition);
}

void SubMarineDeadSmokeEffectObject::StartEffectObject() {
    SetActive(true);
    EffectPlay();
}

void SubMarineDeadSmokeEffectObject::EffectPlay() {
    // Leaving early while the smoke plays also keeps a second steering routine from starting
    // beside the first.
    if (!_particleSystem || _particleSystem->IsPlaying() || _particleSystem->IsPaused()) return;
    _particleSystem->Play();
    // Started after Play, because the steering loop ends as soon as it finds the system not
    // playing.
    StartRoutine(ChangeEffectSpeed(), kSmokeSteering);
}

void SubMarineDeadSmokeEffectObject::EffectStop() {
    if (!_particleSystem || !_particleSystem->IsPlaying()) return;
    // Ended by name rather than left to notice the stop, so that a restart before its next check
    // cannot leave two loops running.
    StopRoutines(kSmokeSteering);
    _particleSystem->Stop();
}

void SubMarineDeadSmokeEffectObject::ChangeEffectPerSpeed(float gameSpeed) {
    // Caps the speed from above only: 1.2 stays 1.2, while 2 becomes 1.5. A running steering loop
    // picks the new value up on its next pass.
    _currentGameSpeed = gameSpeed < kFastestSmoke ? gameSpeed : kFastestSmoke;
}

Routine SubMarineDeadSmokeEffectObject::ChangeEffectSpeed() {
    // EffectPlay starts this routine only after it has found a particle system, hence no test
    // here.
    ParticleSystem& smoke = *_particleSystem;
    while (smoke.IsPlaying()) {
        // Particles are flat here: the unit a second toward the viewer that every one of them takes alike would
        // change neither their place on screen nor their order, so only x and y are steered.
        for (auto& particle : smoke.Particles()) particle.velocity = {-_currentGameSpeed, kSmokeRise};
        co_await NextFrame{};
    }
}

void SubweaponEffectObject::OnCreate() {
    SubmarineEffectObject::OnCreate();
    _thisAnimatedSprite = GetNode().Get<SpriteAnimator>();
}

void SubweaponEffectObject::EffectPlay() {
    // Passes no completion listener, so starting the clip clears any that the animator had.
    PlayClip(_thisAnimatedSprite, _animationName);
}

void SubweaponEffectObject::EffectStop() {
    // Stops only this effect's own clip; another clip on the same animator plays on.
    if (_thisAnimatedSprite && _thisAnimatedSprite->IsPlaying(_animationName)) _thisAnimatedSprite->Stop();
}

void SubweaponEffectObject::EffectResume() {
    if (_thisAnimatedSprite && _thisAnimatedSprite->IsPaused()) _thisAnimatedSprite->Resume();
}

void SubweaponEffectObject::EffectPause() {
    // Unlike EffectStop, this does not ask which clip is playing: it pauses the animator as a
    // whole, and EffectResume continues it the same way.
    if (_thisAnimatedSprite && !_thisAnimatedSprite->IsPaused()) _thisAnimatedSprite->Pause();
}

}  // namespace corvallen
