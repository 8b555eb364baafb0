#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/server_fixture.h"
#include "soak/child_process.h"

namespace corvallen::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How each attacker holds its connection: silent, or sending a byte now and then of a request line, of its headers
/// or of a body whose length it announced.
enum class Stall { Idle, RequestLine, Headers, Body };

constexpr const char* kOpenings[] = {
    "",
    "POST /vx730/user_data.php HTTP/1.1\r\n",
    "POST /vx730/user_data.php HTTP/1.1\r\nHost: 127.0.0.1\r\n",
    "POST /vx730/user_data.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Content-Length: 100000\r\n\r\n",
};
constexpr auto kTrickleEvery = 2s;

/// Connections that open and then stall, each in the way of its number, on loopback only. One that the server closes
/// opens again, until the time is up.
class Attackers {
public:
    Attackers(int port, int count) : m_Port(port), m_Connections(count) {}

    /// Runs on the calling thread and stops by itself.
    void HoldFor(Clock::duration length) {
        const Clock::time_point end = Clock::now() + length;
        for (std::size_t index = 0; index < m_Connections.size(); ++index) Open(index);
        while (Clock::now() < end) {
            std::vector<pollfd> polled;
            for (const Connection& connection : m_Connections) polled.push_back({connection.socket, POLLIN, 0});
            ::poll(polled.data(), polled.size(), 100);
            for (std::size_t index = 0; index < m_Connections.size(); ++index) Serve(index, polled[index].revents);
        }
        for (Connection& connection : m_Connections) Close(connection);
    }

    /// How many connections the server has cut off, and the longest time that one of them was open.
    int Reopened() const { return m_Reopened; }
    Clock::duration LongestHeld() const { return m_LongestHeld; }

private:
    struct Connection {
        int socket = -1;
        Clock::time_point opened;
        Clock::time_point nextByte;
    };

    Stall StallOf(std::size_t index) const { return static_cast<Stall>(index % 4); }

    void Open(std::size_t index) {
        Connection& connection = m_Connections[index];
        connection.socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(m_Port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(connection.socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
        const std::string_view opening = kOpenings[static_cast<int>(StallOf(index))];
        (void)!::send(connection.socket, opening.data(), opening.size(), MSG_NOSIGNAL);
        connection.opened = Clock::now();
        connection.nextByte = connection.opened + kTrickleEvery;
    }

    void Serve(std::size_t index, short events) {
        Connection& connection = m_Connections[index];
        if (events & (POLLIN | POLLHUP | POLLERR)) {
            char sink[4096];
            if (::recv(connection.socket, sink, sizeof sink, MSG_DONTWAIT) > 0) return;
            m_LongestHeld = std::max(m_LongestHeld, Clock::now() - connection.opened);
            Close(connection);
            ++m_Reopened;
            return Open(index);
        }
        if (StallOf(index) == Stall::Idle || Clock::now() < connection.nextByte) return;
        const char byte = StallOf(index) == Stall::Body ? 'x' : 'X';
        (void)!::send(connection.socket, &byte, 1, MSG_NOSIGNAL);
        connection.nextByte += kTrickleEvery;
    }

    static void Close(Connection& connection) {
        if (connection.socket >= 0) ::close(connection.socket);
        connection.socket = -1;
    }

    int m_Port;
    std::vector<Connection> m_Connections;
    int m_Reopened = 0;
    Clock::duration m_LongestHeld{};
};

class SlowClients : public ServerTest {
protected:
    /// Honest saves per second of `players` players that save one after another for `length`.
    double SaveRate(int players, Clock::duration length) {
        std::atomic<int> saved = 0;
        const Clock::time_point start = Clock::now();
        std::vector<std::jthread> clients;
        for (int player = 0; player < players; ++player) {
            clients.emplace_back([&, player] {
                const std::string device = fmt::format("honest-{}", player);
                while (Clock::now() - start < length) saved += Save(device).error.empty();
            });
        }
        clients.clear();
        return saved / std::chrono::duration<double>(Clock::now() - start).count();
    }

    /// The honest rate while `attackers` connections stall, against `share` of the rate without them, and how soon the
    /// server cuts the stalled connections off.
    void ExpectShareOfTheRate(int attackers, Clock::duration length, double share) {
        const double usual = SaveRate(kPlayers, length / 3);
        Attackers attack(server->Port(), attackers);
        std::jthread holding([&] { attack.HoldFor(length); });
        std::this_thread::sleep_for(1s);
        const double attacked = SaveRate(kPlayers, length - 2s);
        holding.join();
        const double longest = std::chrono::duration<double>(attack.LongestHeld()).count();
        std::printf(
            "%d honest players: %.1f saves/s alone, %.1f beside %d stalled connections, cut off %d times "
            "after %.1f s at most\n",
            kPlayers, usual, attacked, attackers, attack.Reopened(), longest);
        EXPECT_GE(attacked, usual * share);
        EXPECT_GE(attack.Reopened(), attackers);
        EXPECT_LT(attack.LongestHeld(), options.requestTime + 1s);
    }

    static constexpr int kPlayers = 20;
};

TEST_F(SlowClients, StalledConnectionsLeaveHonestPlayersTheirSaves) {
    options.requestTime = 2s;
    Restart();
    // A sample that runs beside the other tests, whose load swings the two short rates apart: starved workers save
    // next to nothing, so a quarter still tells them from a server that serves.
    ExpectShareOfTheRate(40, 6s, 0.25);
}

TEST_F(SlowClients, Soak) {
    ExpectShareOfTheRate(200, 32s, 0.5);
}

/// Sockets on loopback that each send the start of a request and then hold still, until they are let go.
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        for (const int socket : m_Sockets) ::close(socket);
    }

