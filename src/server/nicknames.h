#pragma once

#include <string>

#include "server/call.h"

namespace corvallen::server {

/// Claims a nickname for the sender, who gives up the one before. Case does not make two nicknames differ.
Reply CheckNickname(Call& call);

/// Gives a sender who never claimed a nickname the one in their save document, when it is allowed and free.
void AdoptNickname(Call& call, const std::string& nickname);

}  // namespace corvallen::server
