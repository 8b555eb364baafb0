#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace corvallen::server {

using Json = nlohmann::json;
using Form = std::map<std::string, std::string>;

/// A request that is not carried out. Its text travels as "error_msg", and whatever the request wrote is rolled back.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr const char* kMalformedRequest = "MALFORMED_REQUEST";

/// The fields of a URL-encoded form or query.
Form ParseForm(std::string_view text);

/// The first field of that name in a URL-encoded form, decoded; empty when there is none. It reads the form without
/// keeping its other fields, so that a request can be verified before its fields are parsed.
std::string FormField(std::string_view text, std::string_view name);

/// A URL's path with its escapes decoded. Unlike in a form, '+' stays as it is.
std::string DecodePath(std::string_view path);

/// A field of a form; empty when it is absent.
const std::string& Field(const Form& form, const std::string& name);

/// The keyed MD5 that signs requests and answers.
std::string Checksum(std::string_view text, std::string_view key);

/// What is stored in place of an id or a receipt, which are as good as passwords.
std::string Fingerprint(std::string_view secret);

/// Refuses text that is not JSON, or is nested so deeply that copying it could exhaust the stack.
Json ParseJson(std::string_view text);
Json ParseObject(std::string_view text);
std::string Dump(const Json& json);

/// Lenient readers: anything absent or of another type reads as null or as the fallback.
const Json& Member(const Json& object, std::string_view key);
int IntOr(const Json& object, std::string_view key, int fallback);
std::string TextOf(const Json& object, std::string_view key);
bool IsTrue(const Json& object, std::string_view key);

/// Strict readers: they refuse the request instead. A required text is not empty.
int RequireInt(const Json& object, std::string_view key);
std::string RequireText(const Json& object, std::string_view key);
bool RequireFlag(const Json& object, std::string_view key);

std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace corvallen::server
