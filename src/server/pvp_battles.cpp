#include <algorithm>

#include "server/inbox.h"
#include "server/players.h"
#include "server/pvp.h"

namespace corvallen::server {
namespace {

constexpr int kHistoryLength = 50;

/// The signature of the request, which covers the moment in its head when the game wrote it.
const std::string& RequestCheck(const Call& call) {
    return Field(call.request.form, "check");
}

/// The client sends a result again when the answer got lost, written anew. Every battle begins with a save, so the
/// same result under the same sequence number is the same battle. A request that comes again as it was, signature and
/// all, is the same battle whenever it comes.
bool IsBooked(Call& call, PlayerId defender, bool won) {
    return call.db.Exists(R"(
        SELECT 1 FROM battles WHERE attacker = ?1 AND request_check = ?2
        UNION ALL
        SELECT 1 FROM battles WHERE attacker = ?1 AND defender = ?3 AND attacker_won = ?4 AND save_sequence = ?5)",
                          call.player, RequestCheck(call), defender, won, StoredSequence(call));
}

void MailTierReward(Call& call) {
    const int wins = MyInfo(call).at("win_count");
    for (const RewardTier& tier : call.seed.pvp.tiers) {
        if (tier.wins == wins) SendGift(call, tier.gift);
    }
}

void Book(Call& call, PlayerId defender, bool won) {
    call.db.Run(R"(
        INSERT INTO battles (attacker, defender, attacker_fleet, defender_fleet, attacker_won, fought_at, save_sequence,
                             request_check)
        SELECT a.id, d.id, a.fleet, d.fleet, ?, ?, ?, ? FROM players AS a, players AS d WHERE a.id = ? AND d.id = ?)",
                won, call.now, StoredSequence(call), RequestCheck(call), call.player, defender);
    call.db.Run("UPDATE players SET wins = wins + ?, losses = losses + ? WHERE id = ?", won, !won, call.player);
    if (!won) return;
    call.db.Run("UPDATE players SET repaired_at = ? WHERE id = ?", call.now + call.seed.pvp.repair_seconds, defender);
    MailTierReward(call);
}

/// The sender's latest attacks or defences, newest first, each with the other player and as the sender fared.
Json Battles(Call& call, bool attacks, int count) {
    Rows rows = attacks ? call.db.Query(R"(
                              SELECT players.*, defender_fleet AS fleet_used, attacker_won AS won, fought_at
                              FROM battles JOIN players ON players.id = defender
                              WHERE attacker = ? ORDER BY battles.id DESC LIMIT ?)",
                                        call.player, count)
                        : call.db.Query(R"(
                              SELECT players.*, attacker_fleet AS fleet_used, NOT attacker_won AS won, fought_at
                              FROM battles JOIN players ON players.id = attacker
                              WHERE defender = ? ORDER BY battles.id DESC LIMIT ?)",
                                        call.player, count);
    Json list = Json::array();
    while (rows.Next()) {
        Json entry = PlayerEntry(call, rows, "fleet_used");
        entry["psec"] = std::max<std::int64_t>(0, call.now - rows.Int("fought_at"));
        entry["Win"] = rows.Int("won") != 0;
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

Reply SaveBattleResult(Call& call) {
    const PlayerId defender = NamedPlayer(call);
    const bool won = RequireFlag(call.request.body, "Win");
    if (!IsBooked(call, defender, won)) Book(call, defender, won);
    return {Dump({{"MyInfo", MyInfo(call)}})};
}

Reply BattleHistory(Call& call) {
    const bool attacks = RequireText(call.request.body, "Mode") == "A";
    return {Dump({{"BattleList", Battles(call, attacks, kHistoryLength)}})};
}

Reply PopupHistory(Call& call) {
    const bool news =
        call.db.Run("UPDATE battles SET announced = TRUE WHERE defender = ? AND NOT announced", call.player);
    return {Dump({{"BattleLast", news ? Battles(call, /*attacks=*/false, 1) : Json::array()}})};
}

}  // namespace corvallen::server
