#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/server_fixture.h"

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

}  // namespace
}  // namespace corvallen::server
