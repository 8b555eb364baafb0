/*
 * Sends the device's values to the discovery service and turns its one-line answer into the game
 * server's address. Init has to run before GetIP, because the query is built from the fields as
 * they then stand. The outcome is published through the network state, which the caller polls.
 */
#include "foundation/download/ip_getter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/http/http.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "foundation/constant.h"
#include "foundation/constant_network.h"

namespace corvallen {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHostName(std::string_view name) {
    const auto isPlain = [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || c == '.' || c == '-'; };
    return !name.empty() && std::ranges::all_of(ToLower(name), isPlain);
}

bool IsPort(std::string_view digits) {
    constexpr int kLastPort = 65535;
    const int port = ParseInt(digits).value_or(0);
    // A number that does not parse becomes 0 and is refused, as is 65536. The digit test also
    // turns away a sign, as in "+80".
    return std::ranges::all_of(digits, IsDigit) && port > 0 && port <= kLastPort;
}

bool IsHost(std::string_view text) {
    const auto colon = text.find(':');
    // Without a colon, substr(0, npos) takes the whole text as the name. In "a:1:2" the port would
    // be "1:2", which fails the digit test.
    return IsHostName(text.substr(0, colon)) && (colon == std::string_view::npos || IsPort(text.substr(colon + 1)));
}

}  // namespace

void IPGetter::Init() {
    deviceid = Device::UniqueId();
    ostype = "2";
    mtype = Constant::CURRENT_MARKET;
    service = "VX730";
}

// Each value is escaped: a device identifier holding "&" or "=" would otherwise add keys of its own to the query.
std::string IPGetter::Query() const {
    Form query = {{"deviceid", deviceid}, {"ostype", ostype}, {"service", service}, {"mtype", mtype}, {"os", os},
                  {"language", language}, {"model", model}};
    if (Constant::CONNECTFROMUS) query.emplace_back("server", "AWS-WEST");
    return QueryString(query);
}

Routine IPGetter::IEGetIP() {
    const Transfer transfer = Http::Get(m_ServerURL + '?' + Query());
    co_await transfer;
    // A line break after the host would fail the character test, so it is trimmed off first.
    const std::string_view host = Trim(transfer.Body());
    if (transfer.Failed() || !IsHost(host)) {
        Log::Debug("URL ERROR: {}", transfer.Failed() ? transfer.Error() : "the answer is not a host");
        m_NetworkState = NETWORK_STATE_ERROR;
        co_return;
    }
    // No co_await stands between the state and the address, so a routine that sees success also
    // finds the address set.
    m_NetworkState = NETWORK_STATE_SUCCESS;
    Constant::URL_RELEASE_SERVER_URL = m_ServerIP = fmt::format("http://{}/", host);
}

}  // namespace corvallen
