#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/fonts.h"

namespace corvallen {

/// Letters at the sizes they are drawn in, packed in rows onto one square page. A full page starts again, so the cache
/// is bounded however many sizes pass through it.
class GlyphCache {
public:
    struct Glyph {
        /// Pixels from the pen, y down. It has no area for a blank, or when the page is full.
        Rect box;
        Rect uv;
    };
    /// Pixels that the page's texture does not hold yet.
    struct Upload {
        glm::ivec2 corner;
        Fonts::Bitmap bitmap;
    };

    /// With an outline, the glyph is the letter grown by that many pixels.
    const Glyph& Get(Font font, char32_t code, float pixelSize, float outline, int phase);

    bool HasOverflowed() const { return m_Overflowed; }
    /// Empties the page; with `grow` it also doubles it, or returns false at the largest size.
    bool MakeRoom(bool grow);
    int PageSize() const { return m_PageSize; }
    std::vector<Upload> TakeUploads() { return std::exchange(m_Uploads, {}); }

private:
    struct Row {
        int top, height, used;
    };

    Glyph Pack(Fonts::Bitmap bitmap);
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    std::vector<Row> m_Rows;
    std::vector<Upload> m_Uploads;
    int m_PageSize = 1024;
    bool m_Overflowed = false;
};

}  // namespace corvallen
