#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "server/routes.h"

namespace corvallen::server {

struct HttpAnswer {
    int status;
    std::string body;
};

/// The whole server except its socket: it verifies a request, runs its handler and frames the answer. Any number of
/// threads may call it. They verify and parse side by side, and take turns at the database.
class Router {
public:
    explicit Router(ServerOptions options);

    /// `path` is decoded; `fields` is the query of a GET or the form of a POST, still encoded.
    HttpAnswer Answer(Method method, std::string_view path, std::string_view fields, std::string host);

    std::optional<std::string> StoredDocument(const std::string& deviceId);
    void StoreDocument(const std::string& deviceId, const std::string& json);

private:
    HttpAnswer Carry(const Route& route, Request& request);
    HttpAnswer ServeFile(std::string_view path) const;
    void Transact(const Request& request, const std::function<void(Call&)>& work);

    const ServerOptions m_Options;
    const Seed m_Seed;
    std::mutex m_Turn;
    Database m_Database;
    std::mt19937 m_Random;
};

}  // namespace corvallen::server
