#include "battle/ships/ai/player_ship_ai.h"

#include <algorithm>

#include "battle/ships/ai/game_path_manager2.h"
#include "battle/ships/flagship/player_ship.h"
#include "data/game_balance_data_manager.h"
#include "engine/core/random.h"
#include "foundation/managers.h"

namespace corvallen {

using enum PlayerShipAIState;

namespace {

constexpr int kDifficulties = 3;

/// It attacks whatever happens while the player's health is below this share of its own.
constexpr float kWeakPlayer = 0.8f;
/// It is losing below this share of its full health, with the player's health above this multiple of its own.
constexpr float kBadlyHurt = 0.5f;
constexpr float kStrongPlayer = 1.5f;
constexpr float kRunPercent = 20;

/// The shares of the guns' range at which the attacks turn from closing in to aiming.
constexpr float kEasyReach = 1;
constexpr float kMidReach = 0.9f;
constexpr float kHardReach = 1.1f;
constexpr float kFleeDistance = 5;
/// Degrees off course at which it does not steer.
constexpr float kOnCourse = 5;

PlayerShipAIState DrawDifficulty(PlayerShipAIState easiest) {
    const int first = static_cast<int>(easiest);
    return static_cast<PlayerShipAIState>(Random::Range(first, first + kDifficulties));
}

}  // namespace

void PlayerShipAI::Init(PlayerShip& aiShip, PlayerShip& playerShip) {
    m_AIShip = &aiShip;
    m_PlayerShip = &playerShip;
    ATTACKSTATE = DrawDifficulty(ATTACK_EASY);
    DEFENDSTATE = DrawDifficulty(DEFEND_EASY);
    RUNSTATE = DrawDifficulty(RUN_EASY);
    AVOIDSTATE = DrawDifficulty(AVOID_EASY);
    ChangeState(ATTACKSTATE);
}

void PlayerShipAI::Process(float dt) {
    m_StateCheckTimer += dt;
    if (m_StateCheckTimer <= m_StateCheckTime) return;
    m_StateCheckTimer = 0;
    CheckState();
}

PlayerShipAIState PlayerShipAI::Decide() const {
    // The ship's depth counts in this distance, so it turns back a little before the arena's edge.
    const float arena = Managers::GameBalanceData()->GamePlayReturnToBattleMaxDistance;
    if (glm::length(m_AIShip->Position()) > arena) return RETURNTOBATTLESTATE;

    const float own = m_AIShip->m_CurHealth;
    const float player = m_PlayerShip->m_CurHealth;
    if (player < own * kWeakPlayer) return ATTACKSTATE;
    const bool losing = own < m_AIShip->MaxHealth() * kBadlyHurt && player > own * kStrongPlayer;
    if (!losing && !IsUnderFire()) return ATTACKSTATE;
    return Random::Range(0.0f, 100.0f) < kRunPercent ? RUNSTATE : DEFENDSTATE;
}

void PlayerShipAI::ChangeState(PlayerShipAIState state) {
    StopAllRoutines();
    m_CurState = state;
    StartRoutine(RunState());
}

Routine PlayerShipAI::RunState() {
    const std::vector<Vec3> batteries = m_AIShip->GetAttackDirectionList();
    for (;;) {
        Step(batteries);
        co_await NextFixedStep{};
    }
}

void PlayerShipAI::Step(std::span<const Vec3> batteries) {
    const Vec3 toPlayer = m_PlayerShip->Position() - m_AIShip->Position();
    switch (m_CurState) {
        case ATTACK_EASY:
            Attack(kEasyReach, batteries);
            Press();
            break;
        case ATTACK_MID: Attack(kMidReach, batteries) ? Tap() : Press(); break;
        case ATTACK_HARD:
            if (Attack(kHardReach, batteries)) Press();
            break;
        case DEFEND_EASY: AimAt(toPlayer, batteries); break;
        case DEFEND_MID:
        case DEFEND_HARD:
            AimAt(toPlayer, batteries);
            if (IsUnderFire()) Tap();
            break;
        case RUN_EASY:
            Flee();
            Press();
            break;
        case RUN_MID:
        case RUN_HARD:
            Flee();
            Tap();
            break;
        case AVOID_EASY: Press(); break;
        case AVOID_MID:
        case AVOID_HARD:
            if (IsUnderFire()) Tap();
            break;
        // Back toward the centre by the way round the land, not straight at it: a ship that strayed behind an island
        // would otherwise run aground on it at every step and never come back into the battle.
        case RETURN_TO_BATTLE:
            Steer(m_AIShip->m_LookingVector, WayTo(kZero));
            Tap();
            break;
    }
}

bool PlayerShipAI::Attack(float rangeShare, std::span<const Vec3> batteries) {
    const Vec3 player = m_PlayerShip->Position();
    const bool far = PlaneDistance(m_AIShip->Position(), player) > m_AIShip->m_ShipStatInfo.BulletSpeed * rangeShare;
    if (far) {
        Steer(m_AIShip->m_LookingVector, WayTo(player));
    } else {
        AimAt(WayTo(player), batteries);
    }
    return far;
}

void PlayerShipAI::Flee() {
    const Vec3 position = m_AIShip->Position();
    const Vec3 away = Normalized(position - m_PlayerShip->Position());
    Steer(m_AIShip->m_LookingVector, WayTo(position + away * kFleeDistance));
}

void PlayerShipAI::AimAt(Vec3 direction, std::span<const Vec3> batteries) {
    const auto inWorld = [&](Vec3 battery) { return Rotated(battery, m_AIShip->GetNode().Angle()); };
    const auto offTarget = [&](Vec3 battery) { return PlaneAngle(inWorld(battery), direction); };
    Steer(inWorld(std::ranges::min(batteries, {}, offTarget)), direction);
}

// A course straight astern turns to port.
void PlayerShipAI::Steer(Vec3 from, Vec3 to) {
    if (PlaneAngle(from, to) <= kOnCourse) return m_AIShip->SetRotationInput(0);
    m_AIShip->SetRotationInput(glm::cross(from, to).z < 0 ? -1 : 1);
}

Vec3 PlayerShipAI::WayTo(Vec3 goal) const {
    const Vec3 position = m_AIShip->Position();
    return GamePathManager2::Instance()->GetTargetPos(position, goal) - position;
}

bool PlayerShipAI::IsUnderFire() const {
    return m_PlayerShip->IsInAttackAngle(m_AIShip->Position());
}

void PlayerShipAI::Press() {
    m_AIShip->RowBothOars(Managers::GameBalanceData()->GamePlayRowPressAmount, RowInput::Press);
}

// It taps with a whole second's worth of pressing, which is far more than a player's tap.
void PlayerShipAI::Tap() {
    m_AIShip->RowBothOars(Managers::GameBalanceData()->GamePlayRowPressAmount, RowInput::Tap);
}

}  // namespace corvallen
