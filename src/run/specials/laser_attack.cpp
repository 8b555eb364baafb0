/*
 * Runs the laser attack as one routine: delay, build-up, burn, fade. Beside it, each late frame
 * fits the visible sprite and the collider to the submarine and to the object that stops the beam,
 * if there is one. The routine enables the collider for the burn alone. The collider's class
 * passes touches of enemies back to the laser, which turns every other one into a flash.
 */
#include "run/specials/laser_attack.h"

#include <cmath>

#include "engine/anim/sprite_animator.h"
#include "engine/contacts/collider.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pools/pool_manager.h"
#include "run/common/run_tags.h"
#include "run/effects/bursts.h"
#include "run/effects/one_shot_effect.h"

namespace corvallen {
namespace {

constexpr float kColliderDepth = 10;
constexpr float kFlashScatter = 0.15f;
constexpr float kFlashDepth = -1;
constexpr int kMostFlashSounds = 10;

}  // namespace

void SubmarineSpecialAttackLaserObject::OnCreate() {
    SetActive(false);
    // The beam's collider burns only while the beam does: left on from the template, the hidden laser would kill
    // whatever crossed it before its first play.
    m_Collider->SetEnabled(false);
}

void SubmarineSpecialAttackLaserObject::SetActive(bool shown) {
    // Only the display sprite is switched. The collider is not, so the routine and OnCreate set it
    // themselves.
    m_DisplaySprite->SetActive(shown);
}

void SubmarineSpecialAttackLaserObject::Reset(Submarine& submarine, float damage, float duration) {
    Reset(submarine, damage);
    m_DurationTime = duration;
}

void SubmarineSpecialAttackLaserObject::PlaySpecialAttack(float delaytime) {
    StopAllRoutines();
    // A routine stopped halfway does not reach its own StopSound, so the old voice is ended here
    // before a new one starts.
    StopSound();
    SubmarineSpecialAttackObject::PlaySpecialAttack(delaytime);
}

Routine SubmarineSpecialAttackLaserObject::ProcessSpecialAttack(float delaytime) {
    m_IsPlaying = true;
    m_TimeRemain = 0;
    co_await Seconds{delaytime};

    SetActive(true);
    TellSubmarine(&Submarine::StopFireBullet);
    if (m_AnimatedSprite) m_AnimatedSprite->Restart(kStartClip);
    // A replay can cut off a burn, which leaves the collider enabled; the new build-up must not
    // burn.
    m_Collider->SetEnabled(false);
    co_await NextFrame{};
    AudioObject = PlayFX(FX_SOUND::FX_Laser, true);
    while (IsClipPlaying(kStartClip)) co_await NextFrame{};

    if (m_AnimatedSprite) m_AnimatedSprite->Restart();
    m_Collider->SetEnabled(true);
    // The check comes before the time is added, and equality still passes. With a duration of 1
    // and frames of 0.5 the beam burns for three passes, and with a duration of 0 for one.
    // SpecialAttackDone relies on this for its last frame.
    while (m_TimeRemain <= m_DurationTime) {
        if (_Submarine) SetPosition(_Submarine->Position());
        m_TimeRemain += Time::Delta();
        TellSubmarine(&Submarine::InvincibilityStart);
        co_await NextFrame{};
    }

    if (m_AnimatedSprite) m_AnimatedSprite->Restart(kFadeClip);
    m_Collider->SetEnabled(false);
    // The fade is drawn at full length, not cut off at the last object.
    m_HitObjectTransform = nullptr;
    while (IsClipPlaying(kFadeClip)) {
        TellSubmarine(&Submarine::InvincibilityStart);
        co_await NextFrame{};
    }

    StopSound();
    SetActive(false);
    TellSubmarine(&Submarine::StartFireBullet);
    TellSubmarine(&Submarine::InvincibilityStop);
    m_IsPlaying = false;
}

bool SubmarineSpecialAttackLaserObject::IsClipPlaying(const char* clip) const {
    // Without an animator this is false, so the build-up shrinks to a single frame and the fade to
    // none.
    return m_AnimatedSprite && m_AnimatedSprite->IsPlaying(clip);
}

void SubmarineSpecialAttackLaserObject::StopSound() {
    // The voice may have been stopped by someone else, and be playing something else by now.
    const auto voice = std::exchange(AudioObject, nullptr);
    if (voice && voice->Holds(FX_SOUND::FX_Laser)) voice->StopGameAudioObject();
}

void SubmarineSpecialAttackLaserObject::OnLateFrame() {
    // UpdateDisplaySprite uses the submarine without a check, so this test has to stay in front of
    // it.
    if (_Submarine) UpdateDisplaySprite();
}

void SubmarineSpecialAttackLaserObject::UpdateDisplaySprite() {
    const Vec3 start = _Submarine->Position() + m_DeltaStartPosition;
    m_DisplaySprite->SetPosition(start);
    if (m_AnimatedSprite) m_DisplaySprite->SetSprite(m_AnimatedSprite->GetSprite().SpriteName());
    // An object that has been switched off no longer stops the beam, which then returns to full
    // length.
    if (m_HitObjectTransform && !m_HitObjectTransform->IsActiveInHierarchy()) m_HitObjectTransform = nullptr;

    const float length = m_DisplaySprite->LocalBounds().Size().x;
    Rect& clip = m_DisplaySprite->m_Clip;
    m_HitEffectSprite->SetActive(m_HitObjectTransform != nullptr);
    if (!m_HitObjectTransform) {
        clip.max.x = clip.min.x + 1;
        return SetReach(length + m_DeltaEndPosition.x);
    }
    const float hitX = m_HitObjectTransform->Position().x;
    m_HitEffectSprite->SetPosition({hitX + m_DeltaEndPosition.x, start.y, start.z - 1});
    const float distance = std::abs(start.x - hitX);
    const float shown = distance + m_DeltaEndPosition.x;
    // With the start at 0.2, the object at 2.2 and a sprite 6 long, the distance is 2 and 1.8 is
    // shown, so the clip is 0.3 wide. The collider still reaches the full 2.
    if (shown < length) clip.max.x = clip.min.x + Ratio(shown, length);
    SetReach(distance);
}

void SubmarineSpecialAttackLaserObject::SetReach(float length) {
    // Centred at half its length, the box begins at the pivot and grows only to the right.
    m_Collider->m_Center = {length / 2, 0, 0};
    m_Collider->m_Size = {length, m_Collider->m_Size.y, kColliderDepth};
}

void SubmarineSpecialAttackLaserObject::ApplyGameStagePatternObject(Node* hitObject) {
    if (!hitObject) {
        m_HitObjectTransform = nullptr;
        return;
    }
    // The exchange returns the old value while flipping it: the first touch flashes, the second
    // returns here, the third flashes again.
    if (!std::exchange(createeffect, !createeffect)) return;
    const float x = hitObject->Position().x + Random::Range(-kFlashScatter, kFlashScatter);
    const float y = hitObject->Position().y + Random::Range(-kFlashScatter, kFlashScatter);
    // If the pool yields no flash, the sound still plays.
    if (auto* flash = PoolManager::Spawn<SpecialAttackLaserEffectObject>(EffectName::kLaserFlash)) {
        flash->SetPosition({x, y, kFlashDepth});
        flash->SetActiveSpriteObject(true);
        flash->StartAction();
    }
    PlayMultiFX(FX_SOUND::FX_Explosion, kMostFlashSounds);
}

void SubmarineSpecialAttackLaserCollider::OnContactStay(Collider& other) {
    if (other.Tag() == RunTag::kEnemy) m_LaserObject->ApplyGameStagePatternObject(&other.GetNode());
}

void SubmarineSpecialAttackLaserCollider::OnContactExit(Collider& other) {
    // Null marks the end of a touch. It frees the beam's end and does not use up a turn of the
    // flash.
    if (other.Tag() == RunTag::kEnemy) m_LaserObject->ApplyGameStagePatternObject(nullptr);
}

}  // namespace corvallen
