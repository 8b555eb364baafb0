#include "server/game_server.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/router.h"

namespace corvallen::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned kWorkerThreads = 8;
/// A connection that has sent its request and then neither sends nor reads is dropped after this long.
constexpr unsigned kIdleSeconds = 5;
constexpr auto kDeadlineCheckEvery = std::chrono::milliseconds(100);
/// Five times the form of a save of a player who owns everything, about 12 KB.
constexpr std::size_t kMaxFormBytes = 64 << 10;
/// The balance documents that a developer uploads, where the settings allow it, are some 370 KB as forms.
constexpr std::size_t kMaxBalanceFormBytes = 1 << 20;
constexpr std::string_view kBalancePath = "/vx730/config_data.php";
/// What all the forms being read may hold together. Past it, a request is refused until others are done.
constexpr std::size_t kFormBudgetBytes = 32 << 20;
/// What the library may keep of one connection: its request line, its headers and the piece of body being read.
/// A request of the game needs well under a kilobyte of it.
constexpr std::size_t kConnectionMemoryBytes = 8 << 10;
/// Connections beyond the descriptor limit's reach are turned away by the library; so are those beyond this many,
/// which with the memory of each stay within about 128 MB.
constexpr unsigned kMaxConnections = 16'384;
/// The descriptors kept for other uses than connections: the database, its log, the listening socket, the library's
/// own, and those of the game that hosts the server.
constexpr rlim_t kReservedDescriptors = 128;
/// Where the system sets no hard limit.
constexpr rlim_t kUnlimitedDescriptors = 1 << 20;
constexpr std::size_t kMaxHostLength = 255;
constexpr int kHttpBadRequest = 400;
constexpr int kHttpNotFound = 404;
constexpr int kHttpTooLarge = 413;
constexpr int kHttpUnsupportedType = 415;
constexpr int kHttpUnavailable = 503;

bool IsHostCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view(".-:[]").find(c) != std::string_view::npos;
}

std::string HeaderOf(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

/// The address and port that a connection reached.
std::string LocalAddress(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST];
    char port[NI_MAXSERV];
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, port, sizeof port,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return "";
    }
    if (address.ss_family == AF_INET6) return fmt::format("[{}]:{}", host, port);
    return fmt::format("{}:{}", host, port);
}

/// The host and port that the client asked for, or else the ones that it connected to.
std::string ReachedHost(MHD_Connection* connection, int socket) {
    std::string host = HeaderOf(connection, MHD_HTTP_HEADER_HOST);
    if (!host.empty() && host.size() <= kMaxHostLength && std::ranges::all_of(host, IsHostCharacter)) return host;
    return LocalAddress(socket);
}

/// Whom a per-address limit counts a client as: its IPv4 address, or its IPv6 network of 64 bits, which one host
/// is given whole. Nobody, when it is on loopback and that is not counted.
std::string AddressKey(const sockaddr* client, bool countLoopback) {
    if (!client) return "";
    if (client->sa_family == AF_INET) {
        const in_addr address = reinterpret_cast<const sockaddr_in*>(client)->sin_addr;
        const bool loopback = (ntohl(address.s_addr) >> 24) == IN_LOOPBACKNET;
        char text[INET_ADDRSTRLEN];
        if ((loopback && !countLoopback) || !inet_ntop(AF_INET, &address, text, sizeof text)) return "";
        return text;
    }
    if (client->sa_family != AF_INET6) return "";
    const in6_addr& address = reinterpret_cast<const sockaddr_in6*>(client)->sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&address)) {
        sockaddr_in mapped{.sin_family = AF_INET};
        std::memcpy(&mapped.sin_addr, address.s6_addr + 12, sizeof mapped.sin_addr);
        return AddressKey(reinterpret_cast<const sockaddr*>(&mapped), countLoopback);
    }
    if (IN6_IS_ADDR_LOOPBACK(&address) && !countLoopback) return "";
    return fmt::format("{:02x}/64", fmt::join(address.s6_addr, address.s6_addr + 8, ""));
}

std::string_view QueryOf(std::string_view target) {
    const std::size_t mark = target.find('?');
    return mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
}

std::string_view PathOf(std::string_view target) {
    return target.substr(0, target.find('?'));
}

