#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace corvallen::server {

struct ServerOptions {
    /// Where the database lives. The folder is made when it is missing.
    std::filesystem::path dataDir;
    /// The built content: `server/` holds the seed data and the balance documents, `served/` what a GET may fetch.
    std::filesystem::path contentDir;
    std::string bind = "127.0.0.1";
    /// 0 lets the system choose.
    int port = 0;
    std::string checksumKey;
    bool allowMakeBalanceData = false;
    /// Unix seconds; the system clock when empty. It is called on the server's threads.
    std::function<std::int64_t()> now;
    /// The same seed, clock and requests give the same answers.
    std::uint32_t seed = 0;
    /// How long a client has to send a whole request, from the moment it connects; a slower one is cut off.
    std::chrono::milliseconds requestTime = std::chrono::seconds(15);
    /// How many new players one address may enrol in a minute; more are turned away with HTTP 429. A client on
    /// loopback runs on this host, or is a proxy that speaks for many: it is counted only when `limitLoopback` is set.
    int newPlayersPerMinute = 20;
    bool limitLoopback = false;
};

/// The game's server, with discovery, content and every side service on one port. It answers on threads of its own
/// from construction to destruction. The constructor throws `std::runtime_error` when the seed data, the database or
/// the port cannot be had.
class GameServer {
public:
    explicit GameServer(ServerOptions options);
    ~GameServer();

    int Port() const;
    /// How many connections it holds at once, and the process's descriptor limit, raised at start as far as the
    /// system allows.
    unsigned ConnectionLimit() const;
    std::uint64_t DescriptorLimit() const;

    /// The save document of the player whose request header carries this `Deviceid`; nothing for an unknown player.
    std::optional<std::string> StoredDocument(const std::string& deviceId) const;

    /// Replaces that player's save document whatever its sequence number, and enrols the player when unknown. Throws
    /// `std::runtime_error` when the text is not a JSON object.
    void StoreDocument(const std::string& deviceId, const std::string& json);

private:
    class Host;
    std::unique_ptr<Host> m_Host;
};

}  // namespace corvallen::server
