/*
 * Runs one rocket through waiting, flight and blast, driven by `Process`. `ShootBullet` arms it,
 * passing the end point sets off the blast, and the end of the explosion clip puts it to rest
 * until it is armed again.
 */
#include "battle/ships/bullets/singijeon_bullet.h"

#include "battle/effects/qx_camera_shake.h"
#include "battle/game_manager.h"
#include "engine/anim/sprite_animator.h"
#include "engine/contacts/collider.h"
#include "foundation/audio/audio_manager.h"

namespace corvallen {
namespace {

constexpr float kShakeIntensity = 0.075f;
constexpr float kShakeDecay = 0.004f;

}  // namespace

void SingijeonBullet::OnCreate() {
    m_MissileAnimation->SetActive(false);
    m_ExplosionAnimation->Completed.Set(*this, &SingijeonBullet::ExplosionAnimationEvent);
    m_Collider->SetEnabled(false);
}

void SingijeonBullet::ShootBullet(float delay, Vec3 start, Vec3 end) {
    m_StartDelay = delay;
    m_DelayTimer = 0;
    m_MoveValue = 0;
    m_StartPosition = start;
    m_EndPosition = end;
    isPlaying = true;
    SetPosition(start);
    m_MissileAnimation->SetActive(true);
    // Clears `m_Exploded` too; a rocket armed again in mid-blast could not burst otherwise.
    ShowBlast(false);
}

void SingijeonBullet::Process() {
    if (!isPlaying) return;
    m_DelayTimer += Time::Delta();
    if (m_DelayTimer <= m_StartDelay) return;
    // With a move factor of 2 the flight lasts half a second. The value keeps growing during the
    // blast, so `m_Exploded` must hold off a second burst.
    m_MoveValue += Time::Delta() * m_MoveFactor;
    SetPosition(Lerp(m_StartPosition, m_EndPosition, m_MoveValue));
    if (m_MoveValue > 1 && !m_Exploded) Explode();
}

void SingijeonBullet::Explode() {
    PlayFX(FX_SOUND::FX_Explosion);
    m_MissileAnimation->SetActive(false);
    // The blast's node is switched on before its clip is started.
    ShowBlast(true);
    m_ExplosionAnimation->Restart();
    const GameManager* battle = GameManager::Instance();
    if (battle && battle->_cameraShakeScript) battle->_cameraShakeScript->DoCameraShake(kShakeIntensity, kShakeDecay);
}

void SingijeonBullet::ExplosionAnimationEvent() {
    ShowBlast(false);
    isPlaying = false;
}

void SingijeonBullet::ShowBlast(bool show) {
    // Flag, picture and collider change together, so the collider is on just while the blast
    // shows.
    m_Exploded = show;
    m_ExplosionAnimation->SetActive(show);
    m_Collider->SetEnabled(show);
}

}  // namespace corvallen
