#pragma once

#include "scenes/lobby/lobby_layout.h"

namespace corvallen {

/// "PvpScreen", hidden.
void BuildPVPScreen(const LobbyLayout& lobby);
/// "WorldRankingPopup", hidden.
void BuildWorldRanking(const LobbyLayout& lobby);

}  // namespace corvallen
