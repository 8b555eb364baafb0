#include "battle/ships/ai/player_ship_ai.h"

#include <algorithm>
#include <array>

#include "battle/ships/ai/game_path_manager2.h"
#include "battle/ships/flagship/player_ship.h"
#include "data/game_balance_data_manager.h"
#include "engine/core/random.h"
#include "foundation/managers.h"

namespace corvallen {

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
    ATTACKSTATE = DrawDifficulty(PlayerShipAIState::ATTACK_EASY);
    DEFENDSTATE = DrawDifficulty(PlayerShipAIState::DEFEND_EASY);
    RUNSTATE = DrawDifficulty(PlayerShipAIState::RUN_EASY);
    AVOIDSTATE = DrawDifficulty(PlayerShipAIState::AVOID_EASY);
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
    const float arena = Managers::GameBalanceData()->GamePlayReturnToBattleMaxDistance();
    if (glm::length(m_AIShip->Position()) > arena) return RETURNTOBATTLESTATE;

    const float own = m_AIShip->m_CurHealth;
    const float player = m_PlayerShip->m_CurHealth;
    if (player < own * kWeakPlayer) return ATTACKSTATE;
    const bool losing = own < m_AIShip->MaxHealth() * kBadlyHurt && player > own * kStrongPlayer;
    if (!losing && !IsUnderFire()) return ATTACKSTATE;
    return Random::Range(0.0f, 100.0f) < kRunPercent ? RUNSTATE : DEFENDSTATE;
}

void PlayerShipAI::ChangeState(PlayerShipAIState state) {
    struct StateRoutine {
        PlayerShipAIState state;
        const char* name;
        Routine (PlayerShipAI::*routine)();
    };
    using enum PlayerShipAIState;
    static constexpr std::array kStateRoutines{
        StateRoutine{ATTACK_EASY, "ATTACK_EASY", &PlayerShipAI::ATTACK_EASY},
        StateRoutine{ATTACK_MID, "ATTACK_MID", &PlayerShipAI::ATTACK_MID},
        StateRoutine{ATTACK_HARD, "ATTACK_HARD", &PlayerShipAI::ATTACK_HARD},
        StateRoutine{DEFEND_EASY, "DEFEND_EASY", &PlayerShipAI::DEFEND_EASY},
        StateRoutine{DEFEND_MID, "DEFEND_MID", &PlayerShipAI::DEFEND_MID},
        StateRoutine{DEFEND_HARD, "DEFEND_HARD", &PlayerShipAI::DEFEND_HARD},
        StateRoutine{RUN_EASY, "RUN_EASY", &PlayerShipAI::RUN_EASY},
        StateRoutine{RUN_MID, "RUN_MID", &PlayerShipAI::RUN_MID},
        StateRoutine{RUN_HARD, "RUN_HARD", &PlayerShipAI::RUN_HARD},
        StateRoutine{AVOID_EASY, "AVOID_EASY", &PlayerShipAI::AVOID_EASY},
        StateRoutine{AVOID_MID, "AVOID_MID", &PlayerShipAI::AVOID_MID},
        StateRoutine{AVOID_HARD, "AVOID_HARD", &PlayerShipAI::AVOID_HARD},
        StateRoutine{RETURN_TO_BATTLE, "RETURN_TO_BATTLE", &PlayerShipAI::RETURN_TO_BATTLE},
    };
    StopAllRoutines();
    m_CurState = state;
    const auto found = std::ranges::find(kStateRoutines, state, &StateRoutine::state);
    if (found == kStateRoutines.end()) return;
    StartRoutine((this->*found->routine)(), found->name);
}

Routine PlayerShipAI::EveryFixedStep(std::function<void(Batteries)> step) {
    const std::vector<Vec3> batteries = m_AIShip->GetAttackDirectionList();
    for (;;) {
        step(batteries);
        co_await NextFixedStep{};
    }
}

Routine PlayerShipAI::ATTACK_EASY() {
    return EveryFixedStep([this](Batteries batteries) {
        Attack(kEasyReach, batteries);
        Press();
    });
}

Routine PlayerShipAI::ATTACK_MID() {
    return EveryFixedStep([this](Batteries batteries) { Attack(kMidReach, batteries) ? Tap() : Press(); });
}

Routine PlayerShipAI::ATTACK_HARD() {
    return EveryFixedStep([this](Batteries batteries) {
        if (Attack(kHardReach, batteries)) Press();
    });
}

Routine PlayerShipAI::DEFEND_EASY() {
    return EveryFixedStep([this](Batteries batteries) { AimAtPlayer(batteries); });
}

Routine PlayerShipAI::DEFEND_MID() {
    return DefendAndDashUnderFire();
}

Routine PlayerShipAI::DEFEND_HARD() {
    return DefendAndDashUnderFire();
}

Routine PlayerShipAI::RUN_EASY() {
    return EveryFixedStep([this](Batteries) {
        Flee();
        Press();
    });
}

Routine PlayerShipAI::RUN_MID() {
    return FleeTapping();
}

Routine PlayerShipAI::RUN_HARD() {
    return FleeTapping();
}

Routine PlayerShipAI::AVOID_EASY() {
    return EveryFixedStep([this](Batteries) { Press(); });
}

Routine PlayerShipAI::AVOID_MID() {
    return DashUnderFire();
}

Routine PlayerShipAI::AVOID_HARD() {
    return DashUnderFire();
}

// Back toward the centre by the way round the land, not straight at it: a ship that strayed behind an island would
// otherwise run aground on it at every step and never come back into the battle.
Routine PlayerShipAI::RETURN_TO_BATTLE() {
    return EveryFixedStep([this](Batteries) {
        Steer(m_AIShip->m_LookingVector, WayTo(kZero));
        Tap();
    });
}

// The mid and hard grades of the defend, run and avoid states steer alike.
Routine PlayerShipAI::DefendAndDashUnderFire() {
    return EveryFixedStep([this](Batteries batteries) {
        AimAtPlayer(batteries);
        if (IsUnderFire()) Tap();
    });
}

Routine PlayerShipAI::FleeTapping() {
    return EveryFixedStep([this](Batteries) {
        Flee();
        Tap();
    });
}

Routine PlayerShipAI::DashUnderFire() {
    return EveryFixedStep([this](Batteries) {
        if (IsUnderFire()) Tap();
    });
}

bool PlayerShipAI::Attack(float rangeShare, Batteries batteries) {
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

void PlayerShipAI::AimAtPlayer(Batteries batteries) {
    AimAt(m_PlayerShip->Position() - m_AIShip->Position(), batteries);
}

void PlayerShipAI::AimAt(Vec3 direction, Batteries batteries) {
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
    m_AIShip->RowBothOars(Managers::GameBalanceData()->GamePlayRowPressAmount(), RowInput::Press);
}

// It taps with a whole second's worth of pressing, which is far more than a player's tap.
void PlayerShipAI::Tap() {
    m_AIShip->RowBothOars(Managers::GameBalanceData()->GamePlayRowPressAmount(), RowInput::Tap);
}

}  // namespace corvallen
