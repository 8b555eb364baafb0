#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/routes.h"

namespace corvallen::server {

struct HttpAnswer {
    int status;
    std::string body;
};

/// The players that each address has enrolled in the current minute. It is used under the router's turn.
class EnrolmentQuota {
public:
    explicit EnrolmentQuota(int perMinute) : m_PerMinute(perMinute) {}

    /// Counts one more player for the address, and tells whether it is within the quota. The empty address is
    /// neither counted nor limited.
    bool Admit(const std::string& address, std::int64_t now);

private:
    const int m_PerMinute;
    std::int64_t m_Minute = 0;
    std::unordered_map<std::string, int> m_Counts;
};

/// The whole server except its socket: it verifies a request, runs its handler and frames the answer. Any number of
/// threads may call it. They verify and parse side by side, and take turns at the database; the requests that only
/// read take turns at connections of their own, and never wait for a write.
class Router {
public:
    explicit Router(ServerOptions options);

    /// `path` is decoded; `fields` is the query of a GET or the form of a POST, still encoded. `address` is the
    /// client's as the per-address limits count it.
    HttpAnswer Answer(Method method, std::string_view path, std::string_view fields, std::string host,
                      std::string address = {});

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
    PlayerId FindOrEnrol(Call& call);
    HttpAnswer ServeFile(std::string_view path) const;
    void Transact(const Request& request, const std::function<void(Call&)>& work);
    void Read(const Request& request, const std::function<void(Call&)>& work);
    std::int64_t Now() const;

    const ServerOptions m_Options;
    const Seed m_Seed;
    std::mutex m_Turn;
    Database m_Database;
    std::mt19937 m_Random;
    EnrolmentQuota m_Enrolments;
    std::vector<std::unique_ptr<Reader>> m_Readers;
    std::atomic<unsigned> m_NextReader = 0;
};

}  // namespace corvallen::server
