#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text. None of it depends on the locale.
namespace corvallen {

/// The pattern "#,#": digits grouped by three, and an empty text for 0.
std::string Grouped(std::int64_t value);
/// The same, but "0" for 0.
std::string GroupedOrZero(std::int64_t value);
/// Seven significant digits; with an exponent ("1E+07") outside 0.0001 to 9999999.
std::string FloatText(float value);

/// The whole text must be the number, but for white space around it and a leading sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace corvallen
