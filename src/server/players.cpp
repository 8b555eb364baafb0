/*
 * Finds and enrols players and keeps their save documents, one current and one previous for each
 * player. A sender is looked up by the fingerprint of the device id, and an unknown one is
 * enrolled with the seed's document and gifts. WriteDocument moves the current save to
 * `previous_saves` before it overwrites it, and LoadDocument falls back on that copy when the
 * current text is no longer valid JSON. Rivals are rows of the same `players` table, written from
 * the seed.
 */
#include "server/players.h"

#include <fmt/format.h>

#include "server/inbox.h"
#include "server/nicknames.h"
#include "server/save_document.h"

namespace corvallen::server {
namespace {

/// Four times the size of a document with everything unlocked, about 7.5 KB. Encoded as the game encodes it, it fits
/// in the largest form.
constexpr std::size_t kMaxDocumentBytes = 32 << 10;

PlayerId Enrol(Call& call) {
    call.db.Run("INSERT INTO players (device_key) VALUES (?)", Fingerprint(call.request.deviceId));
    // Must be set before the next two steps, because WriteDocument and SendGift write to the rows
    // of `call.player`.
    call.player = FindPlayer(call.db, call.request.deviceId).value();
    WriteDocument(call, call.seed.new_player, Dump(call.seed.new_player));
    for (const Gift& gift : call.seed.welcome_gifts) SendGift(call, gift);
    return call.player;
}

void EnrolRival(Database& db, const Rival& rival) {
    // No fingerprint looks like this, so nobody can log in as a rival.
    const std::string key = "rival:" + rival.nickname;
    // When another player holds the nickname, the rival is left out of both tables and an existing
    // row of it is not updated.
    if (db.Exists("SELECT 1 FROM players WHERE nickname = ? AND device_key <> ?", rival.nickname, key)) return;
    // The key is made from the nickname, so the same rival meets its own row again and only its
    // figures change. The ranking key is the same text, which ties the row in `scores` to it.
    db.Run(R"(INSERT INTO players (device_key, ranking_key, is_rival, nickname, country, stage, fleet, wins, losses)
              VALUES (?1, ?1, TRUE, ?2, ?3, ?4, ?5, ?6, ?7)
              ON CONFLICT (device_key) DO UPDATE SET country = ?3, stage = ?4, fleet = ?5, wins = ?6, losses = ?7)",
           key, rival.nickname, rival.country, rival.stage, ArmedData(rival.fleet), rival.wins, rival.losses);
    db.Run(R"(INSERT INTO scores (ranking_key, nickname, score, stage, character) VALUES (?1, ?2, ?3, ?4, ?5)
              ON CONFLICT (ranking_key) DO UPDATE SET score = ?3, stage = ?4, character = ?5)",
           key, rival.nickname, rival.score, rival.stage, std::to_string(rival.fleet.character));
}

/// Puts the previous save back in place of a damaged one, so that its number is the one that the next save must
/// rise above.
std::string RestorePreviousSave(Database& db, PlayerId player) {
    std::int64_t sequence = 0;
    std::string document;
    if (Rows rows = db.Query("SELECT sequence, document FROM previous_saves WHERE player = ?", player); rows.Next()) {
        sequence = rows.Int("sequence");
        document = rows.Text("document");
    }
    // Empty text is not valid JSON, so a player without a previous save ends here as well.
    if (!Json::accept(document)) {
        throw std::runtime_error(
            fmt::format("the save of player {} in {} is damaged, and no good one came before it", player, db.File()));
    }
    // Number and text go back together. If save 12 is damaged and 11 came before it, the row holds
    // 11 again.
    db.Run("UPDATE saves SET sequence = ?, document = ? WHERE player = ?", sequence, document, player);
    fmt::print(stderr, "server: the save of player {} in {} is damaged; it is back at its previous one, number {}\n",
               player, db.File(), sequence);
    return document;
}

}  // namespace

std::optional<PlayerId> FindPlayer(Database& db, const std::string& deviceId) {
    Rows rows = db.Query("SELECT id FROM players WHERE device_key = ?", Fingerprint(deviceId));
    if (!rows.Next()) return std::nullopt;
    return rows.Int("id");
}

PlayerId FindOrEnrolPlayer(Call& call) {
    const std::optional<PlayerId> known = FindPlayer(call.db, call.request.deviceId);
    const PlayerId player = known ? *known : Enrol(call);
    // Writes only when the country has changed, and an empty one does not erase what is stored.
    // `call.player` is not used here, since only Enrol sets it in this function.
    call.db.Run("UPDATE players SET country = ?1 WHERE id = ?2 AND ?1 NOT IN ('', country)", call.request.country,
                player);
    return player;
}

void EnrolRivals(Database& db, const Seed& seed) {
    for (const Rival& rival : seed.rivals) EnrolRival(db, rival);
}

// Returns empty text for a player without a save. Reading can also write, since a damaged save is
// replaced on the way, and it throws when no good copy is left.
std::string LoadDocument(Database& db, PlayerId player) {
    std::string document;
    if (Rows rows = db.Query("SELECT document FROM saves WHERE player = ?", player); rows.Next()) {
        document = rows.Text("document");
    } else {
        return "";
    }
    if (Json::accept(document)) return document;
    return RestorePreviousSave(db, player);
}

int StoredSequence(Call& call) {
    Rows rows = call.db.Query("SELECT sequence FROM saves WHERE player = ?", call.player);
    // The result is not checked, so the sender must already have a save; Enrol writes the first
    // one.
    rows.Next();
    return static_cast<int>(rows.Int("sequence"));
}

void WriteDocument(Call& call, const Json& document, const std::string& text) {
    // Checked before the first statement, so a refused document changes no row. The limit is 32768
    // bytes, and a text of exactly that size passes.
    if (text.size() > kMaxDocumentBytes) throw Refusal("DOCUMENT_TOO_LARGE");
    // Runs before the overwrite below: with save 7 stored and 8 coming in, 7 moves here. A damaged
    // current save is passed over, so it cannot push out the last good copy. On a first save there
    // is nothing to select.
    call.db.Run(R"(INSERT INTO previous_saves (player, sequence, document)
                   SELECT player, sequence, document FROM saves WHERE player = ?1 AND json_valid(document)
                   ON CONFLICT (player) DO UPDATE SET sequence = excluded.sequence, document = excluded.document)",
                call.player);
    call.db.Run(R"(INSERT INTO saves (player, sequence, document) VALUES (?1, ?2, ?3)
                   ON CONFLICT (player) DO UPDATE SET sequence = ?2, document = ?3)",
                call.player, IntOr(document, "UpdateSequence", 0), text);
    // Copies of the stage and fleet, kept in `players` so that lists and battles can use them
    // without reading the document.
    call.db.Run("UPDATE players SET stage = ?, fleet = ? WHERE id = ?", StageOf(document, call.seed.limits),
                ArmedData(FleetOf(document, call.seed.limits)), call.player);
    AdoptNickname(call, TextOf(document, "UserNickName"));
}

}  // namespace corvallen::server
