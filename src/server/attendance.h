#pragma once

#include "server/call.h"

namespace corvallen::server {

/// The "attend" object of a login: the week's rewards and today's place among them, or an empty "set_index" when
/// today's has been taken. Days change at midnight UTC, and a missed day does not restart the week.
Json OfferAttendance(Call& call);

/// Books the reward that was offered last, even when midnight has passed since.
void CompleteAttendance(Call& call);

}  // namespace corvallen::server
