/*
 * Chooses the heading that an escort turns towards, renewed on each `ProcessAI` call once the
 * wake-up delay has passed. A following escort looks only at its flagship; the others first return
 * to the arena, then keep up with the flagship, and only then seek a target. The result may have
 * any length, since `UpdateTurnRate` normalizes it and uses just the side it lies on.
 */
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "data/game_balance_data_manager.h"
#include "foundation/managers.h"

namespace corvallen {
namespace {

/// A new escort holds its course for this long.
constexpr float kWakeUpTime = 0.5f;
constexpr float kFollowDistance = 5;
/// Farther from its flagship than this, an escort looks for no target.
constexpr float kStragglerDistance = 10;

}  // namespace

void PlayerSubShip::ProcessAI(float dt) {
    aiprocesstimer += dt;
    if (aiprocesstimer > kWakeUpTime) m_HeadDirection = ChooseDirection();
}

Vec3 PlayerSubShip::ChooseDirection() const {
    if (m_Kind.approach == EscortKind::Approach::Follow) return Follow();
    const float arena = Managers::GameBalanceData()->GamePlayReturnToBattleMaxDistance();
    return PlaneDistance(Position(), kZero) > arena ? Normalized(Flat(-Position())) : Pursue();
}

Vec3 PlayerSubShip::Follow() const {
    const Vec3 toOwner = Flat(m_PlayerShip->Position() - Position());
    return glm::length(toOwner) > kFollowDistance ? Normalized(toOwner) : m_PlayerShip->m_LookingVector;
}

Vec3 PlayerSubShip::Pursue() const {
    const Vec3 toOwner = Flat(m_PlayerShip->Position() - Position());
    if (glm::length(toOwner) > kStragglerDistance) return m_PlayerShip->m_LookingVector;

    const Node* target = NearestTarget(Range());
    if (!target) return Normalized(toOwner);
    const Vec3 offset = Flat(target->Position() - Position());
    // A circling escort steers at right angles to its target: an offset of (3, 4) gives (4, -3),
    // which keeps the target on its left.
    return m_Kind.approach == EscortKind::Approach::Circling ? Vec3(offset.y, -offset.x, 0) : offset;
}

}  // namespace corvallen
