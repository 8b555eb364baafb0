#include "server/game_server.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "server/router.h"

namespace corvallen::server {
namespace {

constexpr std::size_t kWorkerThreads = 8;
constexpr std::size_t kMaxFormBytes = 4 << 20;
constexpr std::size_t kMaxHostLength = 255;
constexpr int kHttpTooLarge = 413;
constexpr int kHttpUnsupportedType = 415;

bool IsHostCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view(".-:[]").find(c) != std::string_view::npos;
}

/// The host and port that the client asked for, or else the ones that it connected to.
std::string ReachedHost(const httplib::Request& request) {
    std::string host = request.get_header_value("Host");
    if (!host.empty() && host.size() <= kMaxHostLength && std::ranges::all_of(host, IsHostCharacter)) return host;
    if (request.local_addr.find(':') == std::string::npos) {
        return fmt::format("{}:{}", request.local_addr, request.local_port);
    }
    return fmt::format("[{}]:{}", request.local_addr, request.local_port);
}

std::string_view QueryOf(std::string_view target) {
    const std::size_t mark = target.find('?');
    return mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
}

void Send(HttpAnswer answer, httplib::Response& response) {
    response.status = answer.status;
    response.body = std::move(answer.body);
    // Not a text type: the library would compress those, which takes far longer than sending them.
    response.set_header("Content-Type", "application/octet-stream");
}

/// The library's default would let a second server take the same port, and half of the first one's players with it.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

/// Puts the router on a socket.
class GameServer::Host : private httplib::Server {
public:
    explicit Host(const ServerOptions& options) : router(options) {
        Configure();
        Bind(options);
        m_Listener = std::thread([this] {
            listen_after_bind();
            m_Ended = true;
        });
        // A stop that comes before the listener runs would be lost.
        while (!is_running() && !m_Ended) std::this_thread::yield();
    }

    ~Host() override {
        stop();
        m_Listener.join();
    }

    Router router;
    int port = 0;

private:
    void Configure() {
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkerThreads).release(); };
        // An idle connection would hold a worker, and with it other players and the shutdown, for seconds.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        set_socket_options(ReuseAddressOnly);
        set_payload_max_length(kMaxFormBytes);
        Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Send(router.Answer(Method::Get, request.path, QueryOf(request.target), ReachedHost(request)), response);
        });
        Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& reader) { Send(AnswerPost(request, reader), response); });
    }

    void Bind(const ServerOptions& options) {
        port = options.port == 0 ? bind_to_any_port(options.bind) : options.port;
        if (port < 0 || (options.port != 0 && !bind_to_port(options.bind, port))) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.bind, options.port));
        }
        // The library queues five connections; a sixth would wait a second for its next try.
        ::listen(svr_sock_, SOMAXCONN);
    }

    /// Reads the form itself, because the library refuses any above 8 KiB, which a save document exceeds.
    HttpAnswer AnswerPost(const httplib::Request& request, const httplib::ContentReader& reader) {
        if (request.is_multipart_form_data()) return {kHttpUnsupportedType};
        std::string form;
        const bool whole = reader(
            [&form](const char* bytes, std::size_t size) { return form.append(bytes, size).size() <= kMaxFormBytes; });
        if (!whole) return {kHttpTooLarge};
        return router.Answer(Method::Post, request.path, form, ReachedHost(request));
    }

    std::atomic<bool> m_Ended = false;
    std::thread m_Listener;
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
