/*
 * Harms the server's SQLite file in several ways and checks how the server starts and answers
 * afterwards. Tests change the file only while the server is stopped, either as raw bytes or as
 * SQL through Tamper, and then start it again. StartError does the same for starts that should
 * fail. A full disk is imitated by a page limit that SQLite applies to each new connection.
 */
#include <filesystem>
#include <fstream>

#include <sqlite3.h>

#include "server/server_fixture.h"

namespace corvallen::server {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// The greatest number of pages of each connection that opens from now on, or 0 for no limit: a disk that fills up.
std::atomic<int> g_PageLimit = 0;

// SQLite calls this for each connection as it opens. The limit belongs to the connection and is
// not stored in the file, so a changed g_PageLimit counts only after a restart.
int LimitPages(sqlite3* connection, const char**, const sqlite3_api_routines*) {
    if (const int limit = g_PageLimit) {
        sqlite3_exec(connection, fmt::format("PRAGMA max_page_count = {}", limit).c_str(), nullptr, nullptr, nullptr);
    }
    return SQLITE_OK;
}

class DamageTest : public ServerTest {
protected:
    // SQLite takes the entry point as a plain function pointer, hence the cast. It stays
    // registered after the test, and registering it again has no effect, so the destructor only
    // has to lift the limit.
    DamageTest() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(LimitPages)); }
    ~DamageTest() override { g_PageLimit = 0; }

    fs::path DatabaseFile() const { return options.dataDir / "server.db"; }

    /// Runs SQL on the stopped server's file.
    void Tamper(const char* sql) {
        // The server must let go of the file before another connection changes it; the restart at
        // the end then meets the changed file.
        server.reset();
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
        sqlite3_close(connection);
        Restart();
    }

    /// The error of a start on the file as it is now, which must leave the file as it was.
    std::string StartError() {
        const std::optional<std::string> before = ReadFile(DatabaseFile());
        try {
            Restart();
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(ReadFile(DatabaseFile()), before);
            return error.what();
        }
        return "";
    }
};

TEST_F(DamageTest, AnEmptyOrDamagedFileIsRefusedAndKept) {
    // The letter changes with each save, from 'a' to 'a' + 19 = 't', so the check at the end can
    // tell that the last save is the one that came back.
    for (int saves = 0; saves < 20; ++saves) Save("ann", {{"Pad", std::string(2000, 'a' + saves)}});
    server.reset();
    const std::string good = ReadFile(DatabaseFile()).value();
    // A SQLite file begins with a header of 100 bytes. Kept in front of garbage, it still passes
    // for a database and the fault is found only in the pages; without it the file is not
    // recognised at all.
    const std::string header = good.substr(0, 100);
    const std::pair<std::string, std::string> cases[] = {
        {"", "is empty"},
        {good + std::string(700, '#'), "700 bytes after its last page"},
        {good.substr(0, good.size() / 2), "malformed"},
        {header + std::string(good.size() - header.size(), '#'), "malformed"},
        {std::string(good.size(), '#'), "file is not a database"},
    };
    for (const auto& [bytes, fault] : cases) {
        std::ofstream(DatabaseFile(), std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_THAT(StartError(), AllOf(HasSubstr(DatabaseFile().string()), HasSubstr(fault),
                                        HasSubstr("restore it from a backup, or move it aside")))
            << fault;
    }
    // With the good bytes back in place the same start succeeds, so the refusals came from the
    // contents and left nothing behind that blocks a later start.
    std::ofstream(DatabaseFile(), std::ios::binary | std::ios::trunc) << good;
    EXPECT_EQ(StartError(), "");
    EXPECT_EQ(Read("ann").data["Pad"], std::string(2000, 'a' + 19));
}

TEST_F(DamageTest, ADamagedSaveGivesWayToThePreviousOne) {
    Save("ann", {{"GameCoin", 1}});
    Save("ann", {{"GameCoin", 2}});
    // Ten characters are too few for the whole document, so the text no longer parses. Only the
    // current save is cut; the previous one, with 1 coin, stays whole.
    Tamper("UPDATE saves SET document = substr(document, 1, 10)");

    testing::internal::CaptureStderr();
    const Answer read = Read("ann");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("damaged"), HasSubstr("previous"), HasSubstr(DatabaseFile().string())));
    EXPECT_EQ(read.data["GameCoin"], 1);
    EXPECT_EQ(Save("ann", {{"GameCoin", 3}}).error, "") << "the restored number is the one to rise above";
    EXPECT_EQ(Read("ann").data["GameCoin"], 3);

    // Now neither copy parses, so there is nothing to fall back on and the read has to fail
    // openly.
    Tamper("UPDATE saves SET document = '{'; UPDATE previous_saves SET document = '['");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read("ann").error, "HTTP 500") << "never a good result with a text that does not parse";
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("no good one came before it"));
}

