#pragma once

#include "server/call.h"

namespace corvallen::server {

/// Logs in: the save document, with the day's attendance reward and the inbox counts.
Reply ReadUserData(Call& call);

/// Accepts any sequence number above the stored one, since a save that failed on its way leaves a gap.
Reply SaveUserData(Call& call);

Reply DeleteUserData(Call& call);

/// A touch of the reward banner: answers the document that was sent, with the reward added when one is due.
Reply CheckAndUpdateUser(Call& call);

Reply GetPushOnOff(Call& call);
Reply SetPushOnOff(Call& call);

}  // namespace corvallen::server
