/*
 * Starts a server in this process and has 50 threads save a veteran's document to it over HTTP,
 * each under its own device name and as fast as the answers come. After three seconds they are
 * told to stop, and the acknowledged saves are divided by the time that really passed.
 */
#include <atomic>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "bench/benches.h"
#include "bench/measure.h"
#include "bench/player.h"
#include "engine/device/install.h"
#include "server/wire.h"

namespace corvallen::bench {
namespace {

constexpr int kPlayers = 50;
constexpr std::chrono::seconds kDuration{3};
// Clients sign with this key and the host is given the same one; the two must agree.
constexpr const char* kKey = "bench";

server::Json VeteransDocument() {
    Player player;
    player.BecomeVeteran();
    // Written out and parsed again to turn the driver's document into the server's own JSON type.
    return server::ParseObject(player->SavedDocument().Dump());
}

/// Whether the server acknowledged it.
bool Save(int port, const std::string& device, const server::Json& document) {
    const std::string head = server::Dump({{"Deviceid", device}, {"Loginid", device}});
    const std::string body = server::Dump(document);
    const std::string form = QueryString(
        {{"mode", "SaveUserData"}, {"head", head}, {"body", body}, {"check", server::Checksum(head + body, kKey)}});
    const auto answer =
        httplib::Client("127.0.0.1", port).Post("/vx730/user_data.php", form, "application/x-www-form-urlencoded");
    // No answer counts as a failure. The parser is told not to throw, because an exception that
    // left a player's thread would end the program.
    return answer && server::IsTrue(server::Json::parse(answer->body, nullptr, false), "result");
}

}  // namespace

void ServerSaves() {
    const server::Json document = VeteransDocument();
    const TempDir folder;
    const server::GameServer host(
        {.dataDir = folder.Path(), .contentDir = InstallDir() / "content", .checksumKey = kKey});

    std::atomic<int> acknowledged = 0, failed = 0;
    // The document is taken by value, as each thread writes its own sequence number into it.
    const auto keepSaving = [&](std::stop_token stop, std::string device, server::Json own) {
        for (int sequence = 1; !stop.stop_requested(); ++sequence) {
            own["UpdateSequence"] = sequence;
            ++(Save(host.Port(), device, own) ? acknowledged : failed);
        }
    };
    const double milliseconds = MillisecondsOf([&] {
        std::vector<std::jthread> players;
        for (int index = 0; index < kPlayers; ++index)
            players.emplace_back(keepSaving, std::to_string(index), document);
        std::this_thread::sleep_for(kDuration);
        // All are asked to stop before any is joined; the vector's destructor alone would stop and
        // join them one by one while the rest went on saving. The joins fall within the measured
        // time, so the last saves count along with the time they took.
        for (std::jthread& player : players) player.request_stop();
    });
    Report(fmt::format("acknowledged saves of {} bytes from {} players", server::Dump(document).size(), kPlayers),
           acknowledged * 1000 / milliseconds, "/s", AtLeast(500));
    Report("saves that failed", failed, "", AtMost(0));
}

}  // namespace corvallen::bench
