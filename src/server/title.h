#pragma once

#include "server/call.h"

namespace corvallen::server {

// What the game asks for before it logs in.

Reply Discover(Call& call);
Reply GetConData(Call& call);
Reply PopupInfo(Call& call);

/// The balance document of the header's language: the uploaded one when there is one, else the built one.
Reply ReadBalanceData(Call& call);
Reply MakeBalanceData(Call& call);

}  // namespace corvallen::server
