#pragma once

#include <span>

#include "engine/scene/component.h"

namespace corvallen {

class PlayerShip;

// clang-format off
enum class PlayerShipAIState {
    ATTACK_EASY = 0, ATTACK_MID, ATTACK_HARD,
    DEFEND_EASY = 10, DEFEND_MID, DEFEND_HARD,
    RUN_EASY = 20, RUN_MID, RUN_HARD,
    AVOID_EASY = 30, AVOID_MID, AVOID_HARD,
    RETURN_TO_BATTLE = 41,
};
// clang-format on

/// Steers the PVP opponent's flagship, through the same two inputs that the player has. Once a second it decides on a
/// state; that state then sets the inputs after every fixed step. Add it to the ship's node, which must be active.
class PlayerShipAI : public Component {
public:
    /// How well it attacks, defends, runs and dodges in this battle: `Init` draws each.
    PlayerShipAIState ATTACKSTATE = PlayerShipAIState::ATTACK_EASY;
    PlayerShipAIState DEFENDSTATE = PlayerShipAIState::DEFEND_EASY;
    PlayerShipAIState RUNSTATE = PlayerShipAIState::RUN_EASY;
    PlayerShipAIState AVOIDSTATE = PlayerShipAIState::AVOID_EASY;
    const PlayerShipAIState RETURNTOBATTLESTATE = PlayerShipAIState::RETURN_TO_BATTLE;
    PlayerShipAIState m_CurState = PlayerShipAIState::ATTACK_EASY;
    /// Seconds between two decisions.
    float m_StateCheckTime = 1;

    void Init(PlayerShip& aiShip, PlayerShip& playerShip);
    void Process(float dt);
    void ProcessStateCheckEvent(float dt) { Process(dt); }
    void CheckState() { ChangeState(Decide()); }
    /// Takes the state's first step at once.
    void ChangeState(PlayerShipAIState state);

private:
    PlayerShipAIState Decide() const;
    Routine RunState();
    void Step(std::span<const Vec3> batteries);

    /// Closes in to that share of the guns' range and aims there; true while it is still closing in.
    bool Attack(float rangeShare, std::span<const Vec3> batteries);
    void Flee();
    void AimAt(Vec3 direction, std::span<const Vec3> batteries);
    void Steer(Vec3 from, Vec3 to);
    Vec3 WayTo(Vec3 goal) const;
    bool IsUnderFire() const;
    void Press();
    void Tap();

    PlayerShip* m_AIShip = nullptr;
    PlayerShip* m_PlayerShip = nullptr;
    float m_StateCheckTimer = 0;
};

/// The same AI under another name; nothing makes one.
class PlayerShipAINormal : public PlayerShipAI {};

}  // namespace corvallen
