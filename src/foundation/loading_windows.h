#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The value scrambler, under a name that does not give it away. It keeps numbers from being found by a search of the
/// game's memory; it is no protection for secrets. Every two ASCII characters become one XTEA block of eight bytes,
/// and only the first four characters of a key count. A shorter key, or a text that cannot have been scrambled,
/// throws std::invalid_argument.
namespace corvallen::LoadingWindows {

using Block = std::array<std::uint32_t, 2>;
using Key = std::array<std::uint32_t, 4>;

inline constexpr std::size_t kBlockBytes = 8;

constexpr std::size_t ScrambledSize(std::size_t plainSize) {
    return (plainSize + 1) / 2 * kBlockBytes;
}

/// Scrambles a text. A character outside ASCII becomes one "?".
std::string NextE(std::string_view data, std::string_view key);
/// Restores what NextE made of a text that was not empty.
std::string NextD(std::string_view data, std::string_view key);

/// The same without allocating: the result is the start of `buffer`, which must be large enough.
std::string_view NextE(std::string_view data, std::string_view key, std::span<char> buffer);
std::string_view NextD(std::string_view data, std::string_view key, std::span<char> buffer);

/// XTEA with 32 cycles, in place.
void code(Block& v, const Key& k);
void decode(Block& v, const Key& k);
/// The four characters of a word, lowest byte first.
std::array<char, 4> ConvertUIntToString(std::uint32_t Input);
/// The word of the first four characters of a text, lowest byte first.
std::uint32_t ConvertStringToUInt(std::string_view Input);

}  // namespace corvallen::LoadingWindows
