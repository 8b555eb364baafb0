/*
 * Moves and turns a ship. Its own velocity is set elsewhere, while pushes gather in m_OuterForce
 * until Sail spends them.
 */
#include <algorithm>

#include "battle/ships/animation/ship_animation.h"
#include "battle/ships/fleet/fleet_ship.h"

namespace corvallen {
namespace {
constexpr float kLeastBounce = 0.5f;
}

void FleetShip::AddCrashForce(Vec3 obstacle) {
    const Vec3 away = Normalized(Flat(Position() - obstacle));
    // Hitting the obstacle head-on at speed 3 pushes back with 3; a glancing or receding ship
    // still gets 0.5, enough to part them.
    Push(away * std::max(glm::dot(away, -m_MoveSpeed), kLeastBounce));
}

void FleetShip::Push(Vec3 force) {
    if (IsAlive()) m_OuterForce += force;
}

void FleetShip::Sail(float dt) {
    GetNode().Translate((Flat(m_MoveSpeed) + m_OuterForce) * dt);
    // The fading goes by steps, not by dt: at 0.9 a push of 10 becomes 9, then 8.1.
    m_OuterForce *= m_MoveResist;
}

void FleetShip::Turn(float degrees) {
    // One wrap is enough while a step turns less than a full circle: 170 plus 20 becomes -170.
    m_RotationAngle += degrees;
    if (m_RotationAngle < -180) {
        m_RotationAngle += 360;
    } else if (m_RotationAngle > 180) {
        m_RotationAngle -= 360;
    }
    GetNode().SetAngle(m_RotationAngle);
}

void FleetShip::RefreshHeading() {
    m_LookingVector = m_ShipAnimation->GetNode().Up();
}

float FleetShip::RamStrength(float maxSpeed, float pushForce) const {
    return std::min(Ratio(glm::length(m_MoveSpeed), maxSpeed), 1.0f) * pushForce;
}

}  // namespace corvallen
