/*
 * Turns UTF-8 text into one letter per code point, each with the colour in force where it stood.
 * `ParseMarkup` takes the decoded text from the front: a colour tag pushes onto a stack, an end
 * tag pops it, and all else becomes a letter in the stack's top colour.
 */
#include "engine/render/markup.h"

#include "engine/text/strings.h"

namespace corvallen {
namespace {

constexpr std::u32string_view kEndTag = U"[-]";
constexpr std::size_t kColorTagLength = 8;

std::optional<std::uint32_t> LeadingColorTag(std::u32string_view text) {
    if (text.size() < kColorTagLength || text[0] != '[' || text[kColorTagLength - 1] != ']') return std::nullopt;
    std::uint32_t color = 0;
    for (char32_t digit : text.substr(1, kColorTagLength - 2)) {
        if (digit >= 'A' && digit <= 'F') digit += 'a' - 'A';
        const std::size_t value = std::u32string_view(U"0123456789abcdef").find(digit);
        if (value == std::u32string_view::npos) return std::nullopt;
        color = color << 4 | static_cast<std::uint32_t>(value);
    }
    return color;
}

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view text, bool readTags) {
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<Letter> letters;
    // The first entry, no colour, is never popped, so `colors.back()` stays valid and a stray
    // "[-]" vanishes without effect.
    std::vector<std::optional<std::uint32_t>> colors(1);
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const auto color = readTags ? LeadingColorTag(rest) : std::nullopt) {
            colors.push_back(color);
            rest.remove_prefix(kColorTagLength);
        } else if (readTags && rest.starts_with(kEndTag)) {
            if (colors.size() > 1) colors.pop_back();
            rest.remove_prefix(kEndTag.size());
        } else {
            letters.push_back({rest.front(), colors.back()});
            rest.remove_prefix(1);
        }
    }
    return letters;
}

}  // namespace corvallen