    /// Tells whether the server took all the bytes.
    bool Open(int port, std::string_view bytes) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_Sockets.push_back(socket);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
        return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

private:
    std::vector<int> m_Sockets;
};

/// A POST of a form whose length it announces, with all of its bytes but the last.
std::string AllButTheLastByte(std::size_t formBytes) {
    return fmt::format(
               "POST /vx730/user_data.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
               formBytes) +
           std::string(formBytes - 1, 'x');
}

/// A request line and as many headers as fit in `bytes`, without the end of the headers.
std::string ManyHeaders(std::size_t bytes) {
    std::string request = "GET /geoip.php HTTP/1.1\r\n";
    for (int header = 0; request.size() < bytes; ++header) request += fmt::format("X-{}: {}\r\n", header, header);
    return request;
}

/// A form of many fields, none of them signed.
Form ManyFields(std::size_t bytes) {
    Form form{{"mode", "SaveUserData"}, {"check", "forged"}};
    for (int field = 0; form.size() * 8 < bytes; ++field) form.emplace(fmt::format("f{}", field), "");
    return form;
}

/// Raises this process's descriptor limit as far as it goes, and tells it.
rlim_t RaiseOwnDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

/// A flood against a server that runs in a process of its own, whose memory can then be read and whose descriptors
/// are not the attackers'.
class Floods : public ServerTest {
protected:
    static constexpr long kMemoryBudgetKb = 256 * 1024;
    static constexpr int kPlayers = 20;

