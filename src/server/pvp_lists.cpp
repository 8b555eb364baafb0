/*
 * Builds the lists of players that the client shows: opponents, friends, search results and
 * rankings. Each handler runs a query over `players`, and PlayerEntry turns a row into the JSON
 * entry, mostly by way of PlayerList. A row in `friends` runs one way, from the player who added
 * to the one who was added, and its `announced` mark belongs to the one who was added. MyInfo and
 * NamedPlayer also serve the battle handlers.
 */
#include <algorithm>

#include "server/pvp.h"

namespace corvallen::server {
namespace {

constexpr std::size_t kRecommended = 3;
/// The recommended opponents are drawn from this many of the nearest, so that the list varies.
constexpr int kCandidates = 6;
constexpr int kMaxSearchResults = 50;
constexpr int kTopRanks = 100;

Json PlayerList(const Call& call, Rows rows) {
    Json list = Json::array();
    while (rows.Next()) list.push_back(PlayerEntry(call, rows));
    return list;
}

// Fills `opponents` up to kRecommended and never beyond, so a second call only adds what the first
// left open. Equal distances are ordered by id, which keeps the candidates the same for the same
// data.
void AddOpponents(Call& call, bool rivals, int stage, Json& opponents) {
    Json candidates = PlayerList(call, call.db.Query(R"(
        SELECT * FROM players WHERE is_rival = ? AND id <> ? AND nickname NOT NULL AND repaired_at <= ?
        ORDER BY abs(stage - ?), id LIMIT ?)",
                                                     rivals, call.player, call.now, stage, kCandidates));
    while (opponents.size() < kRecommended && !candidates.empty()) {
        // Drawn without putting back: the erase below removes the emptied slot, so nobody is
        // picked twice and no moved-out entry stays in the list.
        const std::size_t drawn = call.random() % candidates.size();
        opponents.push_back(std::move(candidates[drawn]));
        candidates.erase(drawn);
    }
}

Json RewardNotice(const Call& call) {
    Json tiers = Json::array();
    for (const RewardTier& tier : call.seed.pvp.tiers) {
        tiers.push_back({{"image_index", tier.image_index},
                         {"win_count", tier.wins},
                         {"color_code", tier.color},
                         {"reward_string", tier.description.In(call.request.language)}});
    }
    return tiers;
}

Reply RankList(Call& call, bool everyone) {
    // Places are numbered before the outer filter, so the sender's place is the true one even
    // outside the top. A sender at place 250 comes as row 101, with `rank` 250. The sender is
    // ranked even without a nickname or among friends only. Equal wins go to fewer losses, then to
    // the lower id, so no two players share a place.
    Rows rows = call.db.Query(R"(
        SELECT * FROM (
            SELECT *, row_number() OVER (ORDER BY wins DESC, losses, id) AS place FROM players
            WHERE id = ?1 OR (nickname NOT NULL AND (?2 OR id IN (SELECT friend FROM friends WHERE player = ?1))))
        WHERE place <= ?3 OR id = ?1 ORDER BY place)",
                              call.player, everyone, kTopRanks);
    Json mine;
    Json top = Json::array();
    while (rows.Next()) {
        Json entry = PlayerEntry(call, rows);
        entry["rank"] = rows.Int("place");
        // Copied first, because the next line may move the entry away. A sender within the top
        // appears in both parts.
        if (rows.Int("id") == call.player) mine = entry;
        if (rows.Int("place") <= kTopRanks) top.push_back(std::move(entry));
    }
    mine["loss_count"] = mine["lose_count"];
    return {Dump({{"MyRank", mine}, {"TopRank", top}, {"RewardNotice", RewardNotice(call)}})};
}

}  // namespace

// `fleetColumn` lets the battle lists show the fleet recorded with the battle instead of the
// present one. The column must hold valid JSON, or the parse throws. With a base of 100, 20 per
// stage and stage 5, the reward is 200. A `repaired_at` of 1060 at time 1000 gives 60 seconds, and
// a past one gives 0.
Json PlayerEntry(const Call& call, const Rows& row, std::string_view fleetColumn) {
    const PvpRules& rules = call.seed.pvp;
    return {{"pvp_user_index", row.Int("id")},
            {"nickname", row.Text("nickname")},
            {"country", row.Text("country")},
            {"battle_count", row.Int("wins") + row.Int("losses")},
            {"win_count", row.Int("wins")},
            {"lose_count", row.Int("losses")},
            {"armed_data", Json::parse(row.Text(fleetColumn))},
            {"winning_reward", rules.reward_base + rules.reward_per_stage * row.Int("stage")},
            {"sec_under_repair", std::max<std::int64_t>(0, row.Int("repaired_at") - call.now)}};
}

