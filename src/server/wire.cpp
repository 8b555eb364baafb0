/*
 * Turns request text into forms and JSON, and JSON and digests back into text. Form text is split
 * while still encoded and decoded field by field, so an escaped '&' or '=' cannot break a pair
 * apart. JSON passes textual checks before the parser sees it, and is then read through lenient
 * readers that fall back or strict ones that throw Refusal; the strict ones build on the lenient
 * ones, so both agree on what counts as a value.
 */
#include "server/wire.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <utility>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace corvallen::server {
namespace {

constexpr int kMaxJsonDepth = 32;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end; ++at) {
        unsigned char byte = 0;
        // An escape needs two characters after the '%', and both must be hex digits: from_chars
        // has to stop exactly at at + 3. "%41" becomes "A", while "%4" at the end of the text and
        // "%4z" are copied through unchanged.
        if (*at == '%' && end - at > 2 && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3) {
            decoded += static_cast<char>(byte);
            // Skips the two digits; the loop's own step moves past the '%'.
            at += 2;
        } else {
            decoded += *at == '+' && plusIsSpace ? ' ' : *at;
        }
    }
    return decoded;
}

std::string HexDigest(std::string_view text, const EVP_MD* kind) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &size, kind, nullptr)) {
        throw std::runtime_error("the digest is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

// Counts open brackets in one pass without recursion, so it can run ahead of the parser on any
// text. Brackets inside strings do not count: 32 open levels pass, and the 33rd returns true.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    bool escaped = false;
    for (const char c : text) {
        // The character after a backslash is skipped, so the escaped quote in "a\"[" does not end
        // the string and the bracket after it stays uncounted.
        if (std::exchange(escaped, false)) continue;
        escaped = c == '\\';
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == ']' || c == '}') --depth;
        if ((c == '[' || c == '{') && ++depth > kMaxJsonDepth) return true;
    }
    return false;
}

bool IsInt(const Json& value) {
    // Unsigned values are tested first because is_number_integer() holds for them too, and reading
    // 18446744073709551615 as a signed 64-bit number would give -1, which fits an int.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

/// Calls `visit(name, value)` with each field of a form, both still encoded, until it returns true.
template <typename Visit>
void VisitFields(std::string_view text, const Visit& visit) {
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        // Drops the pair and its '&'. The last pair has no '&', and the minimum keeps the removal
        // within the text.
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
        const std::size_t equals = pair.find('=');
        // A pair without '=' is passed over; one with several splits at the first, so "a=b=c"
        // gives "a" and "b=c".
        if (equals != std::string_view::npos && visit(pair.substr(0, equals), pair.substr(equals + 1))) return;
    }
}

}  // namespace

Form ParseForm(std::string_view text) {
    Form form;
    VisitFields(text, [&](std::string_view name, std::string_view value) {
        // emplace keeps the first of several fields with the same name, which is also the one
        // FormField returns. The two must agree, or a check made on one value would not cover the
        // other.
        form.emplace(PercentDecode(name, true), PercentDecode(value, true));
        return false;
    });
    return form;
}

std::string FormField(std::string_view text, std::string_view name) {
    std::string found;
    VisitFields(text, [&](std::string_view encodedName, std::string_view value) {
        if (PercentDecode(encodedName, true) != name) return false;
        found = PercentDecode(value, true);
        return true;
    });
    return found;
}

std::string DecodePath(std::string_view path) {
    return PercentDecode(path, false);
}

const std::string& Field(const Form& form, const std::string& name) {
    // Lives as long as the program, so the reference returned for an absent field stays valid. A
    // reference to a found field lasts only as long as the form holds it.
    static const std::string kAbsent;
    const auto found = form.find(name);
    return found == form.end() ? kAbsent : found->second;
}

std::string Checksum(std::string_view text, std::string_view key) {
    return HexDigest(std::string(text).append(key), EVP_md5());
}

std::string Fingerprint(std::string_view secret) {
    return HexDigest(secret, EVP_sha256());
}

Json ParseJson(std::string_view text) {
    // The parser takes a zero byte for the end of the text, and would let whatever follows it into a stored document.
    if (text.find('\0') != std::string_view::npos || NestsTooDeeply(text)) throw Refusal(kMalformedRequest);
    // The parser skips a byte-order mark, which would then stay in the stored text and trip other readers.
    if (text.starts_with(kByteOrderMark)) throw Refusal(kMalformedRequest);
    // With exceptions off, a syntax error comes back as a discarded value, which the next line
    // turns into a Refusal.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw Refusal(kMalformedRequest);
    return json;
}

Json ParseObject(std::string_view text) {
    Json json = ParseJson(text);
    if (!json.is_object()) throw Refusal(kMalformedRequest);
    return json;
}

std::string Dump(const Json& json) {
    // Compact output. Bytes that are not valid UTF-8 are replaced rather than making dump throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view key) {
    static const Json kNull;
    // On a value that is not an object, find returns end(), so this reads as null too.
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

int IntOr(const Json& object, std::string_view key, int fallback) {
    const Json& value = Member(object, key);
    return IsInt(value) ? value.get<int>() : fallback;
}

std::string TextOf(const Json& object, std::string_view key) {
    const Json& value = Member(object, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

bool IsTrue(const Json& object, std::string_view key) {
    const Json& value = Member(object, key);
    return value.is_boolean() && value.get<bool>();
}

int RequireInt(const Json& object, std::string_view key) {
    if (!IsInt(Member(object, key))) throw Refusal(kMalformedRequest);
    return IntOr(object, key, 0);
}

std::string RequireText(const Json& object, std::string_view key) {
    std::string text = TextOf(object, key);
    if (text.empty()) throw Refusal(kMalformedRequest);
    return text;
}

bool RequireFlag(const Json& object, std::string_view key) {
    if (!Member(object, key).is_boolean()) throw Refusal(kMalformedRequest);
    return IsTrue(object, key);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank after it was measured makes the read fail and gives nullopt. An empty
    // file is no failure: it gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace corvallen::server
