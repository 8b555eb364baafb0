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

/// The turtle ship's guns, and mines for whoever follows it.
struct PlayerShip_Turtle2 final : PlayerShip {
    PlayerShip_Turtle2();
};

/// A wide spread from the bow, each ball at the full damage.
struct PlayerShip_Panokseon3 final : PlayerShip {
    PlayerShip_Panokseon3();
};

/// A bow gun, and showers of arrows from each beam.
struct PlayerShip_Panokseon4 final : PlayerShip {
    PlayerShip_Panokseon4();
};

/// Twin bow guns, and armour against crashes.
struct PlayerShip_Panokseon5 final : PlayerShip {
    PlayerShip_Panokseon5();
};

/// Twin guns on each beam, mines astern and fire from the bow.
struct PlayerShip_Turtle_Gold final : PlayerShip {
    PlayerShip_Turtle_Gold();
};

}  // namespace corvallen
