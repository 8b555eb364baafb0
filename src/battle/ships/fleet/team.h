#pragma once

namespace corvallen {

// The values of a `TeamIndex`.
inline constexpr int kTeamEnemy = 0;
inline constexpr int kTeamPlayer = 1;
inline constexpr int kTeamOpponent = 2;

}  // namespace corvallen
