/*
 * Measures how the server holds back one address and keeps its files small. The tests change the
 * options, restart the server so that they apply, and then compare answers or file sizes with
 * fixed bounds. Loopback has to be limited explicitly, since the requests come from this machine.
 */
#include <filesystem>
#include <thread>

#include "server/server_fixture.h"

namespace corvallen::server {
namespace {

namespace fs = std::filesystem;

class LimitsTest : public ServerTest {
protected:
    // A missing log counts as empty, so the size can be taken at any moment.
    std::uintmax_t LogSize() const {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(options.dataDir / "server.db-wal", error);
        return error ? 0 : size;
    }

    std::uintmax_t FolderSize() const {
        std::uintmax_t size = 0;
        for (const auto& entry : fs::directory_iterator(options.dataDir)) size += entry.file_size();
        return size;
    }
};

TEST_F(LimitsTest, OneAddressEnrolsOnlySoManyPlayersAMinute) {
    options.newPlayersPerMinute = 3;
    Restart();
    for (const char* device : {"ann", "bob", "cid", "dan"}) EXPECT_EQ(Read(device).error, "") << "loopback " << device;

    // Four players passed a limit of three above because loopback was exempt. From here the fourth
    // new one is refused.
    options.limitLoopback = true;
    Restart();
    for (const char* device : {"eve", "fay", "gus"}) EXPECT_EQ(Read(device).error, "") << device;
    EXPECT_EQ(Read("hal").error, "HTTP 429");
    EXPECT_EQ(Save("ann").error, "") << "a known player is not counted";
    EXPECT_FALSE(server->StoredDocument("hal"));
    // Moves the test's clock on by the minute over which new players are counted.
    now += 60;
    EXPECT_EQ(Read("hal").error, "");
}

TEST_F(LimitsTest, OneAddressGrowsTheDataFolderOnlySoFast) {
    options.limitLoopback = true;
    Restart();
    const std::uintmax_t before = FolderSize();
    const Json largest = {{"Pad", std::string(30'000, 'x')}};
    std::atomic<int> enrolled = 0;
    std::vector<std::jthread> floods;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int flood = 0; flood < 4; ++flood) {
        floods.emplace_back([&, flood] {
            for (int device = 0; std::chrono::steady_clock::now() < end; ++device) {
                enrolled += Save(fmt::format("new-{}-{}", flood, device), largest).error.empty();
            }
        });
    }
    // Clearing the vector joins the threads, so the folder is measured after the last save has
    // ended.
    floods.clear();
    const std::uintmax_t grown = FolderSize() - before;
    std::printf("%d new players with documents of 30 KB grew the folder by %ju KB in 3 s\n", enrolled.load(),
                grown >> 10);
    EXPECT_EQ(enrolled, options.newPlayersPerMinute);
    EXPECT_LE(grown, 4u << 20);
}

TEST_F(LimitsTest, TheLogStaysSmallWhileManyPlayersSave) {
    const Json padding = {{"Pad", std::string(20'000, 'x')}};
    std::uintmax_t largest = 0;
    for (int player = 0; player < 150; ++player) {
        ASSERT_EQ(Save(fmt::format("player-{}", player), padding).error, "");
        largest = std::max(largest, LogSize());
    }
    std::printf("the log grew to %ju bytes at most\n", largest);
    // The documents come to 150 times 20,000 bytes, about 3 MB, so a log within 1 MiB must be
    // reused while the saves go on.
    EXPECT_LE(largest, 1u << 20);
}

}  // namespace
}  // namespace corvallen::server
