/*
 * Starts the clips and tweens of the battle's alerts and notes when they end, by a clip cue, a
 * pool return or a polled tween.
 */
#include "battle/hud/battle_alerts.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/tween.h"

namespace corvallen {

void ReadyGoAlertObject::OnCreate() {
    _thisGameObject = &GetNode();
    _thisTransform = &GetNode();
}

void ReadyGoAlertObject::StartReadyGoAction() {
    SetActive(true);
    GetNode().Get<ClipPlayer>()->Play(kClip);
}

void ReadyGoAlertObject::AnimationDone() {
    // The listener runs while the alert is still active; a restart from inside it would be hidden
    // by the next line.
    ReadyGoAlertObjectEvent();
    SetActive(false);
}

void FeverTimeAlertObject::OnCreate() {
    QXPoolGameObject::OnCreate();
    _animation = GetNode().Get<ClipPlayer>();
}

void FeverTimeAlertObject::DestroyEffectObject(int destroyType) {
    if (destroyType == kReturnToPool) DetachAndReturnToPool();
}

void InGameDeadByTimeWarning::PlayAnim() {
    m_PositionAnim->Play();
    m_IsPlaying = true;
}

bool InGameDeadByTimeWarning::IsPlaying() {
    if (m_PositionAnim->Progress() < 1) return m_IsPlaying;
    // The flag falls only when someone asks after the slide's end.
    m_IsPlaying = false;
    return false;
}

}  // namespace corvallen
