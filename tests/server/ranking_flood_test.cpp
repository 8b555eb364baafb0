#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "server/server_fixture.h"

// One host posts to the world ranking without end, under ids and names that no player holds. Then eight readers read
// the ranking over and over beside a player who saves: once after the flood, and once more beside as many players as
// it sent posts, each with a row.
namespace corvallen::server {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kPosters = 8;
constexpr int kReaders = 8;
constexpr int kHonestSaves = 200;

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

class RankingFlood : public ServerTest {
protected:
    void Run(int posts) {
        Claim("honest", "Honest");
        m_Alone = Median(SaveTimes(0));
        const int rowsBefore = Rows();

        const Clock::time_point start = Clock::now();
        std::atomic<int> accepted = 0;
        Together(kPosters, [&](int poster) {
            for (int post = poster; post < posts; post += kPosters) {
                const Json body = {{"user_id", fmt::format("hostile-{}", post)},
                                   {"nickname", fmt::format("Host{}", post)},
                                   {"score", post},
                                   {"season_score", 1},
                                   {"public_data", "1"}};
                accepted += AskService("", "update_result", body).status == 200;
            }
        });
        const double flooding = std::chrono::duration<double>(Clock::now() - start).count();
        const int rowsAdded = Rows() - rowsBefore;
        fmt::print("{} hostile posts in {:.1f} s, {} accepted, {} rows added\n", posts, flooding, accepted.load(),
                   rowsAdded);
        EXPECT_EQ(accepted, 0);
        EXPECT_EQ(rowsAdded, 0);
        Measure("after them");

        FillRanking(posts);
        Measure(fmt::format("beside {} ranked players", posts));
    }

private:
    /// Runs `work` on that many threads at once, each with its number, and waits for them all.
    template <typename Work>
    static void Together(int count, const Work& work) {
        std::vector<std::jthread> threads;
        for (int index = 0; index < count; ++index) threads.emplace_back([&work, index] { work(index); });
    }

    static constexpr double kBusyMachineMs = 40;

    /// How long a ranking takes, and the honest saves beside the readers.
    void Measure(const std::string& when) {
        const Clock::time_point asked = Clock::now();
        AskService("", "get_ranking", {{"user_id", m_Asker}});
        const double ranking = Milliseconds(Clock::now() - asked).count();
        const std::vector<double> beside = SaveTimes(kReaders);
        const double median = Median(beside);
        fmt::print(
            "{}: a ranking took {:.1f} ms, and honest saves took {:.1f} ms (median) alone and {:.1f} ms "
            "(median), {:.1f} ms at most, beside {} readers\n",
            when, ranking, m_Alone, median, std::ranges::max(beside), kReaders);
        // Within a few tens of milliseconds, or a few times their pace alone on a machine that is busy with other
        // work: saves that waited for the readers took 170 ms, and beside a full machine honest ones take about 10.
        EXPECT_LT(median, std::max(kBusyMachineMs, 4 * m_Alone)) << when;
    }

    /// How long each of the honest saves took, while that many readers read the ranking without pause.
    std::vector<double> SaveTimes(int readers) {
        std::atomic<bool> done = false;
        std::vector<double> times;
        std::jthread saver([&] {
            for (int save = 0; save < kHonestSaves; ++save) {
                const Clock::time_point start = Clock::now();
                EXPECT_EQ(Save("honest").error, "");
                times.push_back(Milliseconds(Clock::now() - start).count());
            }
            done = true;
        });
        Together(readers, [&](int) {
            while (!done) AskService("", "get_ranking", {{"user_id", m_Asker}});
        });
        saver.join();
        return times;
    }

    /// Players that may post, each with a row, and one more behind them all whom the readers ask about, so that each
    /// read counts them.
    void FillRanking(int count) {
        const std::string fill = fmt::format(R"(
            BEGIN;
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {0})
            INSERT INTO players (device_key, ranking_key, nickname) SELECT 'filled-' || i, 'key-' || i, 'Fill' || i FROM n;
            INSERT INTO scores (ranking_key, nickname, score, stage, character)
            SELECT ranking_key, nickname, 1 + {0} - substr(ranking_key, 5), 1, '1' FROM players
            WHERE ranking_key LIKE 'key-%';
            COMMIT;)",
                                             count);
        sqlite3* connection = nullptr;
        sqlite3_open((options.dataDir / "server.db").c_str(), &connection);
        sqlite3_busy_timeout(connection, 5000);
        EXPECT_EQ(sqlite3_exec(connection, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection);
        sqlite3_close(connection);
        Claim("asker", "Asker");
        EXPECT_EQ(AskService("", "update_result",
                             {{"user_id", "user-asker"}, {"nickname", "Asker"}, {"score", 0}, {"season_score", 1}})
                      .status,
                  200);
        m_Asker = "user-asker";
    }

    int Rows() {
        sqlite3* connection = nullptr;
        sqlite3_open_v2((options.dataDir / "server.db").c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(connection, "SELECT count(*) FROM scores", -1, &count, nullptr);
        sqlite3_step(count);
        const int rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        sqlite3_close(connection);
        return rows;
    }

    double m_Alone = 0;
    std::string m_Asker = "user-honest";
};

TEST_F(RankingFlood, HostilePostsLeaveHonestSavesTheirPace) {
    Run(5'000);
}

TEST_F(RankingFlood, Soak) {
    Run(200'000);
}

}  // namespace
}  // namespace corvallen::server