bool IsMultipart(MHD_Connection* connection) {
    return HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_TYPE).starts_with("multipart/form-data");
}

bool IsTooLarge(MHD_Connection* connection, std::size_t limit) {
    const std::string length = HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    return !length.empty() && std::strtoull(length.c_str(), nullptr, 10) > limit;
}

/// Two lengths that differ leave the end of the body to whoever reads it: a proxy in front might take another than
/// ours, and hand us the start of its next request as the rest of this one.
bool HasConflictingLengths(MHD_Connection* connection) {
    struct Lengths {
        const char* first = nullptr;
        bool conflict = false;
    } lengths;
    const auto visit = [](void* seen, MHD_ValueKind, const char* name, const char* value) {
        auto& found = *static_cast<Lengths*>(seen);
        if (strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) != 0) return MHD_YES;
        if (!found.first) found.first = value;
        found.conflict = found.conflict || std::string_view(found.first) != value;
        return MHD_YES;
    };
    MHD_get_connection_values(connection, MHD_HEADER_KIND, visit, &lengths);
    return lengths.conflict;
}

/// Raises the soft limit on descriptors to the hard one, and tells the limit that holds.
rlim_t RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return FD_SETSIZE;
    const rlim_t wanted = limit.rlim_max == RLIM_INFINITY ? kUnlimitedDescriptors : limit.rlim_max;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) return limit.rlim_cur;
    const rlimit raised{.rlim_cur = wanted, .rlim_max = limit.rlim_max};
    return setrlimit(RLIMIT_NOFILE, &raised) == 0 ? wanted : limit.rlim_cur;
}

unsigned ConnectionsWithin(rlim_t descriptors) {
    if (descriptors <= 2 * kReservedDescriptors) return static_cast<unsigned>(descriptors / 2);
    return static_cast<unsigned>(std::min<rlim_t>(descriptors - kReservedDescriptors, kMaxConnections));
}

/// The bytes that the forms being read hold together, kept within a budget.
class FormBudget {
public:
    bool Take(std::size_t bytes) {
        std::size_t held = m_Held.load();
        do {
            if (held + bytes > kFormBudgetBytes) return false;
        } while (!m_Held.compare_exchange_weak(held, held + bytes));
        return true;
    }

    void Give(std::size_t bytes) { m_Held -= bytes; }

private:
    std::atomic<std::size_t> m_Held = 0;
};

MHD_Result Send(MHD_Connection* connection, HttpAnswer answer) {
    MHD_Response* response =
        MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    // Not a text type, which a proxy might compress, and one request for each connection, as the game makes them.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
    MHD_destroy_response(response);
    return queued;
}

/// A listening socket on the address and port, or else on one that the system chooses. Only SO_REUSEADDR: sharing
/// the port would let a second server take half of the first one's players.
int Listen(const std::string& address, int port) {
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    for (const addrinfo* candidate = found; candidate; candidate = candidate->ai_next) {
        const int socket = ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                    candidate->ai_protocol);
        if (socket < 0) continue;
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(socket, candidate->ai_addr, candidate->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0) {
            return socket;
        }
        close(socket);
    }
    return -1;
}

int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in&>(address).sin_port);
}

/// One connection, which carries one request.
struct Exchange {
    int socket = -1;
    Clock::time_point deadline;
    /// Set once the request is read whole, or has been cut off; guarded by the deadlines' lock.
    bool read = false;
    /// The request's target as it came, with its escapes and its query.
    std::string target;
    bool begun = false;
    std::string form;
    /// What `form` holds of the budget, and the most that it may hold.
    std::size_t budgeted = 0;
    std::size_t formLimit = kMaxFormBytes;
    /// The status that refuses the request before it reaches the router, or 0.
    int refusal = 0;
};

/// Cuts off a connection whose request has not come whole in time. A worker never waits for a client, so a slow or
/// silent one costs only its socket, and this frees that too: the time-out of the sockets alone starts again with
/// every byte that a client trickles.
class Deadlines {
public:
    explicit Deadlines(std::chrono::milliseconds length) : m_Length(length) {
        m_Watch = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    }

