/*
 * Reads and rewrites the player's save document on the hosted server, found by the hash that
 * `PlayerId` makes of the device's id. `Server` throws when no server is hosted, whereas
 * `SavedText` returns nothing.
 */
#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

/// As the request header carries it.
std::string PlayerId() {
    return Md5Hex(Device::UniqueId());
}

}  // namespace

Json Driver::SavedDocument() {
    const auto document = Server().StoredDocument(PlayerId());
    if (!document) throw DriveError("the server does not know the player yet");
    return Json::ParseOrNull(*document);
}

std::optional<std::string> Driver::SavedText() {
    return m_Game->HostedServer() ? Server().StoredDocument(PlayerId()) : std::nullopt;
}

// Replaces top-level members only, and each must already exist, so a misspelt key changes nothing.
// A planted object replaces the old one whole. The restart makes the game start from the new
// document.
void Driver::Plant(const Json& members) {
    const Json document = SavedDocument();
    for (const auto& [key, value] : members.Members()) {
        if (!document.Has(key)) throw DriveError(fmt::format("the save document has no {}", key));
    }
    std::vector<std::string> merged;
    for (const auto& [key, value] : document.Members()) {
        merged.push_back(JsonQuote(key) + ':' + (members.Has(key) ? members[key] : value).Dump());
    }
    Server().StoreDocument(PlayerId(), fmt::format("{{{}}}", fmt::join(merged, ",")));
    Restart();
}

server::GameServer& Driver::Server() {
    if (!m_Game->HostedServer()) throw DriveError("the server is not hosted here");
    return *m_Game->HostedServer();
}

}  // namespace corvallen
