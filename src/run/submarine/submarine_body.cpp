#include "run/submarine/submarine_body.h"

#include "engine/anim/sprite_animator.h"
#include "engine/contacts/collider.h"
#include "run/common/sprite_play.h"

namespace corvallen {
namespace {

constexpr int kBlinks = 4;
constexpr float kBlinkGap = 0.2f;
constexpr float kBlinkPhase = 0.1f;

}  // namespace

void SubmarineBody::OnCreate() {
    _thisAnimationSprite = GetNode().Get<SpriteAnimator>();
    m_Collider = GetNode().Get<BoxCollider3D>();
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
    if (_thisAnimationSprite) _thisAnimationSprite->Stop();
}

void SubmarineBody::AnimationPause() {
    if (_thisAnimationSprite) _thisAnimationSprite->Pause();
}

void SubmarineBody::AnimationResume() {
    if (_thisAnimationSprite) _thisAnimationSprite->Resume();
}

void SubmarineBody::InvincibilityActionStart() {
    StopAllRoutines();
    StartRoutine(DoFadeInOutAction(kBlinks, kBlinkGap, kBlinkPhase, kBlinkPhase, kBlinkPhase));
}

void SubmarineBody::InvincibilityActionStop() {
    StopAllRoutines();
    EndBlink(kBlinkStopped);
}

Routine SubmarineBody::DoFadeInOutAction(int fadeCnt, float fadeDelaySec, float fadeInSec, float delaySec,
                                         float fadeOutSec) {
    for (int i = 0; i < fadeCnt; ++i) {
        auto blink = PulseAlpha(m_Sprite, 1, 0, fadeOutSec, delaySec, fadeInSec);
        co_await blink;
        co_await Seconds{fadeDelaySec};
    }
    EndBlink(kBlinkEnded);
}

void SubmarineBody::EndBlink(int report) {
    if (m_Sprite) m_Sprite->SetColor(kWhite);
    InvincibilityActionDone(report);
}

}  // namespace corvallen
