#pragma once

#include <string>

#include "server/call.h"

namespace corvallen::server {

/// The selected fleet of a save document. Its numbers are held within the limits, because another player's game
/// cannot set up a battle against a ship that does not exist.
Fleet FleetOf(const Json& document, const FleetLimits& limits);

/// The highest open stage of a save document.
int StageOf(const Json& document, const FleetLimits& limits);

/// A fleet as the "armed_data" of the PVP answers.
std::string ArmedData(const Fleet& fleet);

}  // namespace corvallen::server
