#include "server/game_server.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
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
constexpr std::size_t kMaxFormBytes = 4 << 20;
constexpr std::size_t kMaxHostLength = 255;
constexpr int kHttpNotFound = 404;
constexpr int kHttpTooLarge = 413;
constexpr int kHttpUnsupportedType = 415;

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

bool IsTooLarge(MHD_Connection* connection) {
    const std::string length = HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    return !length.empty() && std::strtoull(length.c_str(), nullptr, 10) > kMaxFormBytes;
}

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
    explicit Host(const ServerOptions& options) : router(options), m_Deadlines(options.requestTime) {
        const int socket = Listen(options.bind, options.port);
        if (socket < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.bind, options.port));
        port = PortOf(socket);
        m_Daemon.reset(MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD, 0, nullptr, nullptr, &Host::Handle, this,
                                        MHD_OPTION_LISTEN_SOCKET, socket, MHD_OPTION_THREAD_POOL_SIZE, kWorkerThreads,
                                        MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, MHD_OPTION_NOTIFY_CONNECTION,
                                        &Host::Notify, this, MHD_OPTION_URI_LOG_CALLBACK, &Host::Begin, this,
                                        MHD_OPTION_END));
        if (!m_Daemon) {
            close(socket);
            throw std::runtime_error(fmt::format("cannot serve on {}:{}", options.bind, options.port));
        }
    }

    Router router;
    int port = 0;

private:
    struct Stop {
        void operator()(MHD_Daemon* daemon) const { MHD_stop_daemon(daemon); }
    };

    static Exchange& ExchangeOf(MHD_Connection* connection) {
        return *static_cast<Exchange*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
    }

    static void Notify(void* host, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code) {
        Deadlines& deadlines = static_cast<Host*>(host)->m_Deadlines;
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) return deadlines.Close(static_cast<Exchange*>(*context));
        *context = &deadlines.Open(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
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
            exchange.refusal = RefusedStatus(connection, method);
            return MHD_YES;
        }
        if (*size != 0) {
            if (exchange.refusal == 0) exchange.form.append(bytes, *size);
            if (exchange.form.size() > kMaxFormBytes) exchange.refusal = kHttpTooLarge;
            *size = 0;
            return MHD_YES;
        }
        self.m_Deadlines.Read(exchange);
        if (exchange.refusal != 0) return Send(connection, {exchange.refusal});
        return Send(connection, self.Answer(connection, exchange, method));
    }

    static int RefusedStatus(MHD_Connection* connection, std::string_view method) {
        if (method != MHD_HTTP_METHOD_POST) return 0;
        if (IsMultipart(connection)) return kHttpUnsupportedType;
        return IsTooLarge(connection) ? kHttpTooLarge : 0;
    }

    HttpAnswer Answer(MHD_Connection* connection, const Exchange& exchange, std::string_view method) {
        const std::string path = DecodePath(PathOf(exchange.target));
        std::string host = ReachedHost(connection, exchange.socket);
        if (method == MHD_HTTP_METHOD_POST) return router.Answer(Method::Post, path, exchange.form, std::move(host));
        if (method == MHD_HTTP_METHOD_GET || method == MHD_HTTP_METHOD_HEAD) {
            return router.Answer(Method::Get, path, QueryOf(exchange.target), std::move(host));
        }
        return {kHttpNotFound};
    }

    Deadlines m_Deadlines;
    std::unique_ptr<MHD_Daemon, Stop> m_Daemon;
};

GameServer::GameServer(ServerOptions options) : m_Host(std::make_unique<Host>(options)) {}

GameServer::~GameServer() = default;

int GameServer::Port() const {
    return m_Host->port;
}

std::optional<std::string> GameServer::StoredDocument(const std::string& deviceId) const {
    return m_Host->router.StoredDocument(deviceId);
}

void GameServer::StoreDocument(const std::string& deviceId, const std::string& json) {
    m_Host->router.StoreDocument(deviceId, json);
}

}  // namespace corvallen::server
