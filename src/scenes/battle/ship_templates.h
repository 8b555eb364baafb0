#pragma once

#include <map>

#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"

namespace corvallen {

class GamePathManager2;

std::map<GamePlayerShipType, Template<PlayerShip>> FlagshipTemplates();
std::map<GamePlayerSubShipType, Template<PlayerSubShip>> EscortTemplates();

/// The way finder of the PVP opponent, on a new child of the parent.
GamePathManager2& BuildPathManager(Node& parent);

}  // namespace corvallen
