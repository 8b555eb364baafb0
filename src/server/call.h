#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "server/database.h"
#include "server/game_server.h"
#include "server/seed.h"
#include "server/wire.h"

namespace corvallen::server {

using PlayerId = std::int64_t;

/// A request whose checksum has been verified and whose texts have been parsed.
struct Request {
    Form form;
    /// The server's host and port as the client reached it.
    std::string host;
    /// The client's address as the per-address limits count it; empty when they do not.
    std::string address;
    std::string deviceId;
    std::string country;
    Language language = Language::English;
    Json body;
    Json extend;
};

/// What a handler works with. It runs alone, in a transaction of its own, and gives up by throwing `Refusal`.
struct Call {
    const Request& request;
    const ServerOptions& options;
    const Seed& seed;
    Database& db;
    std::mt19937& random;
    std::int64_t now;
    /// The sender, on the routes that have one.
    PlayerId player = 0;
};

/// A handler's answer. A game request's `extend` also gets the server time; a side service sends `data` alone.
struct Reply {
    std::string data;
    Json extend = Json::object();
};

}  // namespace corvallen::server
