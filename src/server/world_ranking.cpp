#include "server/world_ranking.h"

#include <algorithm>

namespace corvallen::server {
namespace {

/// With the player's own row this fills two of the popup's pages of 50.
constexpr int kTopRanks = 99;
constexpr std::size_t kMaxTextBytes = 64;

std::string RankingKey(const Call& call) {
    return Fingerprint(RequireText(call.request.body, "user_id"));
}

std::string ShortText(const Json& body, std::string_view key) {
    std::string text = TextOf(body, key);
    if (text.size() > kMaxTextBytes) throw Refusal(kMalformedRequest);
    return text;
}

/// The player that the nickname check tied to the key. Only that player posts under the key, and only under the
/// nickname that it holds, however it came by it.
std::string PostersNickname(Call& call, const std::string& key, const std::string& nickname) {
    Rows rows = call.db.Query(
        "SELECT nickname, nickname = ?2 AS own FROM players WHERE ranking_key = ?1 AND NOT is_rival", key, nickname);
    if (!rows.Next()) throw Refusal("NO_SUCH_PLAYER");
    if (!rows.Int("own")) throw Refusal("NICKNAME_TAKEN");
    return rows.Text("nickname");
}

Json Entry(const Rows& rows, std::int64_t place, const std::string& country) {
    // The client reads the country from "profile_image_url".
    return {{"rank", place},
            {"user_id", rows.Text("id")},
            {"nickname", rows.Text("holder")},
            {"best_score", rows.Int("score")},
            {"stage", rows.Int("stage")},
            {"public_data", rows.Text("character")},
            {"profile_image_url", country}};
}

/// The sender's own row, placed after every row with a better score and every earlier one with the same.
Json OwnEntry(Call& call, const std::string& key) {
    Rows rows = call.db.Query(R"(
        SELECT scores.id, score, scores.stage, character, players.nickname AS holder, players.country,
               1 + (SELECT count(*) FROM scores AS better WHERE better.score > scores.score)
                 + (SELECT count(*) FROM scores AS level WHERE level.score = scores.score AND level.id < scores.id)
                 AS place
        FROM scores JOIN players ON players.ranking_key = scores.ranking_key WHERE scores.ranking_key = ?)",
                              key);
    if (!rows.Next()) return Json::object();
    return Entry(rows, rows.Int("place"), rows.Text("country"));
}

/// Walks the index from the top and stops at the limit, so that the size of the table does not matter.
Json TopEntries(Call& call) {
    Rows rows = call.db.Query(R"(
        SELECT scores.id, score, scores.stage, character, players.nickname AS holder, players.country
        FROM scores CROSS JOIN players ON players.ranking_key = scores.ranking_key
        ORDER BY scores.score DESC, scores.id LIMIT ?)",
                              kTopRanks);
    Json top = Json::array();
    while (rows.Next()) top.push_back(Entry(rows, std::ssize(top) + 1, rows.Text("country")));
    return top;
}

}  // namespace

Reply UpdateResult(Call& call) {
    const Json& body = call.request.body;
    const std::string key = RankingKey(call);
    const std::string nickname = PostersNickname(call, key, ShortText(body, "nickname"));
    // Clearing the last stage opens one beyond it, which the game cannot name.
    const int stage = std::min(RequireInt(body, "season_score"), call.seed.limits.stage);
    call.db.Run(R"(INSERT INTO scores (ranking_key, nickname, score, stage, character) VALUES (?1, ?2, ?3, ?4, ?5)
                   ON CONFLICT (ranking_key) DO UPDATE
                   SET nickname = ?2, score = max(score, ?3), stage = max(stage, ?4), character = ?5)",
                key, nickname, RequireInt(body, "score"), stage, ShortText(body, "public_data"));
    return {"{}"};
}

Reply GetRanking(Call& call) {
    return {Dump({{"my_rank", OwnEntry(call, RankingKey(call))}, {"top_rank", TopEntries(call)}})};
}

}  // namespace corvallen::server
