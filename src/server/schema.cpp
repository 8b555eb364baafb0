/*
 * Brings the database to the layout that the server's queries expect, whether the file is new or
 * already holds data. `CreateSchema` first makes the tables and indexes that are absent, then
 * `Upgrade` adds what an existing table may lack and cleans rows that would break the rules of the
 * ranking. Both run each time a router is constructed, so each statement must be harmless when
 * repeated.
 */
#include "server/schema.h"

#include "server/database.h"

namespace corvallen::server {

namespace {

/// Brings a file that an earlier server wrote up to the tables above.
void Upgrade(Database& db) {
    // SQLite has no "IF NOT EXISTS" for adding a column, and adding one twice is an error, so the
    // column is looked up first. Rows that exist already get NULL in it.
    if (!db.Exists("SELECT 1 FROM pragma_table_info('battles') WHERE name = 'request_check'")) {
        db.RunScript("ALTER TABLE battles ADD COLUMN request_check TEXT");
    }
    // The order matters. Shared keys are cleared first, because the unique index cannot be built
    // over duplicates: keys A, A, B become NULL, NULL, B. SQLite lets a unique index hold many
    // NULLs, so players without a key do not collide. Scores are removed last, when the cleared
    // keys no longer protect their rows. That subquery must leave out NULL keys: with a NULL in
    // the list, NOT IN is never true, and nothing would be deleted.
    db.RunScript(R"sql(
        -- A key that two players hold belongs to neither, and a ranking row to nobody shows nobody's name.
        UPDATE players SET ranking_key = NULL WHERE ranking_key IN
            (SELECT ranking_key FROM players WHERE ranking_key IS NOT NULL GROUP BY ranking_key HAVING count(*) > 1);
        CREATE UNIQUE INDEX IF NOT EXISTS players_by_ranking_key ON players (ranking_key);
        CREATE INDEX IF NOT EXISTS battles_by_check ON battles (attacker, request_check);
        DELETE FROM scores WHERE ranking_key NOT IN
            (SELECT ranking_key FROM players WHERE ranking_key IS NOT NULL AND nickname IS NOT NULL);
    )sql");
}

}  // namespace

// An existing table is left as it is, even if its columns differ from those listed here. A new
// column therefore has to be added in two places: in the table below for new files, and in
// `Upgrade` for files that have the table already.
void CreateSchema(Database& db) {
    // NOCASE makes the nicknames "Ace" and "ace" collide, though it folds ASCII letters only;
    // players without a nickname may be many. The day columns start at -1, so that day 0 still
    // counts as a new day. SQLite carries out the ON DELETE clauses only on connections that have
    // foreign keys switched on. A score is tied to its player by the ranking key alone, so no
    // cascade reaches it. The index by place puts the lower id first among equal scores.
    db.RunScript(R"sql(
        -- Real players and seeded rivals. Ids are public and never used twice; keys are fingerprints.
        CREATE TABLE IF NOT EXISTS players (
            id             INTEGER PRIMARY KEY AUTOINCREMENT,
            device_key     TEXT NOT NULL UNIQUE,
            ranking_key    TEXT,
            is_rival       INTEGER NOT NULL DEFAULT 0,
            nickname       TEXT UNIQUE COLLATE NOCASE,
            country        TEXT NOT NULL DEFAULT '',
            stage          INTEGER NOT NULL DEFAULT 1,
            fleet          TEXT NOT NULL DEFAULT '{}',
            wins           INTEGER NOT NULL DEFAULT 0,
            losses         INTEGER NOT NULL DEFAULT 0,
            repaired_at    INTEGER NOT NULL DEFAULT 0,
            days_attended  INTEGER NOT NULL DEFAULT 0,
            attended_day   INTEGER NOT NULL DEFAULT -1,
            offered_day    INTEGER NOT NULL DEFAULT -1
        );
        CREATE TABLE IF NOT EXISTS saves (
            player         INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
            sequence       INTEGER NOT NULL,
            document       TEXT NOT NULL
        );
        -- The save before the current one, kept while it still parsed, for when the current one is found damaged.
        CREATE TABLE IF NOT EXISTS previous_saves (
            player         INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
            sequence       INTEGER NOT NULL,
            document       TEXT NOT NULL
        );
        CREATE TABLE IF NOT EXISTS messages (
            id             INTEGER PRIMARY KEY AUTOINCREMENT,
            player         INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
            title_kr       TEXT NOT NULL,
            title_eng      TEXT NOT NULL,
            item_code      INTEGER NOT NULL,
            item_count     INTEGER NOT NULL,
            listed         INTEGER NOT NULL DEFAULT 0,
            opened         INTEGER NOT NULL DEFAULT 0
        );
        CREATE INDEX IF NOT EXISTS messages_by_player ON messages (player);

        -- One way: `player` has added `friend`. `announced` is set once the friend has been told.
        CREATE TABLE IF NOT EXISTS friends (
            player         INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
            friend         INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
            announced      INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (player, friend)
        );
        CREATE INDEX IF NOT EXISTS friends_by_friend ON friends (friend);

        -- `announced` is set once the defender has been told.
        CREATE TABLE IF NOT EXISTS battles (
            id             INTEGER PRIMARY KEY,
            attacker       INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
            defender       INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
            attacker_fleet TEXT NOT NULL,
            defender_fleet TEXT NOT NULL,
            attacker_won   INTEGER NOT NULL,
            fought_at      INTEGER NOT NULL,
            save_sequence  INTEGER NOT NULL,
            announced      INTEGER NOT NULL DEFAULT 0,
            request_check  TEXT
        );
        CREATE INDEX IF NOT EXISTS battles_by_attacker ON battles (attacker);
        CREATE INDEX IF NOT EXISTS battles_by_defender ON battles (defender);

        -- The world ranking knows its users by an id of its own, which the nickname check ties to a player: one row
        -- for each player that holds a key and a nickname, shown under that player's nickname.
        CREATE TABLE IF NOT EXISTS scores (
            id             INTEGER PRIMARY KEY,
            ranking_key    TEXT NOT NULL UNIQUE,
            nickname       TEXT NOT NULL,
            score          INTEGER NOT NULL,
            stage          INTEGER NOT NULL,
            character      TEXT NOT NULL
        );
        CREATE INDEX IF NOT EXISTS scores_by_place ON scores (score DESC, id);

        -- A receipt outlives its player, so that nobody can use it again.
        CREATE TABLE IF NOT EXISTS receipts (
            order_key      TEXT PRIMARY KEY,
            player         INTEGER REFERENCES players ON DELETE SET NULL,
            product        TEXT NOT NULL,
            received_at    INTEGER NOT NULL
        );
        CREATE INDEX IF NOT EXISTS receipts_by_player ON receipts (player);

        CREATE TABLE IF NOT EXISTS banner_claims (
            player         INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
            event          INTEGER NOT NULL,
            PRIMARY KEY (player, event)
        );
        CREATE TABLE IF NOT EXISTS uploaded_balances (
            language       TEXT PRIMARY KEY,
            document       TEXT NOT NULL
        );
        CREATE TABLE IF NOT EXISTS push_refusals (
            device_key     TEXT PRIMARY KEY
        );
    )sql");
    // Comes last because it alters `battles` and reads `players` and `scores`, which must exist by
    // then. On a new file it finds the column present and no rows to clean.
    Upgrade(db);
}

}  // namespace corvallen::server
