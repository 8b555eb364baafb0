/*
 * Gives out a repeating series of daily rewards in two steps: a login marks the day as offered,
 * and completion counts it, so an offer left incomplete is made again.
 */
#include "server/attendance.h"

namespace corvallen::server {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

Json OfferAttendance(Call& call) {
    const std::int64_t today = call.now / kSecondsPerDay;
    // Tests and marks in one statement: no row comes back once today has been attended.
    Rows due =
        call.db.Query("UPDATE players SET offered_day = ?1 WHERE id = ?2 AND attended_day < ?1 RETURNING days_attended",
                      today, call.player);
    if (!due.Next()) return {{"set_index", ""}};

    Json items;
    for (const AttendanceReward& reward : call.seed.attendance) {
        items.push_back({{"item_code", std::to_string(reward.item_code)}, {"count", std::to_string(reward.count)}});
    }
    // The list must not be empty, since its size is the divisor. With 7 rewards, 9 days attended
    // give 2, the third reward.
    const std::int64_t day = due.Int("days_attended") % std::ssize(call.seed.attendance);
    return {{"set_index", "1"}, {"day", std::to_string(day)}, {"is_init", day == 0 ? "Y" : "N"}, {"items", items}};
}

void CompleteAttendance(Call& call) {
    call.db.Run(R"(UPDATE players SET attended_day = offered_day, days_attended = days_attended + 1
                   WHERE id = ? AND offered_day > attended_day)",
                call.player);
}

}  // namespace corvallen::server
