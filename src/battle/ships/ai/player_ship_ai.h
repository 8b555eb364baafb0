#pragma once

#include <functional>
#include <span>
#include <vector>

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
    /// The player's flagship, and the one that this AI steers.
    PlayerShip* m_PlayerShip = nullptr;
    PlayerShip* m_AIShip = nullptr;
    /// Seconds since the last decision, and between two decisions.
    float m_StateCheckTimer = 0;
    float m_StateCheckTime = 1;

    virtual void Init(PlayerShip& aiShip, PlayerShip& playerShip);
    virtual void Process(float dt);
    virtual void CheckState() { ChangeState(Decide()); }

    // The state routines, one for each state and started under its name. Each takes its first step at once, then one
    // after every fixed step, until the next decision stops it.
    virtual Routine ATTACK_EASY();
    virtual Routine ATTACK_MID();
    virtual Routine ATTACK_HARD();
    virtual Routine DEFEND_EASY();
    virtual Routine DEFEND_MID();
    virtual Routine DEFEND_HARD();
    virtual Routine RUN_EASY();
    virtual Routine RUN_MID();
    virtual Routine RUN_HARD();
    virtual Routine AVOID_EASY();
    virtual Routine AVOID_MID();
    virtual Routine AVOID_HARD();
    virtual Routine RETURN_TO_BATTLE();

    void ProcessStateCheckEvent(float dt) { Process(dt); }
    /// Stops every routine of the AI and starts the one named after the state.
    void ChangeState(PlayerShipAIState state);

private:
    using Batteries = std::span<const Vec3>;

    PlayerShipAIState Decide() const;
    /// Runs the step now and then after every fixed step, with the attack directions as the routine found them.
    Routine EveryFixedStep(std::function<void(Batteries)> step);
    Routine DefendAndDashUnderFire();
    Routine FleeTapping();
    Routine DashUnderFire();

    /// Closes in to that share of the guns' range and aims there; true while it is still closing in.
    bool Attack(float rangeShare, Batteries batteries);
    void Flee();
    void AimAtPlayer(Batteries batteries);
    void AimAt(Vec3 direction, Batteries batteries);
    void Steer(Vec3 from, Vec3 to);
    Vec3 WayTo(Vec3 goal) const;
    bool IsUnderFire() const;
    void Press();
    void Tap();
};

/// The same AI under another name; nothing makes one.
class PlayerShipAINormal : public PlayerShipAI {};

}  // namespace corvallen
