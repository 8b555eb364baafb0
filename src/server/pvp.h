#pragma once

#include "server/call.h"

namespace corvallen::server {

// Only players with a nickname are shown to others. Wins and losses count the battles that a player starts.

/// Three opponents near the sender's stage and not under repair: real players first, then rivals.
Reply RecommendList(Call& call);

Reply FriendsList(Call& call);
Reply SearchFriends(Call& call);
Reply AddFriends(Call& call);
Reply RemoveFriends(Call& call);

/// The players who have added the sender and have not been added back, each of them once.
Reply PopupFriendAdd(Call& call);

Reply RankListAll(Call& call);
Reply RankListFriends(Call& call);

/// Books a battle. A beaten defender goes under repair, and a win that reaches a reward tier mails its gift.
Reply SaveBattleResult(Call& call);

Reply BattleHistory(Call& call);

/// The latest attack on the sender since the last time this was asked.
Reply PopupHistory(Call& call);

/// The entry of a row of `players` in the answers' lists, with the fleet taken from the named column.
Json PlayerEntry(const Call& call, const Rows& row, std::string_view fleetColumn = "fleet");

/// The sender's own record.
Json MyInfo(Call& call);

/// The other player that the body's "UserIndex" names; refuses the sender's own and an unknown one.
PlayerId NamedPlayer(Call& call);

}  // namespace corvallen::server
