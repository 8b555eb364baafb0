#include "run/specials/missile_attack.h"

#include <algorithm>

#include "battle/effects/qx_camera_shake.h"
#include "battle/game_manager.h"
#include "engine/anim/sprite_animator.h"
#include "engine/contacts/collider.h"
#include "foundation/audio/audio_manager.h"

namespace corvallen {
namespace {

constexpr float kLaunchInterval = 0.15f;
constexpr float kShakeIntensity = 0.075f;
constexpr float kShakeDecay = 0.004f;

}  // namespace

void SpecialAttackMissile::OnCreate() {
    m_MissileAnimation->SetActive(false);
    m_StartPosition = m_MissileAnimation->Position();
    if (m_ExplosionAnimation)
        m_ExplosionAnimation->Completed.Set(*this, &SpecialAttackMissile::ExplosionAnimationEvent);
    m_Collider->SetEnabled(false);
}

void SpecialAttackMissile::ResetObejct(float delaytime) {
    // A volley replayed while this missile still bursts ends the burst first: a missile left marked as exploded would
    // fly without bursting again, and the old burst's end would leave its sprite standing where it then was.
    ExplosionAnimationEvent();
    m_StartDelay = delaytime;
    m_DelayTimer = m_MoveValue = 0;
    isPlaying = true;
    m_MissileAnimation->SetActive(true);
    m_MissileAnimation->SetPosition(m_StartPosition);
}

void SpecialAttackMissile::Process() {
    if (!isPlaying) return;
    m_DelayTimer += Time::Delta();
    if (m_DelayTimer <= m_StartDelay) return;
    m_MoveValue += Time::Delta() * m_MoveFactor;
    m_MissileAnimation->SetPosition(Lerp(m_StartPosition, m_Collider->Position(), std::clamp(m_MoveValue, 0.f, 1.f)));
    if (m_MoveValue > 1 && !m_Exploded) Explode();
}

void SpecialAttackMissile::Explode() {
    PlayFX(FX_SOUND::FX_Explosion);
    m_Exploded = true;
    m_MissileAnimation->SetActive(false);
    if (m_ExplosionAnimation) {
        m_ExplosionAnimation->SetActive(true);
        m_ExplosionAnimation->Restart();
    }
    m_Collider->SetEnabled(true);
    // The shake is the battle controller's. A run without one plays on unshaken rather than stop at the missing
    // controller halfway through a burst.
    if (GameManager* battle = GameManager::Instance(); battle && battle->_cameraShakeScript)
        battle->_cameraShakeScript->DoCameraShake(kShakeIntensity, kShakeDecay);
    if (!m_ExplosionAnimation) ExplosionAnimationEvent();
}

void SpecialAttackMissile::ExplosionAnimationEvent() {
    m_Collider->SetEnabled(false);
    if (m_ExplosionAnimation) m_ExplosionAnimation->SetActive(false);
    isPlaying = m_Exploded = false;
}

void SubmarineSpecialAttackMissileObject::PlaySpecialAttack(float delaytime) {
    m_HitPatternObjects.clear();
    StopAllRoutines();
    for (int place = 1; SpecialAttackMissile * missile : m_Missiles) missile->ResetObejct(place++ * kLaunchInterval);
    SubmarineSpecialAttackObject::PlaySpecialAttack(delaytime);
}

Routine SubmarineSpecialAttackMissileObject::ProcessSpecialAttack(float /*delaytime*/) {
    m_IsPlaying = true;
    while (true) {
        for (SpecialAttackMissile* missile : m_Missiles) missile->Process();
        if (std::ranges::none_of(m_Missiles, &SpecialAttackMissile::IsPlaying)) break;
        TellSubmarine(&Submarine::InvincibilityStart);
        co_await NextFrame{};
    }
    m_IsPlaying = false;
    TellSubmarine(&Submarine::InvincibilityStop);
}

float SubmarineSpecialAttackMissileObject::GetDamage(Node& object) {
    if (std::ranges::count(m_HitPatternObjects, &object, &Handle<Node>::Get) > 0) return 0;
    m_HitPatternObjects.emplace_back(object);
    return m_SpecialAttackDamage;
}

}  // namespace corvallen
