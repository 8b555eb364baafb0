#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace corvallen {

struct Letter {
    char32_t code;
    /// 0xRRGGBB; nothing where no tag colours it.
    std::optional<std::uint32_t> color;
};

/// Decodes UTF-8 text. With `readTags`, "[rrggbb]" starts a colour and "[-]" returns to the one before; any other
/// bracket is text.
std::vector<Letter> ParseMarkup(std::string_view text, bool readTags = true);

}  // namespace corvallen
