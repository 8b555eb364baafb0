#include "server/nicknames.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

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

/// The code points of UTF-8 text, which the JSON parser has already checked.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80 && !points.empty()) {
            points.back() = points.back() << 6 | (byte & 0x3F);
        } else {
            points.push_back(byte < 0x80 ? byte : byte & (byte >= 0xF0 ? 0x07 : byte >= 0xE0 ? 0x0F : 0x1F));
        }
    }
    return points;
}

/// Square brackets are colour tags in the game's labels. Controls and the marks that set or override the direction
/// of text would let a name look like another player's, or spill into the text around it.
bool BreaksLabels(char32_t point) {
    constexpr std::pair<char32_t, char32_t> kRefused[] = {
        {0x00, 0x1F},     {0x7F, 0x9F},     {'[', '['},       {']', ']'},       {0x061C, 0x061C},
        {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF},
    };
    return std::ranges::any_of(kRefused,
                               [point](const auto& range) { return point >= range.first && point <= range.second; });
}

bool IsAllowed(const std::string& nickname, const Seed& seed) {
    const int length = LengthOf(nickname);
    if (length < kShortestNickname || length > kLongestNickname) return false;
    if (nickname.front() == ' ' || nickname.back() == ' ' || std::ranges::any_of(CodePoints(nickname), BreaksLabels))
        return false;
    return std::ranges::none_of(seed.reserved_nicknames, [&](const std::string& reserved) {
        return strcasecmp(reserved.c_str(), nickname.c_str()) == 0;
    });
}

/// The player keeps one row in the world ranking, under the key that it was last tied to.
void MoveRankingRow(Call& call, const std::string& from, const std::string& to) {
    call.db.Run("DELETE FROM scores WHERE ranking_key = ?", to);
    call.db.Run("UPDATE scores SET ranking_key = ? WHERE ranking_key = ?", to, from);
}

Reply Answer(Status status, const char* error) {
    return {Dump({{"status", status}, {"error_msg", error}})};
}

}  // namespace

Reply CheckNickname(Call& call) {
    const std::string nickname = TextOf(call.request.body, "nickname");
    const std::string rankingKey = Fingerprint(RequireText(call.request.body, "user_id"));
    if (!IsAllowed(nickname, call.seed)) return Answer(kNotAllowed, "NICKNAME_NOT_ALLOWED");
    std::string previousKey;
    if (Rows rows = call.db.Query("SELECT ranking_key FROM players WHERE id = ?", call.player); rows.Next()) {
        previousKey = rows.Text("ranking_key");
    }
    // Neither the nickname nor the ranking key may be another player's.
    const bool claimed = call.db.Run("UPDATE OR IGNORE players SET nickname = ?, ranking_key = ? WHERE id = ?",
                                     nickname, rankingKey, call.player);
    if (!claimed) return Answer(kTaken, "NICKNAME_TAKEN");
    if (previousKey != rankingKey) MoveRankingRow(call, previousKey, rankingKey);
    return Answer(kClaimed, "");
}

void AdoptNickname(Call& call, const std::string& nickname) {
    if (!IsAllowed(nickname, call.seed)) return;
    call.db.Run("UPDATE OR IGNORE players SET nickname = ? WHERE id = ? AND nickname IS NULL", nickname, call.player);
}

}  // namespace corvallen::server
