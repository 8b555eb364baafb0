/*
 * Turns one request into one answer. `Answer` finds the route, verifies the signature on the still
 * encoded fields and only then parses the form; `Carry` reads the JSON texts, runs the handler
 * against the database and frames its reply. Failures travel as exceptions up to `Answer`, which
 * maps each kind to a status or a refusal. Writing requests share one connection, one random
 * generator and the enrolment counts under a single mutex, while reading requests spread over a
 * pool of connections that have a mutex each. A GET whose path has no route is looked up as a
 * file.
 */
#include "server/router.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>
#include <openssl/crypto.h>

#include "server/players.h"
#include "server/schema.h"

namespace corvallen::server {
namespace {

namespace fs = std::filesystem;

constexpr int kHttpOk = 200;
constexpr int kHttpBadRequest = 400;
constexpr int kHttpNotFound = 404;
constexpr int kHttpTooManyRequests = 429;
constexpr int kHttpServerError = 500;
constexpr int kHttpInsufficientStorage = 507;
constexpr std::int64_t kMinute = 60;
/// As many reads at once as this; a ranking read takes a few milliseconds.
constexpr int kReaders = 4;

/// A request that the limits of its address turn away.
class Throttled : public std::runtime_error {
public:
    Throttled() : std::runtime_error("too many new players from one address") {}
};

// Called from the constructor's initializer list, so that the folder exists before the database
// opens its file there. A folder that exists already is no error.
fs::path DatabaseFile(const fs::path& folder) {
    fs::create_directories(folder);
    return folder / "server.db";
}

bool IsEnveloped(Protocol protocol) {
    return protocol == Protocol::Game || protocol == Protocol::Balance;
}

// Must pick the same field that `VerifyChecksum` covers; otherwise the handler would get a body
// that no checksum vouched for.
const std::string& BodyText(Protocol protocol, const Form& form) {
    return Field(form, protocol == Protocol::Promotion ? "data" : "body");
}

/// Reads only the signed fields, so that a forged form costs no more than its own bytes.
void VerifyChecksum(Protocol protocol, std::string_view fields, const std::string& key) {
    if (protocol == Protocol::Unsigned) return;
    const std::string body = FormField(fields, protocol == Protocol::Promotion ? "data" : "body");
    // The order head, body, extend is part of the signature, and the texts are joined with nothing
    // between them.
    const std::string expected =
        Checksum(IsEnveloped(protocol) ? FormField(fields, "head") + body + FormField(fields, "extend") : body, key);
    const std::string given = FormField(fields, "check");
    // The sizes come first because `CRYPTO_memcmp` reads the same number of bytes from both
    // buffers. Its running time does not tell where the first difference lies.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
        throw Refusal("CHECKSUM_ERROR");
    }
}

/// The code becomes part of a sprite name on other players' screens.
bool IsCountryCode(const std::string& text) {
    // "fr" passes; "FR", "fra" and the empty text do not.
    return text.size() == 2 && std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
}

void ReadHead(Sender sender, Request& request) {
    const Json head = ParseObject(Field(request.form, "head"));
    request.language = TextOf(head, "Language") == "KR" ? Language::Korean : Language::English;
    if (const std::string country = TextOf(head, "Country"); IsCountryCode(country)) request.country = country;
    if (sender == Sender::Anyone) return;
    request.deviceId = TextOf(head, "Deviceid");
    // Emptiness needs its own test, because two empty ids would match each other.
    if (request.deviceId.empty() || TextOf(head, "Loginid") != request.deviceId) throw Refusal("LOGIN_ERROR");
}

void ReadTexts(const Route& route, Request& request) {
    if (IsEnveloped(route.protocol) || route.sender != Sender::Anyone) ReadHead(route.sender, request);
    if (const std::string& extend = Field(request.form, "extend"); !extend.empty())
        request.extend = ParseObject(extend);
    // An ignored body is not even parsed, so a malformed one cannot make the request fail, and the
    // handler must not count on `request.body`.
    if (route.body == Body::Ignored) return;
    request.body = ParseJson(BodyText(route.protocol, request.form));
    if (route.body == Body::Object ? !request.body.is_object() : !request.body.is_array()) {
        throw Refusal(kMalformedRequest);
    }
}

// Data and extension go in as strings that hold JSON, not as nested objects, so the client checks
// the very bytes that were signed here. An empty error means success; a refusal also travels under
// status 200, with `result` false.
HttpAnswer Envelope(const std::string& error, const std::string& data, const std::string& extend,
                    const std::string& key) {
    return {kHttpOk, Dump({{"result", error.empty()},
                           {"error_msg", error},
                           {"data", data},
                           {"extend", extend},
                           {"check", Checksum(data + extend, key)}})};
}

/// The client takes any answer of a side service for a success, so there only the status can refuse.
HttpAnswer Refuse(bool enveloped, const std::string& error, const std::string& key) {
    if (enveloped) return Envelope(error, "", "", key);
    return {kHttpBadRequest, Dump({{"error_msg", error}})};
}

// Compares whole path components, so /a/served does not contain /a/served-old/x, which a
// comparison of text prefixes would let through. Both paths must be canonical already.
bool Contains(const fs::path& folder, const fs::path& file) {
    return std::ranges::mismatch(folder, file).in1 == folder.end();
}

}  // namespace

