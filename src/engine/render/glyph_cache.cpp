/*
 * Turns letters into places on one shared page, rasterizing each combination of font, size,
 * outline and phase once. A miss in `Get` runs through rasterizing, optional thickening and
 * packing, and leaves the pixels queued until `TakeUploads` fetches them. When a letter finds no
 * room, an empty glyph is stored and the overflow flag stays up until `MakeRoom` clears
 * everything, after which the caller has to ask for its letters again, as `DrawList::Build` does.
 */
#include "engine/render/glyph_cache.h"

#include <algorithm>
#include <cmath>

namespace corvallen {
namespace {

constexpr int kLargestPage = 2048;
constexpr int kRowHeightStep = 8;
constexpr float kOutlineStep = 0.25f;
constexpr float kThickestOutline = 24;
constexpr float kFull = 255;

using Fonts::Bitmap;

Bitmap Padded(const Bitmap& source, int margin) {
    Bitmap padded{source.offset - margin, source.size + 2 * margin};
    padded.coverage.resize(padded.size.x * padded.size.y);
    for (int y = 0; y < source.size.y; ++y) {
        std::copy_n(&source.coverage[y * source.size.x], source.size.x,
                    &padded.coverage[(y + margin) * padded.size.x + margin]);
    }
    return padded;
}

/// Stamps a soft disc on every pixel of the letter's edge.
Bitmap Grown(const Bitmap& letter, float radius) {
    // A positive radius gives a margin of at least 1, so neither the neighbour lookups nor the
    // disc's steps below leave the bitmap.
    const int reach = static_cast<int>(std::ceil(radius));
    const Bitmap source = Padded(letter, reach);
    const int width = source.size.x;
    std::vector<std::pair<int, float>> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) disc.emplace_back(y * width + x, radius - glm::length(Vec2(x, y)));
    }

    Bitmap grown = source;
    const std::uint8_t* ink = source.coverage.data();
    for (int at = 0; at < std::ssize(source.coverage); ++at) {
        if (ink[at] == 0 || std::min({ink[at - 1], ink[at + 1], ink[at - width], ink[at + width]}) == kFull) continue;
        for (const auto& [step, depth] : disc) {
            std::uint8_t& pixel = grown.coverage[at + step];
            // With radius 2, a full pixel fills those up to 2 away and gives 194 at (2, 1), 2.24
            // away. The maximum keeps overlapping discs from adding up.
            pixel = std::max(pixel, static_cast<std::uint8_t>(Clamp01(depth + ink[at] / kFull) * kFull));
        }
    }
    return grown;
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::Get(Font font, char32_t code, float pixelSize, float outline, int phase) {
    const int sizeSteps = std::max(1, RoundToInt(pixelSize / Fonts::kSizeStep));
    const int outlineSteps = RoundToInt(std::clamp(outline, 0.0f, kThickestOutline) / kOutlineStep);
    // The thickest outline is 96 steps, which fits the eight bits between the phase and the size.
    const auto key =
        std::uint64_t{code} << 32 | sizeSteps << 12 | outlineSteps << 4 | phase << 2 | static_cast<int>(font);
    const auto [place, isNew] = m_Glyphs.try_emplace(key);
    if (!isNew) return place->second;

    Bitmap bitmap = Fonts::Rasterize(font, code, static_cast<float>(sizeSteps) * Fonts::kSizeStep, phase);
    // The empty glyph stays in the map, so a blank is not rasterized again.
    if (bitmap.coverage.empty()) return place->second;
    if (outlineSteps > 0) bitmap = Grown(bitmap, static_cast<float>(outlineSteps) * kOutlineStep);
    return place->second = Pack(std::move(bitmap));
}

// Two clear pixels go around the letter: one for its quad to fade out in, one to keep filtering off the neighbours.
GlyphCache::Glyph GlyphCache::Pack(Bitmap bitmap) {
    bitmap = Padded(bitmap, 2);
    const auto corner = Allocate(bitmap.size);
    if (!corner) {
        m_Overflowed = true;
        return {};
    }
    const auto page = static_cast<float>(m_PageSize);
    const Glyph glyph{{bitmap.offset + 1, bitmap.offset + bitmap.size - 1},
                      {Vec2(*corner + 1) / page, Vec2(*corner + bitmap.size - 1) / page}};
    m_Uploads.push_back({*corner, std::move(bitmap)});
    return glyph;
}

std::optional<glm::ivec2> GlyphCache::Allocate(glm::ivec2 size) {
    // Heights are rounded up so that similar letters share rows: 17 to 24 all become 24.
    const int height = (size.y + kRowHeightStep - 1) / kRowHeightStep * kRowHeightStep;
    for (Row& row : m_Rows) {
        if (row.height != height || row.used + size.x > m_PageSize) continue;
        return glm::ivec2(std::exchange(row.used, row.used + size.x), row.top);
    }
    const int top = m_Rows.empty() ? 0 : m_Rows.back().top + m_Rows.back().height;
    if (top + height > m_PageSize || size.x > m_PageSize) return std::nullopt;
    m_Rows.push_back({top, height, size.x});
    return glm::ivec2(0, top);
}

bool GlyphCache::MakeRoom(bool grow) {
    // The refusal leaves glyphs and the overflow flag untouched, which ends the loop in
    // `DrawList::Build`.
    if (grow && m_PageSize == kLargestPage) return false;
    if (grow) m_PageSize *= 2;
    m_Glyphs.clear();
    m_Rows.clear();
    // Waiting uploads point at corners of the old packing and would overwrite new letters.
    m_Uploads.clear();
    m_Overflowed = false;
    return true;
}

}  // namespace corvallen
