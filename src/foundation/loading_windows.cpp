#include "foundation/loading_windows.h"

#include <algorithm>
#include <stdexcept>

namespace corvallen::LoadingWindows {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr std::uint32_t kCycles = 32;
constexpr std::size_t kWordBytes = 4;

// The cycles of one block depend on each other, but blocks do not: four side by side take as long as one, and four
// hold nearly every number of the game.
constexpr std::size_t kLanes = 4;
using Lanes = std::uint32_t __attribute__((vector_size(kLanes * kWordBytes)));

template <class Word>
Word Mix(Word word) {
    return ((word << 4) ^ (word >> 5)) + word;
}

template <class Word>
void Encipher(Word& first, Word& second, const Key& k) {
    for (std::uint32_t cycle = 0, sum = 0; cycle < kCycles; ++cycle) {
        first += Mix(second) ^ (sum + k[sum & 3]);
        sum += kDelta;
        second += Mix(first) ^ (sum + k[(sum >> 11) & 3]);
    }
}

template <class Word>
void Decipher(Word& first, Word& second, const Key& k) {
    for (std::uint32_t cycle = 0, sum = kDelta * kCycles; cycle < kCycles; ++cycle) {
        second -= Mix(first) ^ (sum + k[(sum >> 11) & 3]);
        sum -= kDelta;
        first -= Mix(second) ^ (sum + k[sum & 3]);
    }
}

std::uint32_t Ascii(std::uint8_t byte) {
    return byte < 0x80 ? byte : '?';
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<std::uint8_t>(c) < 0x80; });
}

/// One "?" for each character outside ASCII, however many bytes of UTF-8 it takes; a stray byte counts as one.
std::string AsciiCharacters(std::string_view text) {
    std::string ascii;
    int continuations = 0;
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (continuations > 0 && (byte & 0xC0) == 0x80) {
            --continuations;
            continue;
        }
        continuations = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        ascii.push_back(byte < 0x80 ? c : '?');
    }
    return ascii;
}

Key KeyWords(std::string_view key) {
    if (key.size() < Key().size()) throw std::invalid_argument("the scramble key needs at least four characters");
    return {Ascii(key[0]), Ascii(key[1]), Ascii(key[2]), Ascii(key[3])};
}

}  // namespace

std::array<char, kWordBytes> ConvertUIntToString(std::uint32_t Input) {
    std::array<char, kWordBytes> bytes;
    for (std::size_t i = 0; i < kWordBytes; ++i) bytes[i] = static_cast<char>(Input >> (8 * i));
    return bytes;
}

std::uint32_t ConvertStringToUInt(std::string_view Input) {
    if (Input.size() < kWordBytes) throw std::invalid_argument("a word needs four characters");
    const auto byte = [Input](int i) { return std::uint32_t{static_cast<std::uint8_t>(Input[i])}; };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

void code(Block& v, const Key& k) {
    Encipher(v[0], v[1], k);
}

void decode(Block& v, const Key& k) {
    Decipher(v[0], v[1], k);
}

std::string_view NextE(std::string_view data, std::string_view key, std::span<char> buffer) {
    if (!IsAscii(data)) return NextE(AsciiCharacters(data), key, buffer);
    const Key k = KeyWords(key);
    const std::size_t blocks = (data.size() + 1) / 2;
    if (buffer.size() < blocks * kBlockBytes) throw std::invalid_argument("no room for the scrambled text");

    const auto padded = [data](std::size_t i) { return i < data.size() ? Ascii(data[i]) : 0; };
    for (std::size_t start = 0; start < blocks; start += kLanes) {
        const std::size_t i = 2 * start;
        Lanes first{padded(i), padded(i + 2), padded(i + 4), padded(i + 6)};
        Lanes second{padded(i + 1), padded(i + 3), padded(i + 5), padded(i + 7)};
        Encipher(first, second, k);
        for (std::size_t lane = 0; lane < std::min(kLanes, blocks - start); ++lane) {
            char* block = &buffer[(start + lane) * kBlockBytes];
            std::ranges::copy(ConvertUIntToString(first[lane]), block);
            std::ranges::copy(ConvertUIntToString(second[lane]), block + kWordBytes);
        }
    }
    return {buffer.data(), blocks * kBlockBytes};
}

std::string_view NextD(std::string_view data, std::string_view key, std::span<char> buffer) {
    const Key k = KeyWords(key);
    const std::size_t blocks = data.size() / kBlockBytes;
    if (data.empty() || data.size() % kBlockBytes != 0) throw std::invalid_argument("not a scrambled text");
    if (buffer.size() < 2 * blocks) throw std::invalid_argument("no room for the restored text");

    const auto word = [data](std::size_t i) {
        return i * kWordBytes < data.size() ? ConvertStringToUInt(data.substr(i * kWordBytes)) : 0;
    };
    for (std::size_t start = 0; start < blocks; start += kLanes) {
        const std::size_t i = 2 * start;
        Lanes first{word(i), word(i + 2), word(i + 4), word(i + 6)};
        Lanes second{word(i + 1), word(i + 3), word(i + 5), word(i + 7)};
        Decipher(first, second, k);
        for (std::size_t lane = 0; lane < std::min(kLanes, blocks - start); ++lane) {
            buffer[i + 2 * lane] = static_cast<char>(Ascii(first[lane]));
            buffer[i + 2 * lane + 1] = static_cast<char>(Ascii(second[lane]));
        }
    }
    std::string_view text(buffer.data(), 2 * blocks);
    if (text.back() == '\0') text.remove_suffix(1);
    return text;
}

std::string NextE(std::string_view data, std::string_view key) {
    std::string result(ScrambledSize(data.size()), '\0');
    result.resize(NextE(data, key, result).size());
    return result;
}

std::string NextD(std::string_view data, std::string_view key) {
    std::string result(data.size() / kBlockBytes * 2, '\0');
    result.resize(NextD(data, key, result).size());
    return result;
}

}  // namespace corvallen::LoadingWindows
