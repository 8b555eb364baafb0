#include "lobby/select/ship_attack_preview.h"

#include "engine/anim/sprite_animator.h"

namespace corvallen {
namespace {

void FlyOn(Node& node, float speed) {
    node.SetLocalPosition(node.LocalPosition() + Rotated(kUp, node.LocalAngle()) * speed * Time::Delta());
}

}  // namespace

void ShipSelectShipBullet::Shoot() {
    m_DisplayTimer = 0;
    // First: the first activation is what takes the starting place.
    SetActive(true);
    GetNode().SetLocalPosition(m_StartLocalVector);
}

void ShipSelectShipBullet::OnFrame() {
    m_DisplayTimer += Time::Delta();
    FlyOn(GetNode(), m_Speed);
    if (m_DisplayTimer > m_DisplayTime) SetActive(false);
}

void ShipSelectShipBulletFire::Shoot() {
    m_DisplayTimer = 0;
    GetNode().SetLocalPosition(m_StartLocalVector);
}

void ShipSelectShipBulletFire::OnFrame() {
    m_DisplayTimer += Time::Delta();
    const bool launched = m_DisplayTimer > m_DelayTime;
    if (launched) FlyOn(GetNode(), m_Speed);
    m_Sprite->SetEnabled(launched && m_DisplayTimer <= m_DelayTime + m_DisplayTime);
    if (m_DisplayTimer > m_TotalTime) Shoot();
}

void ShipSelectShipAttackDisplayer::Shoot() {
    for (SpriteAnimator* smoke : m_SmokeAnimationList) {
        smoke->SetActive(true);
        smoke->Restart();
    }
    for (ShipSelectShipBullet* bullet : m_ShipBulletList) bullet->Shoot();
}

void ShipSelectShipAttackDisplayer::OnFrame() {
    m_DisplayTimer += Time::Delta();
    if (m_DisplayTimer > m_DisplayTime) {
        m_DisplayTimer = 0;
        Shoot();
    }
    for (SpriteAnimator* smoke : m_SmokeAnimationList) {
        if (!smoke->IsPlaying()) smoke->SetActive(false);
    }
}

}  // namespace corvallen
