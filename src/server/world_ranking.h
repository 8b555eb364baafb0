#pragma once

#include "server/call.h"

namespace corvallen::server {

// The ranking by stage scores. Its requests carry no header, only a "user_id". The device id follows from that id, so
// it is stored as a fingerprint and other users are listed under a plain number. The nickname check ties the id to a
// player; a player has one row, and it is listed under the nickname that the player holds.

/// Keeps the best score and stage seen so far. Refuses an id that no nickname check has tied to a player, and a
/// nickname other than that player's own.
Reply UpdateResult(Call& call);

/// Only reads, so that it can run beside the writing requests.
Reply GetRanking(Call& call);

}  // namespace corvallen::server
