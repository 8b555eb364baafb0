#include "server/nicknames.h"

#include <algorithm>

#include <strings.h>

namespace corvallen::server {
namespace {

constexpr int kShortestNickname = 2;
constexpr int kLongestNickname = 10;

enum Status { kNotAllowed = -1, kClaimed = 0, kTaken = 1 };

/// The game counts a nickname in 16-bit units: one for a character, two for one of four UTF-8 bytes.
int LengthOf(const std::string& nickname) {
    int units = 0;
    for (const unsigned char byte : nickname) {
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

/// Square brackets are colour tags in the game's labels.
bool BreaksLabels(unsigned char byte) {
    return byte < ' ' || byte == 0x7F || byte == '[' || byte == ']';
}

bool IsAllowed(const std::string& nickname, const Seed& seed) {
    const int length = LengthOf(nickname);
    if (length < kShortestNickname || length > kLongestNickname) return false;
    if (nickname.front() == ' ' || nickname.back() == ' ' || std::ranges::any_of(nickname, BreaksLabels)) return false;
    return std::ranges::none_of(seed.reserved_nicknames, [&](const std::string& reserved) {
        return strcasecmp(reserved.c_str(), nickname.c_str()) == 0;
    });
}

Reply Answer(Status status, const char* error) {
    return {Dump({{"status", status}, {"error_msg", error}})};
}

}  // namespace

Reply CheckNickname(Call& call) {
    const std::string nickname = TextOf(call.request.body, "nickname");
    const std::string rankingKey = Fingerprint(RequireText(call.request.body, "user_id"));
    if (!IsAllowed(nickname, call.seed)) return Answer(kNotAllowed, "NICKNAME_NOT_ALLOWED");
    const bool claimed = call.db.Run("UPDATE OR IGNORE players SET nickname = ?, ranking_key = ? WHERE id = ?",
                                     nickname, rankingKey, call.player);
    return claimed ? Answer(kClaimed, "") : Answer(kTaken, "NICKNAME_TAKEN");
}

void AdoptNickname(Call& call, const std::string& nickname) {
    if (!IsAllowed(nickname, call.seed)) return;
    call.db.Run("UPDATE OR IGNORE players SET nickname = ? WHERE id = ? AND nickname IS NULL", nickname, call.player);
}

}  // namespace corvallen::server
