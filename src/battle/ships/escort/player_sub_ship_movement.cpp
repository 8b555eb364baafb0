#include <cmath>

#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"

namespace corvallen {
namespace {

/// Nearer to its slot than this, an escort is in it.
constexpr float kInSlot = 0.1f;
/// The share of the way to its new heading that an escort in formation turns in one step.
constexpr float kSwing = 0.1f;
constexpr float kSwingFromAfar = 0.05f;

}  // namespace

void PlayerSubShip::AddHitForce(Vec3 hitPosition, Vec3 force) {
    const Vec3 away = Normalized(Flat(Position() - hitPosition));
    Push(away * std::abs(glm::dot(away, force - m_MoveSpeed)));
}

Vec3 PlayerSubShip::SlotPosition() const {
    return m_PlayerShip->m_SubShipFollowList[m_EquipIndex - 1]->Position();
}

void PlayerSubShip::ProcessMovement(float dt) {
    UpdateTurnRate();
    if (m_IsUsingTactic) {
        HoldFormation();
    } else {
        SteerFreely(dt);
    }
    Sail(dt);
    m_RotationOuterForce *= m_RotationResist;
    RefreshHeading();
}

void PlayerSubShip::UpdateTurnRate() {
    const float side = glm::cross(m_LookingVector, Normalized(m_HeadDirection)).z;
    if (side == 0) {
        m_RotationSpeed *= m_RotationResist;
    } else {
        m_RotationSpeed = std::copysign(RotationMaxSpeed(), side);
    }
}

// The escort's own speed plays no part here: it keeps up with any flagship.
void PlayerSubShip::HoldFormation() {
    const auto steer = [this](Vec3 velocity, Vec3 heading, float swing) {
        m_MoveSpeed = velocity;
        GetNode().SetUp(Lerp(GetNode().Up(), heading, swing));
    };
    const Vec3 toSlot = Flat(SlotPosition() - Position());
    const float gap = glm::length(toSlot);
    const Vec3 ownerSpeed = m_PlayerShip->m_MoveSpeed;

    if (std::exchange(m_Colllided, false)) {
        steer(Normalized(toSlot), toSlot, kSwing);
    } else if (gap < kInSlot) {
        steer(ownerSpeed, m_PlayerShip->m_LookingVector, kSwing);
    } else if (gap < glm::length(ownerSpeed)) {
        steer(Normalized(toSlot) + ownerSpeed, m_PlayerShip->m_LookingVector, kSwing);
    } else {
        steer(toSlot + ownerSpeed, toSlot, kSwingFromAfar);
    }
}

void PlayerSubShip::SteerFreely(float dt) {
    const float speed = glm::dot(m_MoveSpeed, m_LookingVector) + MaxMoveForce() * dt;
    m_MoveSpeed = m_LookingVector * speed;
    if (glm::length(m_MoveSpeed) > MaxMoveSpeed()) m_MoveSpeed *= m_MoveResist;
    Turn((m_RotationSpeed + m_RotationOuterForce) * dt);
}

}  // namespace corvallen
