/*
 * Converts numbers to and from text; the parsers share one template built on from_chars, which
 * ignores the locale.
 */
#include "engine/text/numbers.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/text/strings.h"

namespace corvallen {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus. "+5" loses its plus here, while "+-5" keeps it and
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string Grouped(std::int64_t value) {
    return value == 0 ? "" : GroupedOrZero(value);
}

std::string GroupedOrZero(std::int64_t value) {
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so a comma never shifts the places still to come: "-1234567" becomes
    // "-1234,567", then "-1,234,567". Counting from firstDigit keeps "-123" from becoming "-,123".
    for (std::size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup) text.insert(end - kGroup, 1, ',');
    return text;
}

std::string FloatText(float value) {
    return fmt::format("{:.7G}", value);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = Parse<float>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace corvallen
