/*
 * Works on text as bytes: cutting, replacing, lowering, converting to and from UTF-8, and
 * computing digests. Decoding and encoding share one table of the smallest character for each
 * sequence length; the decoder uses it to reject overlong forms, the encoder to choose a length.
 */
#include "engine/text/strings.h"

#include <array>
#include <bit>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace corvallen {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;
/// The smallest character that needs a sequence of that many bytes.
constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
constexpr int kBitsPerTrailByte = 6;

bool IsSurrogate(char32_t character) {
    return character >= 0xd800 && character <= 0xdfff;
}

/// Takes one character, or one bad byte, off the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::string_view rest = text.substr(1);
    // Only the lead byte is taken off at first, so a failure below costs one byte and decoding
    // resumes at the very next one.
    text = rest;
    // The leading one bits give the length: 0xE2 is 11100010, a sequence of three bytes. None
    // means ASCII, and a single one is a trail byte without a lead.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length >= kSmallestOfLength.size() || rest.size() < length - 1) return kReplacement;

    // Drops the length bits: for 0xE2 the mask is 0x0F, which leaves 2. The trail bytes 0x82 and
    // 0xAC then make it 0x82 and 0x20AC.
    char32_t character = lead & (0x7f >> length);
    for (const char trail : rest.substr(0, length - 1)) {
        if ((trail & 0xc0) != 0x80) return kReplacement;
        character = character << kBitsPerTrailByte | (trail & 0x3f);
    }
    // The bytes C0 80 decode to 0, which is below 0x80 and so an overlong form; surrogates and
    // values past the last character are refused as well.
    if (character < kSmallestOfLength[length] || character > kLastCharacter || IsSurrogate(character)) {
        return kReplacement;
    }
    text.remove_prefix(length - 1);
    return character;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece even when empty: "a,b," gives three.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty pattern would match at 0 forever, hence the check. Only the remaining text is
    // searched, so replacing "a" by "aa" ends.
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // 0x20AC reaches 0x80 and 0x800 but not 0x10000, so its length grows to 3.
        int length = 1;
        while (length + 1 < std::ssize(kSmallestOfLength) && character >= kSmallestOfLength[length + 1]) ++length;
        // The cast keeps the low eight bits: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves the
        // marker 0xE0.
        const unsigned marker = length == 1 ? 0 : 0xff00u >> length;
        text += static_cast<char>(marker | character >> (kBitsPerTrailByte * (length - 1)));
        for (int trail = length - 2; trail >= 0; --trail) {
            text += static_cast<char>(0x80 | (character >> (kBitsPerTrailByte * trail) & 0x3f));
        }
    }
    return text;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // Two digits for each byte keep leading zeros: 0x0A gives "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::uint32_t Crc32(std::string_view bytes) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    // Built once, on the first call. Each entry is the effect of eight single-bit steps, lowest
    // bit first, so the loop below can take a whole byte at a time.
    static const auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t index = 0; index < table.size(); ++index) {
            std::uint32_t value = index;
            for (int bit = 0; bit < 8; ++bit) value = (value & 1) ? kPolynomial ^ (value >> 1) : value >> 1;
            table[index] = value;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) crc = kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFF;
}

}  // namespace corvallen
