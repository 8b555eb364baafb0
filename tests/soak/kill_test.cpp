/*
 * Runs the game in a child process that saves without pause and tells each event as a line on its
 * output, while the parent kills it or its server at a random moment. The parent remembers the
 * gold of the last save it was told of and compares it with what the next start loads. A round is
 * start, wait, kill, start again, and it passes when the second start gets as far as a save.
 * Victims and moments take turns by round number.
 */
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/device/install.h"
#include "engine/storage/prefs.h"
#include "engine/storage/temp_dir.h"
#include "engine/text/strings.h"
#include "foundation/constant.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "soak/child_process.h"
#include "support/test_network.h"

// The game or its server dies by SIGKILL at a random moment. The next start must work and find every acknowledged save.
namespace corvallen {
namespace {

namespace fs = std::filesystem;

/// The start itself, discovery, the configuration and the two files.
constexpr int kDownloadEvents = 5;
constexpr int kMostSaves = 10;
/// About as long as a request and the writing of its result take.
constexpr int kLongestDelayMicroseconds = 4000;

void Tell(std::string_view event, int gold = 0) {
    // Each event is one line of a word and a number, which Hear takes apart again. The flush is
    // needed because output into a pipe is buffered, and a killed process would take acknowledged
    // saves with it untold.
    fmt::print("{} {}\n", event, gold);
    std::fflush(stdout);
}

/// Logs in, then earns one gold after another and saves each, until a save fails.
void PlayAndSave(const GameOptions& game) {
    TestNetwork network;
    // Changes no request; it only tells of the downloads, so that a kill can fall among them.
    network.divert = [](const HttpRequest& request) {
        if (!request.isPost) Tell("fetching");
    };
    Tell("starting");
    Driver driver(
        {.game = game, .clock = nullptr, .wrapTransport = [&](auto real) { return network.Around(std::move(real)); }});
    Prefs::SetInt(Constant::PREFKEY_Agreement_INT, Constant::INT_True);
    driver.Await("Main");
    driver.Await("Nickname");

    UserDataManager& player = *Managers::UserData();
    Tell("loaded", player.GameCoin());
    while (true) {
        int code = 0;
        player.SetGameCoin(player.GameCoin() + 1);
        Managers::DataStream()->Save(Listener<int>([&](int result) { code = result; }));
        // The listener writes to a local of this turn of the loop, so the loop must not go on
        // before the answer is there. Zero stands for no answer yet.
        driver.WaitUntil([&] { return code != 0; });
        if (code != Constant::NETWORK_RESULTCODE_OK) return;
        // Told only after the server's OK. A kill before this line leaves a save that may be
        // stored but is not counted as acknowledged.
        Tell("saved", player.GameCoin());
    }
}

enum class Victim { GameWithItsServer, Game, Server };
// The order matters, as Survive casts numbers to it. FirstStart empties the profile, and
// Downloading then needs the download folder that the round before has filled.
enum class Moment { FirstStart, Downloading, Saving };

class Kills : public testing::Test {
protected:
    void Survive(int rounds, unsigned seed) {
        m_Random.seed(seed);
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            SCOPED_TRACE(fmt::format("seed {}, round {}", seed, round));
            // The moment changes each round and the victim every third: round 5 gives victim 1 and
            // moment 2, the game while saving. Nine rounds cover each pair once.
            Round(static_cast<Victim>(round / 3 % 3), static_cast<Moment>(round % 3));
        }
        fmt::print("{} kills, {} acknowledged saves\n", rounds, m_Saves);
    }

private:
    void Round(Victim victim, Moment moment) {
        if (moment == Moment::FirstStart) {
            // The server keeps its data inside the profile, so it must end before the folder is
            // removed. Forgetting the gold goes with that, as a new player has nothing to compare.
            m_Server.reset();
            fs::remove_all(Profile());
            m_Gold.reset();
        }
        if (moment == Moment::Downloading) {
            ASSERT_GT(fs::remove_all(Profile() / "downloads"), 0u);
        }

        StartGame(victim);
        if (moment == Moment::Saving) {
            ASSERT_TRUE(Hear("saved", 1 + Below(kMostSaves)));
        } else {
            ASSERT_TRUE(Hear("", 1 + Below(kDownloadEvents)));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(Below(kLongestDelayMicroseconds)));
        // The game is killed in every case; here its server goes first, and StartGame brings up a
        // new one on the same data.
        if (victim == Victim::Server) m_Server.reset();
        KillGame();

        StartGame(victim);
        ASSERT_TRUE(Hear("saved", 1)) << "the next start does not work";
        KillGame();
    }

    void StartGame(Victim victim) {
        if (victim != Victim::GameWithItsServer && !m_Server) StartServer();
        const GameOptions game{.dataDir = Profile(), .server = m_Server ? m_Address : ""};
        // The child is forked inside emplace and has its own copy of the stack, so the reference
        // to game holds there after this function has returned.
        m_Game.emplace([&] { PlayAndSave(game); });
    }

    void StartServer() {
        m_Server.emplace([this] {
            const fs::path program = InstallDir() / "bin/corvallen-server";
            // Port 0 lets the system choose a free port, and the first line of output names it.
            // When the program cannot be started the child ends without a line, and value() below
            // throws.
            execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", (Profile() / "server").c_str(),
                  nullptr);
        });
        const auto words = Split(m_Server->ReadLine().value(), ' ');  // "Serving on HOST:PORT, with ..."
        m_Address = Split(words.at(2), ',').front();
    }

    void KillGame() {
        m_Game->Kill();
        // Lines written before the kill are still in the pipe. Unless they are read, m_Gold would
        // be behind and the next load would look too rich.
        while (Hear("", 1)) {
        }
    }

    /// Follows the game until it has told of that many such events. False when it ends first.
    bool Hear(std::string_view wanted, int count) {
        while (count > 0) {
            const auto line = m_Game->ReadLine();
            if (!line) return false;
            const auto words = Split(*line, ' ');
            // Events that were not asked for are noted too, so no save goes unseen on the way to
            // the wanted event.
            Note(words.at(0), std::stoi(words.at(1)));
            count -= words[0].starts_with(wanted);
        }
        return true;
    }

    void Note(const std::string& event, int gold) {
        if (event == "loaded" && m_Gold) {
            // After "saved 7" the next start may load 7, or 8 when the kill came between the
            // storing and the telling. 6 is a lost save, and 9 cannot come about, as each save
            // waits for the one before.
            EXPECT_GE(gold, *m_Gold) << "an acknowledged save is lost";
            EXPECT_LE(gold, *m_Gold + 1) << "only one save can have been under way";
        }
        if (event == "loaded" || event == "saved") m_Gold = gold;
        m_Saves += event == "saved";
    }

    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(m_Random); }
    fs::path Profile() const { return m_Folder.Path() / "profile"; }

    // Declared first and so destroyed last, after both processes have been killed and waited for.
    TempDir m_Folder;
    std::mt19937 m_Random;
    std::optional<ChildProcess> m_Server;
    std::string m_Address;
    std::optional<ChildProcess> m_Game;
    /// What the server is known to hold.
    std::optional<int> m_Gold;
    int m_Saves = 0;
};

TEST_F(Kills, EachVictimAtEachMoment) {
    Survive(9, 1);
}

TEST_F(Kills, Soak) {
    // Twelve times each pair. The seed is random, but the trace names it when a round fails.
    Survive(108, std::random_device()());
}

}  // namespace
}  // namespace corvallen
