/*
 * Finds the hull's sprite, animator and collider, and runs the blink that goes with invincibility.
 * An outer routine counts the blinks and an inner one fades the sprite out and back in. The
 * submarine ends its invincibility on the report from `_invincibilityActionDone`, so a blink that
 * runs out and one that is stopped must both send it.
 */
#include "run/submarine/submarine_body.h"

#include <algorithm>

#include "engine/anim/sprite_animator.h"
#include "engine/contacts/collider.h"
#include "engine/render/sprite.h"

namespace corvallen {
namespace {

// One blink fades out, stays dark and fades in for 0.1 s each, then waits 0.2 s: 0.5 s in all, so
// four take two seconds, plus what the frames overrun.
constexpr int kBlinks = 4;
constexpr float kBlinkGap = 0.2f;
constexpr float kBlinkPhase = 0.1f;

}  // namespace

void SubmarineBody::OnCreate() {
    _thisAnimationSprite = GetNode().Get<SpriteAnimator>();
    m_Collider = GetNode().Get<BoxCollider3D>();
    // Done before the sprite test, so that a hull without a sprite still gets its collider size.
    SetCollider(kNormalColliderSize);
    m_Sprite = GetNode().Get<Sprite>();
    if (!m_Sprite) return;
    _spriteSize = m_Sprite->LocalBounds().Size() * 0.5f;
    _spriteCenter = m_Sprite->LocalBounds().Centre();
}

void SubmarineBody::SetCollider(Vec3 size) {
    if (m_Collider) m_Collider->m_Size = size;
}

void SubmarineBody::AnimationPlay() {
    if (_thisAnimationSprite && !_thisAnimationSprite->IsPlaying()) _thisAnimationSprite->Play();
}

void SubmarineBody::AnimationStop() {
    if (_thisAnimationSprite && _thisAnimationSprite->IsPlaying()) _thisAnimationSprite->Stop();
}

void SubmarineBody::AnimationPause() {
    if (_thisAnimationSprite && !_thisAnimationSprite->IsPaused()) _thisAnimationSprite->Pause();
}

void SubmarineBody::AnimationResume() {
    if (_thisAnimationSprite && _thisAnimationSprite->IsPaused()) _thisAnimationSprite->Resume();
}

void SubmarineBody::InvincibilityActionStart() {
    // One blink at a time: a second one beside the first would fight it over the alpha, and the first to end would
    // end the invincibility of both.
    StopAllRoutines();
    StartRoutine(DoFadeInOutAction(kBlinks, kBlinkGap, kBlinkPhase, kBlinkPhase, kBlinkPhase));
}

void SubmarineBody::InvincibilityActionStop() {
    StopAllRoutines();
    // The blink may be cut off while the sprite is dark, and no routine is left to bring it back.
    if (m_Sprite) m_Sprite->SetColor(kWhite);
    _invincibilityActionDone(kBlinkStopped);
}

Routine SubmarineBody::DoFadeInOutAction(int fadeCnt, float fadeDelaySec, float fadeInSec, float delaySec,
                                         float fadeOutSec) {
    for (int i = 0; i < fadeCnt; ++i) {
        auto blink = FadeInOutModule(fadeInSec, delaySec, fadeOutSec);
        co_await blink;
        co_await Seconds{fadeDelaySec};
    }
    _invincibilityActionDone(kBlinkEnded);
    if (m_Sprite) m_Sprite->SetColor(kWhite);
}

Routine SubmarineBody::FadeInOutModule(float fadeInSec, float delaySec, float fadeOutSec) {
    for (float t = 0;;) {
        t += Time::Delta();
        const float alpha = 1 - t / fadeOutSec;
        SetAlpha(std::max(alpha, 0.f));
        co_await NextFrame{};
        // Tested after the wait, so that the dark frame is shown. With steps of 0.04 s and a fade
        // of 0.1 s, alpha runs 0.6, 0.2, then -0.2, which is set as 0 and ends the loop.
        if (alpha <= 0) break;
    }
    co_await Seconds{delaySec};
    for (float t = 0;;) {
        t += Time::Delta();
        const float alpha = t / fadeInSec;
        SetAlpha(std::min(alpha, 1.f));
        co_await NextFrame{};
        if (alpha >= 1) break;
    }
    co_await NextFrame{};
}

void SubmarineBody::SetAlpha(float alpha) {
    if (m_Sprite) m_Sprite->SetAlpha(alpha);
}

}  // namespace corvallen
