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

}  // namespace

Reply UpdateResult(Call& call) {
    const Json& body = call.request.body;
    const std::string key = RankingKey(call);
    const std::string nickname = ShortText(body, "nickname");
    if (call.db.Exists("SELECT 1 FROM players WHERE nickname = ? AND ranking_key <> ?", nickname, key)) {
        throw Refusal("NICKNAME_TAKEN");
    }
    // Clearing the last stage opens one beyond it, which the game cannot name.
    const int stage = std::min(RequireInt(body, "season_score"), call.seed.limits.stage);
    call.db.Run(R"(INSERT INTO scores (ranking_key, nickname, score, stage, character) VALUES (?1, ?2, ?3, ?4, ?5)
                   ON CONFLICT (ranking_key) DO UPDATE
                   SET nickname = ?2, score = max(score, ?3), stage = max(stage, ?4), character = ?5)",
                key, nickname, RequireInt(body, "score"), stage, ShortText(body, "public_data"));
    return {"{}"};
}

Reply GetRanking(Call& call) {
    Rows rows = call.db.Query(R"(
        SELECT ranked.*, ranked.ranking_key = ?1 AS is_mine, players.country
        FROM (SELECT *, row_number() OVER (ORDER BY score DESC, id) AS place FROM scores) AS ranked
        LEFT JOIN players ON players.nickname = ranked.nickname
        WHERE place <= ?2 OR is_mine ORDER BY place)",
                              RankingKey(call), kTopRanks);
    Json mine = Json::object();
    Json top = Json::array();
    while (rows.Next()) {
        // The client reads the country from "profile_image_url".
        const Json entry = {{"rank", rows.Int("place")},
                            {"user_id", rows.Text("id")},
                            {"nickname", rows.Text("nickname")},
                            {"best_score", rows.Int("score")},
                            {"stage", rows.Int("stage")},
                            {"public_data", rows.Text("character")},
                            {"profile_image_url", rows.Text("country")}};
        if (rows.Int("is_mine")) mine = entry;
        if (rows.Int("place") <= kTopRanks) top.push_back(entry);
    }
    return {Dump({{"my_rank", mine}, {"top_rank", top}})};
}

}  // namespace corvallen::server
