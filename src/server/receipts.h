#pragma once

#include "server/call.h"

namespace corvallen::server {

/// Books a purchase. Its buyer may send a receipt again, as the store offers an unconfirmed purchase again; anyone else
/// is refused. There is no store to ask whether the receipt is genuine.
Reply SaveChargeData(Call& call);

bool HasPurchased(Call& call);

}  // namespace corvallen::server