Json MyInfo(Call& call) {
    // Read afresh on each call, so it includes a battle booked just before. `at` throws if the
    // sender has no row.
    Json info = PlayerList(call, call.db.Query("SELECT * FROM players WHERE id = ?", call.player)).at(0);
    // The client reads one spelling in lists and the other in its own record.
    info["loss_count"] = info["lose_count"];
    return info;
}

PlayerId NamedPlayer(Call& call) {
    const PlayerId other = RequireInt(call.request.body, "UserIndex");
    // A player without a nickname is refused like an unknown one, while rivals pass because they
    // have one.
    if (other == call.player || !call.db.Exists("SELECT 1 FROM players WHERE id = ? AND nickname NOT NULL", other)) {
        throw Refusal("NO_SUCH_PLAYER");
    }
    return other;
}

Reply RecommendList(Call& call) {
    const int stage = RequireInt(call.request.body, "MaxStage");
    Json opponents = Json::array();
    // The order gives real players priority: two of them leave one place for a rival, and three
    // leave none.
    AddOpponents(call, /*rivals=*/false, stage, opponents);
    AddOpponents(call, /*rivals=*/true, stage, opponents);
    return {Dump({{"Recommend", opponents}, {"MyInfo", MyInfo(call)}})};
}

Reply FriendsList(Call& call) {
    Rows rows = call.db.Query(
        "SELECT players.* FROM friends JOIN players ON id = friend WHERE player = ? ORDER BY nickname", call.player);
    return {Dump({{"FriendsList", PlayerList(call, std::move(rows))}})};
}

Reply SearchFriends(Call& call) {
    // `instr` gives the position of the match, counted from 1, so a hit anywhere is true, and % or
    // _ have no special meaning as they would with LIKE. Shorter names come first, which puts a
    // full match ahead of longer ones.
    Rows rows = call.db.Query(R"(SELECT * FROM players WHERE id <> ? AND instr(lower(nickname), lower(?))
                                 ORDER BY length(nickname), nickname LIMIT ?)",
                              call.player, RequireText(call.request.body, "SearchNick"), kMaxSearchResults);
    return {Dump({{"SearchList", PlayerList(call, std::move(rows))}})};
}

Reply AddFriends(Call& call) {
    const PlayerId other = NamedPlayer(call);
    call.db.Run("INSERT OR IGNORE INTO friends (player, friend) VALUES (?, ?)", call.player, other);
    // The sender needs no more telling that the other has added them.
    call.db.Run("UPDATE friends SET announced = TRUE WHERE player = ? AND friend = ?", other, call.player);
    return {"{}"};
}

Reply RemoveFriends(Call& call) {
    // Needs no NamedPlayer: an index that is not a friend deletes nothing and gets the same
    // answer.
    call.db.Run("DELETE FROM friends WHERE player = ? AND friend = ?", call.player,
                RequireInt(call.request.body, "UserIndex"));
    return {"{}"};
}

Reply PopupFriendAdd(Call& call) {
    const Json list = PlayerList(call, call.db.Query(R"(
        SELECT players.* FROM friends JOIN players ON id = player
        WHERE friend = ?1 AND NOT announced AND nickname NOT NULL
            AND id NOT IN (SELECT friend FROM friends WHERE player = ?1)
        ORDER BY id)",
                                                     call.player));
    // Must follow the query, which reads the same mark; the other way round the list would be
    // empty.
    call.db.Run("UPDATE friends SET announced = TRUE WHERE friend = ? AND NOT announced", call.player);
    return {Dump({{"PopUpList", list}})};
}

Reply RankListAll(Call& call) {
    return RankList(call, /*everyone=*/true);
}

Reply RankListFriends(Call& call) {
    return RankList(call, /*everyone=*/false);
}

}  // namespace corvallen::server
