#pragma once

#include "battle/ships/flagship/player_ship.h"

namespace corvallen {

/// Twin bow guns.
struct PlayerShip_Panokseon final : PlayerShip {
    PlayerShip_Panokseon();
};

/// Twin guns on each beam.
struct PlayerShip_Panokseon2 final : PlayerShip {
    PlayerShip_Panokseon2();
};

/// A bow gun, and twin guns on each beam.
struct PlayerShip_Turtle1 final : PlayerShip {
    PlayerShip_Turtle1();
};

/// The turtle ship's guns, and mines for whoever follows it: the mine gauge fills as the main one, to twice its top.
class PlayerShip_Turtle2 final : public PlayerShip {
public:
    PlayerShip_Turtle2();

    float m_MineTimer = 0;

protected:
    int MuzzlesNeeded() const override;
    void ProcessAttack(float dt) override;
};

/// A wide spread from the bow, each ball at the full damage.
struct PlayerShip_Panokseon3 final : PlayerShip {
    PlayerShip_Panokseon3();
};

/// A bow gun, and showers of arrows from each beam, on a gauge that fills faster than the main one.
class PlayerShip_Panokseon4 final : public PlayerShip {
public:
    PlayerShip_Panokseon4();

    float m_ArrowTimer = 0;
    /// How much faster the arrow gauge fills than the main one.
    float m_ArrowMaxGaugeFactor = 5;
    /// The arrows' reach, as a share of the guns'.
    float m_ArrowDistanceFactor = 0.6f;

protected:
    int MuzzlesNeeded() const override;
    void ProcessAttack(float dt) override;
};

/// Twin bow guns, and armour against crashes.
class PlayerShip_Panokseon5 final : public PlayerShip {
public:
    PlayerShip_Panokseon5();

    /// A crash costs it only part of the damage.
    void DoDamage(float damage, int type) override;
};

/// Twin guns on each beam, mines astern and fire from the bow, each on a gauge of its own.
class PlayerShip_Turtle_Gold final : public PlayerShip {
public:
    PlayerShip_Turtle_Gold();

    float m_MineTimer = 0;
    float m_FireTimer = 0;

protected:
    int MuzzlesNeeded() const override;
    void ProcessAttack(float dt) override;
};

}  // namespace corvallen
