/*
 * Steers and moves an enemy and turns impacts into motion. Two velocities add up in each step: the
 * ship's own, held to its heading, and an outer push that may point anywhere and fades. Spin is
 * split the same way into steering and outer turn. Hits, obstacles and whirlpools feed the outer
 * pair, while a bump with another enemy changes the ship's own velocity; ProcessMovement spends
 * them all.
 */
#include <algorithm>
#include <cmath>

#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_enemy_object.h"

namespace corvallen {
namespace {

constexpr float kFirstTargetDelay = 0.5f;
constexpr float kSpinPerPush = 10;
constexpr float kLeastObstaclePush = 0.5f;
constexpr float kLeastBounce = 5;

// A whirlpool's effect in a second.
constexpr float kSwirlSweep = 20;
constexpr float kSwirlPull = 10;
constexpr float kSwirlSpin = 10;
constexpr float kSwirlDamage = 10;

/// Positive when `to` lies counter-clockwise of `from`.
float Cross(Vec3 from, Vec3 to) {
    return from.x * to.y - from.y * to.x;
}

// Corrects by one full circle at most, so a step must turn less than that: 190 becomes -170, and
// -200 becomes 160.
float Wrapped(float degrees) {
    if (degrees < -180) return degrees + 360;
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void GameStageEnemyObject::ProcessAI(float dt) {
    AITimer += dt;
    if (AITimer <= kFirstTargetDelay || !m_PlayerShip) return;

    const Vec3 position = Position();
    m_TargetTransform = &m_PlayerShip->GetNode();
    // The flagship is the starting candidate and wins a tie. With it at 8, a living escort at 6
    // and a dead one at 5, the target is the escort at 6.
    float nearest = PlaneDistance(position, m_PlayerShip->Position());
    for (PlayerSubShip* escort : Escorts()) {
        const float distance = PlaneDistance(position, escort->Position());
        if (distance >= nearest || !escort->IsAlive()) continue;
        nearest = distance;
        m_TargetTransform = &escort->GetNode();
    }
}

void GameStageEnemyObject::ProcessMovement(float dt) {
    const Vec3 position = Position();
    const Vec3 heading = m_LookingDirection = -GetNode().Up();

    // Without a target the ship's own position serves as the direction, which steers it away from
    // the world's origin. Heading (0, -1) with the target at +x gives 1, a counter-clockwise turn
    // at full rate.
    const float side = Cross(heading, m_TargetTransform ? m_TargetTransform->Position() - position : position);
    m_RotationSpeed = side == 0 ? m_RotationSpeed * m_RotationResist : m_Stats.rotationSpeed * glm::sign(side);
    m_RotationAngle = Wrapped(m_RotationAngle + (m_RotationSpeed + m_RotationOuterForce) * dt);

    // The keel lets it slide along its heading only.
    m_MoveSpeed = heading * (glm::dot(m_MoveSpeed, heading) + m_Stats.moveForce * dt);
    // Excess speed is worn down, not cut off: at a limit of 4, a speed of 5 drops to 4.5 in this
    // step. The factor applies once a step, whatever `dt` is.
    if (glm::length(m_MoveSpeed) > m_Stats.moveSpeed) m_MoveSpeed *= m_MoveResist;

    SetPosition(position + (m_MoveSpeed + m_OuterForce) * dt);
    GetNode().SetAngle(m_RotationAngle);
    m_OuterForce *= m_MoveResist;
    m_RotationOuterForce *= m_RotationResist;
}

void GameStageEnemyObject::AddHitForce(Vec3 hitpos, Vec3 force) {
    if (force == kZero) return;
    const Vec3 away = Normalized(Flat(Position() - hitpos));
    // The size of the closing speed along the line from the hit point; its sign is dropped, so a
    // hit always pushes away.
    const float push = std::abs(glm::dot(away, force - m_MoveSpeed));
    const float turn = Cross(m_LookingDirection, hitpos - Position()) > 0 ? -1 : 1;
    m_OuterForce += away * push;
    // Weight damps the spin only, not the push: a push of 2 on a weight of 4 adds 2 * 10 / 4 = 5
    // degrees a second, turning the bow away from the side that was hit.
    m_RotationOuterForce += turn * push * kSpinPerPush / m_Stats.weight;
}

void GameStageEnemyObject::AddCrashForce(Vec3 opponentpos) {
    const Vec3 away = Normalized(Flat(Position() - opponentpos));
    // Closing at 3 adds 3; a ship that is still or already leaving gets 0.5, so it cannot rest
    // inside the obstacle.
    m_OuterForce += away * std::max(glm::dot(away, -m_MoveSpeed), kLeastObstaclePush);
}

void GameStageEnemyObject::OnEnemyCrashStay(GameStageEnemyObject& opp) {
    const Vec3 away = Normalized(Position() - opp.Position());
    // Only this ship's velocity changes; the other's is just read. Closing speeds of 4 and 3 head
    // on add 7, and anything below 5 counts as 5. The next movement step keeps only the part along
    // the heading.
    m_MoveSpeed += away * std::max(glm::dot(away, opp.m_MoveSpeed - m_MoveSpeed), kLeastBounce);
}

void GameStageEnemyObject::OnSwirlStay(Vec3 swirlposition) {
    const Vec3 away = Normalized(Flat(Position() - swirlposition));
    const Vec3 clockwise{away.y, -away.x, 0};
    // The rates are per second and scaled by the fixed step, so this must be called once in each
    // such step.
    m_OuterForce += (clockwise * kSwirlSweep - away * kSwirlPull) * Time::kFixedStep;
    m_RotationOuterForce += kSwirlSpin * Time::kFixedStep;
    DoDamage(kSwirlDamage * Time::kFixedStep);
}

}  // namespace corvallen
