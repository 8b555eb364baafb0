#pragma once

#include <string>
#include <string_view>

#include "battle/stage/game_stage_enemy_health_displayer.h"

namespace corvallen {

/// A child of a ship that goes with it but stays upright on the screen: the place for its bars and markers.
Node& AddUprightAnchor(Node& ship);

/// A bar that is hidden until its first value. `fill` is one of the `gauge_fill_` sprites.
GameStageEnemyHealthDisplayer& BuildGaugeBar(Node& anchor, std::string name, Vec2 position, std::string_view fill,
                                             float widthFactor = 1);

}  // namespace corvallen
