/*
 * Animates the volleys, flames and smoke on a flagship's card. The displayer launches its bullets
 * and smoke at a fixed interval, and each bullet hides itself when its time is up. Flames run on
 * their own cycle and restart themselves.
 */
#include "lobby/select/ship_attack_preview.h"

#include "engine/anim/sprite_animator.h"

namespace corvallen {
namespace {

void FlyOn(Node& node, float speed) {
    node.SetLocalPosition(node.LocalPosition() + Rotated(kUp, node.LocalAngle()) * speed * Time::Delta());
}

}  // namespace

void ShipSelectShipBullet::Shoot() {
    DisplayTimer = 0;
    // First: the first activation is what takes the starting place.
    SetActive(true);
    GetNode().SetLocalPosition(m_StartLocalVector);
}

void ShipSelectShipBullet::OnFrame() {
    DisplayTimer += Time::Delta();
    FlyOn(GetNode(), m_Speed);
    if (DisplayTimer <= m_DisplayTime) return;
    DisplayTimer = 0;
    SetActive(false);
}

void ShipSelectShipBulletFire::Shoot() {
    DisplayTimer = 0;
    GetNode().SetLocalPosition(m_StartLocalVector);
}

void ShipSelectShipBulletFire::OnFrame() {
    DisplayTimer += Time::Delta();
    const bool launched = DisplayTimer > m_DelayTime;
    if (launched) FlyOn(GetNode(), m_Speed);
    // Only the sprite is hidden, because this component must go on counting to restart itself.
    // With the default times of 0, 1 and 2 seconds the flame shows for one second and is hidden
    // for the next.
    m_Sprite->SetEnabled(launched && DisplayTimer <= m_DelayTime + m_DisplayTime);
    if (DisplayTimer > m_TotalTime) Shoot();
}

void ShipSelectShipAttackDisplayer::Shoot() {
    for (SpriteAnimator* smoke : m_SmokeAnimationList) {
        smoke->Restart();
        smoke->SetActive(true);
    }
    for (ShipSelectShipBullet* bullet : m_ShipBulletList) bullet->Shoot();
}

void ShipSelectShipAttackDisplayer::OnFrame() {
    m_DisplayTimer += Time::Delta();
    // The timer starts at 0, so the first volley comes after one full interval.
    if (m_DisplayTimer > m_DisplayTime) {
        m_DisplayTimer = 0;
        Shoot();
    }
    for (SpriteAnimator* smoke : m_SmokeAnimationList) {
        if (!smoke->IsPlaying()) smoke->SetActive(false);
    }
}

}  // namespace corvallen