    /// The server's own program, on a folder of its own. It forks, and so must be called while the test has no other
    /// thread.
    void HostApart() {
        server.reset();
        const std::filesystem::path settings = folder / "settings.json";
        std::ofstream(settings) << Json{{"checksum_key", kKey}}.dump();
        m_Hosted.emplace([&] {
            const std::filesystem::path program = std::filesystem::path(BUILT_CONTENT_DIR) / "../bin/corvallen-server";
            execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", options.dataDir.c_str(), "--settings",
                  settings.c_str(), nullptr);
        });
        // "Serving on HOST:PORT, with ..."
        const std::string line = m_Hosted->ReadLine().value();
        apartPort = std::stoi(line.substr(line.find(':') + 1));
    }

    /// The most memory that the server has held, in kilobytes.
    long PeakMemoryKb() const {
        std::ifstream status(fmt::format("/proc/{}/status", m_Hosted->Id()));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
        }
        return 0;
    }

    /// One round of an honest player: its document, and a save of it with the next sequence number.
    bool ReadAndSave(const std::string& device) {
        Answer read = Read(device);
        if (!read.error.empty() || !read.data.is_object()) return false;
        read.data["UpdateSequence"] = IntOr(read.data, "UpdateSequence", 0) + 1;
        return Ask(device, "user_data", "SaveUserData", read.data).error.empty();
    }

    struct Rounds {
        int done = 0;
        int failed = 0;
        double perSecond = 0;
    };

    /// The rounds of `players` honest players, each one after another, for `length`.
    Rounds Play(int players, Clock::duration length) {
        std::atomic<int> done = 0;
        std::atomic<int> failed = 0;
        const Clock::time_point start = Clock::now();
        std::vector<std::jthread> clients;
        for (int player = 0; player < players; ++player) {
            clients.emplace_back([&, player] {
                const std::string device = fmt::format("honest-{}", player);
                while (Clock::now() - start < length) ++(ReadAndSave(device) ? done : failed);
            });
        }
        clients.clear();
        return {done, failed, done / std::chrono::duration<double>(Clock::now() - start).count()};
    }

    /// Honest rounds while `attackers` connections stand idle or trickle, against their rate alone.
    void ExpectRoundsBeside(int attackers, Clock::duration length, double share) {
        const Rounds alone = Play(kPlayers, length / 4);
        Attackers attack(apartPort, attackers);
        std::jthread holding([&] { attack.HoldFor(length); });
        std::this_thread::sleep_for(length / 8);
        const Rounds beside = Play(kPlayers, length / 2);
        holding.join();
        std::printf(
            "%d honest players: %.1f read-and-save rounds/s alone, %.1f beside %d idle or trickling connections "
            "(%d done, %d failed); the server held %ld MB at most\n",
            kPlayers, alone.perSecond, beside.perSecond, attackers, beside.done, beside.failed, PeakMemoryKb() / 1024);
        EXPECT_EQ(beside.failed, 0);
        EXPECT_GE(beside.perSecond, alone.perSecond * share);
    }

    /// Bodies held one byte short of their end, heads that never end and unsigned forms of many fields, each flood
    /// let go before the next.
    void ExpectMemoryWithinBudget(int largeForms, int connections, int fieldForms) {
        const auto report = [&](const char* flood) {
            std::printf("after %s: the server held %ld MB at most\n", flood, PeakMemoryKb() / 1024);
        };
        const std::pair<std::size_t, int> bodies[] = {{4 << 20, largeForms}, {64 << 10, connections}};
        for (const auto& [formBytes, count] : bodies) {
            Held held;
            const std::string bytes = AllButTheLastByte(formBytes);
            for (int connection = 0; connection < count && PeakMemoryKb() < kMemoryBudgetKb; ++connection) {
                held.Open(apartPort, bytes);
            }
            std::this_thread::sleep_for(500ms);
            report(fmt::format("{} forms of {} KB held open", count, formBytes >> 10).c_str());
        }
        {
            Held held;
            const std::string bytes = ManyHeaders(16 << 10);
            for (int connection = 0; connection < connections; ++connection) held.Open(apartPort, bytes);
            std::this_thread::sleep_for(500ms);
            report(fmt::format("{} requests of endless headers", connections).c_str());
        }
        const Form fields = ManyFields(64 << 10);
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < 8; ++sender) {
            senders.emplace_back([&] {
                for (int form = 0; form < fieldForms / 8; ++form) Post("/vx730/user_data.php", fields);
            });
        }
        senders.clear();
        report(fmt::format("{} forms of {} fields", fieldForms, fields.size()).c_str());
        EXPECT_LE(PeakMemoryKb(), kMemoryBudgetKb);
        EXPECT_TRUE(ReadAndSave("honest")) << "the server still serves";
    }

    std::optional<ChildProcess> m_Hosted;
};

TEST_F(Floods, HonestPlayersAreServedBesideManyIdleConnections) {
    if (RaiseOwnDescriptorLimit() < 1'600) GTEST_SKIP() << "the descriptor limit is too low";
    HostApart();
    // Beyond what the server once held at most; the stalled ones are not cut off in this time.
    Attackers attack(apartPort, 1'500);
    std::jthread holding([&] { attack.HoldFor(6s); });
    std::this_thread::sleep_for(1s);
    const Rounds rounds = Play(4, 3s);
    EXPECT_GT(rounds.done, 0);
    EXPECT_EQ(rounds.failed, 0);
}

/// The sanitizers keep memory of their own, which would be counted as the server's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsItsOwn = false;
#else
constexpr bool kMemoryIsItsOwn = true;
#endif

TEST_F(Floods, BodiesHeadersAndFieldsStayWithinTheMemoryBudget) {
    if (!kMemoryIsItsOwn) GTEST_SKIP() << "under the sanitizers";
    HostApart();
    ExpectMemoryWithinBudget(100, 400, 40);
}

TEST_F(Floods, ConnectionsSoak) {
    constexpr int kAttackers = 10'000;
    if (RaiseOwnDescriptorLimit() < kAttackers + 256) GTEST_SKIP() << "the descriptor limit is too low";
    HostApart();
    ExpectRoundsBeside(kAttackers, 32s, 0.5);
}

TEST_F(Floods, MemorySoak) {
    if (!kMemoryIsItsOwn) GTEST_SKIP() << "under the sanitizers";
    if (RaiseOwnDescriptorLimit() < 10'256) GTEST_SKIP() << "the descriptor limit is too low";
    HostApart();
    ExpectMemoryWithinBudget(500, 10'000, 400);
}

}  // namespace
}  // namespace corvallen::server
