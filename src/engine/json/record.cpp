/*
 * Converts single values between Json and C++ types for the record templates, which pick an
 * overload by the member's type. A Read returns false when it cannot convert, and that result
 * travels up through the enclosing reads. A Write appends to the caller's string, so nested values
 * build one text in order.
 */
#include "engine/json/record.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace corvallen::record {
namespace {

template <class T>
bool Take(std::optional<T> parsed, T& value) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

/// A number nearer to zero than any float reads as the float it rounds to, which is zero. One beyond the greatest
/// float has none and still fails the read.
bool TakeTiny(const Json& json, float& value) {
    if (json.GetKind() != Json::Kind::Integer && json.GetKind() != Json::Kind::Number) return false;
    const std::string& text = json.AsText();
    double wide = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    // This min() is the smallest normal float, about 1.18e-38, not the most negative one. 1e-50
    // passes and is cast to 0, while 1e39 is refused here.
    if (std::abs(wide) >= std::numeric_limits<float>::min()) return false;
    value = static_cast<float>(wide);
    return true;
}

}  // namespace

std::string_view TakeName(std::string_view& names) {
    const auto comma = names.find(',');
    const auto name = Trim(names.substr(0, comma));
    // From "a, b" the first call returns "a" and leaves " b"; the second finds no comma and
    // empties the list. Without the npos case, comma + 1 would wrap to 0 and remove nothing.
    names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
    return name;
}

bool Read(const Json& json, int& value) {
    return json.GetKind() == Json::Kind::Integer && Take(ParseInt(json.AsText()), value);
}

bool Read(const Json& json, std::uint8_t& value) {
    int whole = 0;
    // 256 is a valid int but is refused here, where the cast would wrap it to 0.
    if (!Read(json, whole) || whole < 0 || whole > std::numeric_limits<std::uint8_t>::max()) return false;
    value = static_cast<std::uint8_t>(whole);
    return true;
}

bool Read(const Json& json, std::int64_t& value) {
    return json.GetKind() == Json::Kind::Integer && Take(ParseInt64(json.AsText()), value);
}

bool Read(const Json& json, float& value) {
    return Take(ParseFloat(json.AsText()), value) || TakeTiny(json, value);
}

bool Read(const Json& json, bool& value) {
    if (json.GetKind() != Json::Kind::Flag) return false;
    value = json.AsFlag();
    return true;
}

bool Read(const Json& json, std::string& value) {
    if (json.GetKind() != Json::Kind::Text && !json.IsNull()) return false;
    value = json.AsText();
    return true;
}

bool Read(const Json& json, std::optional<std::string>& value) {
    value.reset();
    // Null is tested first because the text overload would accept it and give an empty string
    // instead of an absent one.
    return json.IsNull() || Read(json, value.emplace());
}

void Write(std::string& out, int value) {
    out += std::to_string(value);
}

void Write(std::string& out, std::uint8_t value) {
    // The widening selects the int overload; passing the byte on would call this function again.
    Write(out, int{value});
}

void Write(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

void Write(std::string& out, float value) {
    // JSON has no word for infinity or NaN, and a document that holds one could never be read again.
    const std::string text = FloatText(std::isfinite(value) ? value : 0);
    out += text;
    // A text such as "2" becomes "2.0", so that it parses back as a Number and not an Integer.
    if (text.find_first_of(".E") == text.npos) out += ".0";
}

void Write(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void Write(std::string& out, const std::string& value) {
    out += JsonQuote(value);
}

void Write(std::string& out, const std::optional<std::string>& value) {
    out += value ? JsonQuote(*value) : "null";
}

}  // namespace corvallen::record
