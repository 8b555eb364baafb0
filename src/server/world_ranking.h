#pragma once

#include "server/call.h"

namespace corvallen::server {

// The ranking by stage scores. Its requests carry no header, only a "user_id". The device id follows from that id, so
// it is stored as a fingerprint and other users are listed under a plain number.

/// Keeps the best score and stage seen so far. A nickname that another user has claimed is refused.
Reply UpdateResult(Call& call);
Reply GetRanking(Call& call);

}  // namespace corvallen::server