    Exchange& Open(int socket) {
        const std::scoped_lock lock(m_Lock);
        auto exchange = std::make_unique<Exchange>(Exchange{.socket = socket, .deadline = Clock::now() + m_Length});
        Exchange& opened = *exchange;
        m_Open.emplace(&opened, std::move(exchange));
        return opened;
    }

    void Read(Exchange& exchange) {
        const std::scoped_lock lock(m_Lock);
        exchange.read = true;
    }

    /// The library closes the socket after this, so that the watch never touches a socket that is no longer ours.
    void Close(Exchange* exchange) {
        const std::scoped_lock lock(m_Lock);
        m_Open.erase(exchange);
    }

private:
    void Watch(const std::stop_token& stop) {
        std::unique_lock lock(m_Lock);
        while (!stop.stop_requested()) {
            m_Stopped.wait_for(lock, stop, kDeadlineCheckEvery, [] { return false; });
            const Clock::time_point now = Clock::now();
            for (auto& [pointer, exchange] : m_Open) {
                if (exchange->read || now < exchange->deadline) continue;
                // The library sees the end of the stream and closes the connection on its own thread.
                shutdown(exchange->socket, SHUT_RDWR);
                exchange->read = true;
            }
        }
    }

    const std::chrono::milliseconds m_Length;
    std::mutex m_Lock;
    std::condition_variable_any m_Stopped;
    std::unordered_map<Exchange*, std::unique_ptr<Exchange>> m_Open;
    std::jthread m_Watch;
};

}  // namespace

/// Puts the router on a socket. The library's threads each wait for many connections at once and read a request as
/// its bytes arrive, so that only complete requests reach the router.
class GameServer::Host {
public:
    explicit Host(const ServerOptions& options)
        : router(options),
          descriptorLimit(RaiseDescriptorLimit()),
          connectionLimit(ConnectionsWithin(descriptorLimit)),
          m_AllowBalanceUpload(options.allowMakeBalanceData),
          m_CountLoopback(options.limitLoopback),
          m_Deadlines(options.requestTime) {
        const int socket = Listen(options.bind, options.port);
        if (socket < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.bind, options.port));
        port = PortOf(socket);
        m_Daemon.reset(MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD, 0, nullptr, nullptr, &Host::Handle, this,
                                        MHD_OPTION_LISTEN_SOCKET, socket, MHD_OPTION_THREAD_POOL_SIZE, kWorkerThreads,
                                        MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, MHD_OPTION_CONNECTION_LIMIT,
                                        connectionLimit, MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemoryBytes,
                                        MHD_OPTION_NOTIFY_CONNECTION, &Host::Notify, this, MHD_OPTION_URI_LOG_CALLBACK,
                                        &Host::Begin, this, MHD_OPTION_END));
        if (!m_Daemon) {
            close(socket);
            throw std::runtime_error(fmt::format("cannot serve on {}:{}", options.bind, options.port));
        }
    }

    Router router;
    int port = 0;
    const rlim_t descriptorLimit;
    const unsigned connectionLimit;