// A file of the earlier layout: a battle without its signature, a ranking key that two players share, and a ranking
// row that no player holds.
TEST_F(DamageTest, AnEarlierFileIsBroughtUpToDate) {
    Claim("ann", "Ann");
    Claim("bob", "Bob");
    const Json bob = Ask("bob", "pvp", "RankListAll").data["MyRank"]["pvp_user_index"];
    // The indexes go first: SQLite does not drop a column that an index uses, and two players
    // could not share a key under a unique index. The restart inside Tamper then has to bring the
    // file up to date.
    Tamper(R"(DROP INDEX players_by_ranking_key; DROP INDEX battles_by_check;
              ALTER TABLE battles DROP COLUMN request_check;
              UPDATE players SET ranking_key = (SELECT ranking_key FROM players WHERE nickname = 'Ann')
              WHERE nickname = 'Bob';
              INSERT INTO scores (ranking_key, nickname, score, stage, character) VALUES ('x', 'Carol', 9e9, 1, '1');)");

    const Json ranking = Json::parse(AskService("", "get_ranking", {{"user_id", "user-ann"}}).body);
    // With 9e9 points Carol would lead the ranking if her ownerless row had been kept.
    EXPECT_NE(ranking["top_rank"][0]["nickname"], "Carol");
    EXPECT_EQ(ranking["my_rank"], Json::object());
    const Json post = {{"user_id", "user-ann"}, {"nickname", "Ann"}, {"score", 1}, {"season_score", 1}};
    // A shared key cannot say whose score it is, so it no longer counts for Ann. Claiming her name
    // again ties it to her, and the same post is accepted.
    EXPECT_EQ(AskService("", "update_result", post).status, 400) << "a key that two held";
    Claim("ann", "Ann");
    EXPECT_EQ(AskService("", "update_result", post).status, 200);
    Save("ann");
    EXPECT_EQ(Ask("ann", "pvp", "SaveBattleResult", {{"UserIndex", bob}, {"Win", true}}).data["MyInfo"]["win_count"],
              1);
}

// The status says that the request was sound and the server's disk is full, so that the game can say so.
TEST_F(DamageTest, AFullDiskIsNamed) {
    Save("ann");
    server.reset();
    // Allows two pages of 4096 bytes beyond the present size. The save of 30,000 bytes needs about
    // eight, so it must run out of room, while the restart itself still fits.
    g_PageLimit = static_cast<int>(fs::file_size(DatabaseFile()) / 4096 + 2);
    Restart();

    testing::internal::CaptureStderr();
    EXPECT_EQ(Save("ann", {{"Pad", std::string(30'000, 'x')}}).error, "HTTP 507");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr(DatabaseFile().string()), HasSubstr("disk full")));
    g_PageLimit = 0;
    // The limit is read when a connection opens, so the server has to restart before it can write
    // again.
    Restart();
    EXPECT_EQ(Save("ann").error, "");
}

}  // namespace
}  // namespace corvallen::server
