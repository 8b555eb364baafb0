#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/routes.h"

namespace corvallen::server {

struct HttpAnswer {
    int status;
    std::string body;
};

/// The whole server except its socket: it verifies a request, runs its handler and frames the answer. Any number of
/// threads may call it. They verify and parse side by side, and take turns at the database; the requests that only
/// read take turns at connections of their own, and never wait for a write.
class Router {
public:
    explicit Router(ServerOptions options);

    /// `path` is decoded; `fields` is the query of a GET or the form of a POST, still encoded.
    HttpAnswer Answer(Method method, std::string_view path, std::string_view fields, std::string host);

    std::optional<std::string> StoredDocument(const std::string& deviceId);
    void StoreDocument(const std::string& deviceId, const std::string& json);

private:
    /// A connection for the requests that only read, with its own turn.
    struct Reader {
        explicit Reader(Database opened) : database(std::move(opened)) {}
        std::mutex turn;
        Database database;
    };

    HttpAnswer Carry(const Route& route, Request& request);
    HttpAnswer ServeFile(std::string_view path) const;
    void Transact(const Request& request, const std::function<void(Call&)>& work);
    void Read(const Request& request, const std::function<void(Call&)>& work);
    std::int64_t Now() const;

    const ServerOptions m_Options;
    const Seed m_Seed;
    std::mutex m_Turn;
    Database m_Database;
    std::mt19937 m_Random;
    std::vector<std::unique_ptr<Reader>> m_Readers;
    std::atomic<unsigned> m_NextReader = 0;
};

}  // namespace corvallen::server
