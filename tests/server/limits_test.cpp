#include <filesystem>

#include "server/server_fixture.h"

namespace corvallen::server {
namespace {

namespace fs = std::filesystem;

class LimitsTest : public ServerTest {
protected:
    std::uintmax_t LogSize() const {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(options.dataDir / "server.db-wal", error);
        return error ? 0 : size;
    }
};

TEST_F(LimitsTest, OneAddressEnrolsOnlySoManyPlayersAMinute) {
    options.newPlayersPerMinute = 3;
    Restart();
    for (const char* device : {"ann", "bob", "cid", "dan"}) EXPECT_EQ(Read(device).error, "") << "loopback " << device;

    options.limitLoopback = true;
    Restart();
    for (const char* device : {"eve", "fay", "gus"}) EXPECT_EQ(Read(device).error, "") << device;
    EXPECT_EQ(Read("hal").error, "HTTP 429");
    EXPECT_EQ(Save("ann").error, "") << "a known player is not counted";
    EXPECT_FALSE(server->StoredDocument("hal"));
    now += 60;
    EXPECT_EQ(Read("hal").error, "");
}

TEST_F(LimitsTest, TheLogStaysSmallWhileManyPlayersSave) {
    const Json padding = {{"Pad", std::string(20'000, 'x')}};
    std::uintmax_t largest = 0;
    for (int player = 0; player < 150; ++player) {
        ASSERT_EQ(Save(fmt::format("player-{}", player), padding).error, "");
        largest = std::max(largest, LogSize());
    }
    std::printf("the log grew to %ju bytes at most\n", largest);
    EXPECT_LE(largest, 1u << 20);
}

}  // namespace
}  // namespace corvallen::server
