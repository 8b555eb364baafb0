#pragma once

#include "server/call.h"

namespace corvallen::server {

// The client grants an opened gift itself and then saves. So a gift is only hidden when it is opened: the next save
// ends it, and a login before that brings it back, since the document then read does not hold it. A client that
// has missed the answer to an open reads the document for the same effect.

Reply GetMessageList(Call& call);
Reply OpenMessage(Call& call);

/// Opens the gifts that have been listed. One that came later stays, because the client would not grant it.
Reply OpenAllMessage(Call& call);

void SendGift(Call& call, const Gift& gift);
void DropOpenedGifts(Call& call);
void RestoreUnsavedGifts(Call& call);

/// "MessageCount", and "MessageNewCount" for the messages that have not been listed yet.
Json MessageCounts(Call& call);

}  // namespace corvallen::server