// Counts by clock minute, not over a sliding window: second 119 belongs to minute 1 and second 120
// to minute 2, where the counts start afresh. A quota of zero or less switches the limit off.
bool EnrolmentQuota::Admit(const std::string& address, std::int64_t now) {
    if (address.empty() || m_PerMinute <= 0) return true;
    // The counts of past minutes go, so that the table holds the addresses of one minute at most.
    if (const std::int64_t minute = now / kMinute; minute != m_Minute) {
        m_Minute = minute;
        m_Counts.clear();
    }
    // A new address starts at 0. With a quota of 3, the fourth call in a minute returns false;
    // refused calls are counted too.
    return ++m_Counts[address] <= m_PerMinute;
}

// Members are initialized in the order of their declaration, so unreadable rules throw before the
// database is opened. The initializers read `m_Options` because `options` has been moved from by
// then.
Router::Router(ServerOptions options)
    : m_Options(std::move(options)),
      m_Seed(LoadSeed(m_Options.contentDir / "server")),
      m_Database(DatabaseFile(m_Options.dataDir)),
      m_Random(m_Options.seed),
      m_Enrolments(m_Options.newPlayersPerMinute) {
    m_Database.Transact([this] {
        CreateSchema(m_Database);
        EnrolRivals(m_Database, m_Seed);
    });
    // The readers open once the tables exist. Each holds a mutex, which cannot be moved, so the
    // vector keeps pointers.
    for (int reader = 0; reader < kReaders; ++reader) {
        m_Readers.push_back(std::make_unique<Reader>(Database::Reader(m_Database.File())));
    }
}

HttpAnswer Router::Answer(Method method, std::string_view path, std::string_view fields, std::string host,
                          std::string address) {
    if (!HasRoutes(method, path)) return method == Method::Get ? ServeFile(path) : HttpAnswer{kHttpNotFound};
    const Route* route = FindRoute(method, path, FormField(fields, "mode"));
    // Without a route there is no protocol to go by, so the method decides: a POST is refused in
    // an envelope, a GET by its status.
    if (!route) return Refuse(method == Method::Post, "UNKNOWN_MODE", m_Options.checksumKey);
    // The catch clauses are tried in order. `Throttled` is a `std::runtime_error`, so it must
    // stand before `std::exception`, or it would be answered as a server error.
    try {
        VerifyChecksum(route->protocol, fields, m_Options.checksumKey);
        Request request{.form = ParseForm(fields), .host = std::move(host), .address = std::move(address)};
        return Carry(*route, request);
    } catch (const Throttled&) {
        return {kHttpTooManyRequests};
    } catch (const Refusal& refusal) {
        return Refuse(IsEnveloped(route->protocol), refusal.what(), m_Options.checksumKey);
    } catch (const DiskFull& error) {
        // Not the client's fault, nor the network's: the same request succeeds once there is room again.
        fmt::print(stderr, "server: {} {} failed: {}\n", route->path, route->mode, error.what());
        return {kHttpInsufficientStorage};
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: {} {} failed: {}\n", route->path, route->mode, error.what());
        return {kHttpServerError};
    }
}