private:
    struct Stop {
        void operator()(MHD_Daemon* daemon) const { MHD_stop_daemon(daemon); }
    };

    static Exchange& ExchangeOf(MHD_Connection* connection) {
        return *static_cast<Exchange*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
    }

    static void Notify(void* host, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code) {
        Host& self = *static_cast<Host*>(host);
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            auto* exchange = static_cast<Exchange*>(*context);
            self.m_Budget.Give(exchange->budgeted);
            return self.m_Deadlines.Close(exchange);
        }
        *context =
            &self.m_Deadlines.Open(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
    }

    static void* Begin(void*, const char* target, MHD_Connection* connection) {
        Exchange& exchange = ExchangeOf(connection);
        exchange.target = target;
        return &exchange;
    }

    /// Called once the headers are in, again for each piece of the body, and once more at its end. A refused body is
    /// still read, and dropped, so that the client is not cut off in the middle of sending it and misses the answer.
    static MHD_Result Handle(void* host, MHD_Connection* connection, const char*, const char* method, const char*,
                             const char* bytes, std::size_t* size, void** request) {
        Host& self = *static_cast<Host*>(host);
        Exchange& exchange = *static_cast<Exchange*>(*request);
        if (!std::exchange(exchange.begun, true)) {
            // Where the body ends is not known, so it cannot be read to its end: the answer goes at once.
            if (HasConflictingLengths(connection)) return self.Refuse(connection, exchange, kHttpBadRequest);
            exchange.formLimit = self.FormLimit(exchange);
            exchange.refusal = RefusedStatus(connection, method, exchange.formLimit);
            return MHD_YES;
        }
        if (*size != 0) {
            self.Keep(exchange, {bytes, *size});
            *size = 0;
            return MHD_YES;
        }
        if (exchange.refusal != 0) return self.Refuse(connection, exchange, exchange.refusal);
        self.m_Deadlines.Read(exchange);
        return Send(connection, self.Answer(connection, exchange, method));
    }

    static int RefusedStatus(MHD_Connection* connection, std::string_view method, std::size_t formLimit) {
        if (method != MHD_HTTP_METHOD_POST) return 0;
        if (IsMultipart(connection)) return kHttpUnsupportedType;
        return IsTooLarge(connection, formLimit) ? kHttpTooLarge : 0;
    }

    std::size_t FormLimit(const Exchange& exchange) const {
        const bool upload = m_AllowBalanceUpload && DecodePath(PathOf(exchange.target)) == kBalancePath;
        return upload ? kMaxBalanceFormBytes : kMaxFormBytes;
    }

    MHD_Result Refuse(MHD_Connection* connection, Exchange& exchange, int status) {
        Drop(exchange, status);
        m_Deadlines.Read(exchange);
        return Send(connection, {status});
    }

    /// Adds a piece of the body to the form, with the room that it takes from the budget, or refuses the request and
    /// lets go of what its form held.
    void Keep(Exchange& exchange, std::string_view piece) {
        if (exchange.refusal != 0) return;
        std::string& form = exchange.form;
        const std::size_t size = form.size() + piece.size();
        if (size > exchange.formLimit) return Drop(exchange, kHttpTooLarge);
        if (size > form.capacity()) {
            const std::size_t room = std::min(std::max(size, 2 * form.capacity()), exchange.formLimit);
            if (!m_Budget.Take(room - exchange.budgeted)) return Drop(exchange, kHttpUnavailable);
            form.reserve(room);
            exchange.budgeted = room;
        }
        form.append(piece);
    }

    void Drop(Exchange& exchange, int status) {
        exchange.refusal = status;
        m_Budget.Give(std::exchange(exchange.budgeted, 0));
        exchange.form = std::string();
    }

    HttpAnswer Answer(MHD_Connection* connection, const Exchange& exchange, std::string_view method) {
        const std::string path = DecodePath(PathOf(exchange.target));
        std::string host = ReachedHost(connection, exchange.socket);
        std::string address = AddressKey(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr, m_CountLoopback);
        if (method == MHD_HTTP_METHOD_POST) {
            return router.Answer(Method::Post, path, exchange.form, std::move(host), std::move(address));
        }
        if (method == MHD_HTTP_METHOD_GET || method == MHD_HTTP_METHOD_HEAD) {
            return router.Answer(Method::Get, path, QueryOf(exchange.target), std::move(host), std::move(address));
        }
        return {kHttpNotFound};
    }

    const bool m_AllowBalanceUpload;
    const bool m_CountLoopback;
    FormBudget m_Budget;
    Deadlines m_Deadlines;
    std::unique_ptr<MHD_Daemon, Stop> m_Daemon;
};

GameServer::GameServer(ServerOptions options) : m_Host(std::make_unique<Host>(options)) {}

GameServer::~GameServer() = default;

int GameServer::Port() const {
    return m_Host->port;
}

unsigned GameServer::ConnectionLimit() const {
    return m_Host->connectionLimit;
}

std::uint64_t GameServer::DescriptorLimit() const {
    return m_Host->descriptorLimit;
}

std::optional<std::string> GameServer::StoredDocument(const std::string& deviceId) const {
    return m_Host->router.StoredDocument(deviceId);
}

void GameServer::StoreDocument(const std::string& deviceId, const std::string& json) {
    m_Host->router.StoreDocument(deviceId, json);
}

}  // namespace corvallen::server
