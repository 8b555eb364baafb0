#pragma once

#include <string>
#include <string_view>

namespace corvallen {

/// A constant text that needs no initialisation at start-up. Unlike a character pointer it compares by content, and
/// unlike a plain view it can be joined with `+` and passed where a std::string is wanted.
struct FixedText : std::string_view {
    constexpr FixedText(const char* text) : std::string_view(text) {}

    operator std::string() const { return {data(), size()}; }

    friend std::string operator+(FixedText left, FixedText right) { return std::string(left).append(right); }
    friend std::string operator+(FixedText left, std::string_view right) { return std::string(left).append(right); }
    friend std::string operator+(FixedText left, const char* right) { return std::string(left).append(right); }
    friend std::string operator+(std::string_view left, FixedText right) { return std::string(left).append(right); }
    friend std::string operator+(const char* left, FixedText right) { return std::string(left).append(right); }
};

}  // namespace corvallen