// Takes the writers' turn although it only reads, because it uses their connection. An unknown
// device gives `nullopt` and is not enrolled.
std::optional<std::string> Router::StoredDocument(const std::string& deviceId) {
    const std::scoped_lock turn(m_Turn);
    const std::optional<PlayerId> player = FindPlayer(m_Database, deviceId);
    if (!player) return std::nullopt;
    return LoadDocument(m_Database, *player);
}

// Enrols an unknown device without asking the quota. The text is parsed before the turn is taken,
// so one that does not parse never reaches the database.
void Router::StoreDocument(const std::string& deviceId, const std::string& json) {
    const Request request{.deviceId = deviceId, .body = ParseObject(json)};
    Transact(request, [&](Call& call) {
        call.player = FindOrEnrolPlayer(call);
        WriteDocument(call, request.body, json);
    });
}

HttpAnswer Router::Carry(const Route& route, Request& request) {
    ReadTexts(route, request);
    Reply reply;
    const auto work = [&](Call& call) {
        // Enrolment writes, and uses the quota and the generator that the writers' turn guards. A
        // route with `Access::Reads` must therefore not have the sender `Player`.
        if (route.sender == Sender::Player) call.player = FindOrEnrol(call);
        reply = route.handler(call);
        reply.extend["ServerTime"] = call.now;
    };
    if (route.access == Access::Reads) {
        Read(request, work);
    } else {
        Transact(request, work);
    }
    if (!IsEnveloped(route.protocol)) return {kHttpOk, std::move(reply.data)};
    // A damaged text must not travel under a good result and a valid signature.
    if (!reply.data.empty() && !Json::accept(reply.data)) throw std::runtime_error("the answer does not parse");
    // A `Balance` answer leaves out the extension, the server time with it, and its signature then
    // covers the data alone.
    return Envelope("", reply.data, route.protocol == Protocol::Game ? Dump(reply.extend) : "", m_Options.checksumKey);
}

// Must run under the writers' turn. Only unknown devices count against the quota, so a known
// player gets through however many have enrolled from the same address.
PlayerId Router::FindOrEnrol(Call& call) {
    const bool known = FindPlayer(call.db, call.request.deviceId).has_value();
    if (!known && !m_Enrolments.Admit(call.request.address, call.now)) throw Throttled();
    return FindOrEnrolPlayer(call);
}

HttpAnswer Router::ServeFile(std::string_view path) const {
    if (path.find('\0') != std::string_view::npos) return {kHttpNotFound};
    std::error_code error;
    // The leading slash of the request's path is dropped below, because joining an absolute path
    // would replace the folder instead of extending it.
    const fs::path folder = fs::canonical(m_Options.contentDir / "served", error);
    if (error) return {kHttpNotFound};
    // Resolved first, so that neither ".." nor a link leads out of the folder.
    const fs::path file = fs::canonical(folder / fs::path(path).relative_path(), error);
    if (error || !Contains(folder, file)) return {kHttpNotFound};
    std::optional<std::string> bytes = ReadFile(file);
    return bytes ? HttpAnswer{kHttpOk, std::move(*bytes)} : HttpAnswer{kHttpNotFound};
}

// The mutex is not recursive, so work that runs here must not call `StoredDocument`,
// `StoreDocument` or `Transact`. The clock is read after the wait for the turn, not when the
// request came in.
void Router::Transact(const Request& request, const std::function<void(Call&)>& work) {
    const std::scoped_lock turn(m_Turn);
    Call call{request, m_Options, m_Seed, m_Database, m_Random, Now()};
    m_Database.Transact([&] { work(call); });
}

void Router::Read(const Request& request, const std::function<void(Call&)>& work) {
    // Hands out the readers in rotation: with four, successive requests get 0, 1, 2, 3, 0. The
    // counter is atomic because it is advanced before any lock is held. A request waits for its
    // own reader even when another is idle.
    Reader& reader = *m_Readers[m_NextReader++ % m_Readers.size()];
    const std::scoped_lock turn(reader.turn);
    // A reading handler draws no random numbers, so the generator is only there to fill the call.
    Call call{request, m_Options, m_Seed, reader.database, m_Random, Now()};
    reader.database.Read([&] { work(call); });
}

std::int64_t Router::Now() const {
    return m_Options.now ? m_Options.now() : std::time(nullptr);
}

}  // namespace corvallen::server
