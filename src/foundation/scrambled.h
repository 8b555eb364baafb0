#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "foundation/loading_windows.h"

namespace corvallen {

/// A property over a scrambled field: `Name()` reads it, `Name(value)` writes it.
#define CORVALLEN_SCRAMBLED_PROPERTY(Type, Name, field) \
    Type Name() const {                                 \
        return field;                                   \
    }                                                   \
    void Name(Type value) {                             \
        field = value;                                  \
    }

/// An int, int64, float or bool that lies in memory only as scrambled text, and otherwise acts as the plain value.
/// A float keeps 7 significant digits. Nothing is allocated, but every read deciphers, so a tight loop should read
/// once. Templates such as std::min do not look through the conversion: give them Get().
template <class T>
class Scrambled {
public:
    using value_type = T;

    constexpr Scrambled() = default;
    /// `fallback` is what reads give until the first assignment. It is not scrambled, so it needs no key.
    constexpr explicit Scrambled(T fallback) : m_Fallback(fallback) {}

    T Get() const;
    operator T() const { return Get(); }
    /// The scrambled text as it lies in memory.
    std::string_view Held() const { return {m_Text.data(), m_Size}; }

    Scrambled& operator=(T value);
    /// An integer stops at its least or greatest value rather than overflowing: a save document may hold either.
    Scrambled& operator+=(T amount) { return *this = Sum(Get(), amount); }
    Scrambled& operator-=(T amount) { return *this = Difference(Get(), amount); }
    Scrambled& operator++() { return *this += 1; }
    Scrambled& operator--() { return *this -= 1; }
    void operator++(int) { ++*this; }
    void operator--(int) { --*this; }

private:
    static T Sum(T left, T right) {
        if constexpr (std::is_integral_v<T>) {
            T sum{};
            if (!__builtin_add_overflow(left, right, &sum)) return sum;
            return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        } else {
            return left + right;
        }
    }
    static T Difference(T left, T right) {
        if constexpr (std::is_integral_v<T>) {
            T difference{};
            if (!__builtin_sub_overflow(left, right, &difference)) return difference;
            return right < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
        } else {
            return left - right;
        }
    }

    // Room for "False", for "-1.234568e-38" and "-2147483648", or for the least 64-bit integer.
    static constexpr std::size_t kLongestText = std::is_same_v<T, bool> ? 6 : sizeof(T) == 4 ? 14 : 20;

    std::array<char, LoadingWindows::ScrambledSize(kLongestText)> m_Text{};
    std::uint8_t m_Size = 0;
    T m_Fallback{};
};

/// The same for an ASCII text; any other character reads back as one "?".
template <>
class Scrambled<std::string> {
public:
    using value_type = std::string;

    std::string Get() const;
    operator std::string() const { return Get(); }
    bool empty() const { return m_Text.empty(); }

    Scrambled& operator=(std::string_view value);

    bool operator==(const Scrambled&) const = default;
    bool operator==(std::string_view text) const { return Get() == text; }

private:
    std::string m_Text;
};

}  // namespace corvallen

template <class T>
struct fmt::formatter<corvallen::Scrambled<T>> : fmt::formatter<T> {
    auto format(const corvallen::Scrambled<T>& value, auto& context) const {
        return fmt::formatter<T>::format(value.Get(), context);
    }
};
