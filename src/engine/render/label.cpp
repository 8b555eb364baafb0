#include "engine/render/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

/// Larger letters are stretched from this many pixels.
constexpr float kLargestGlyph = 192;
constexpr float kSmallestGlyph = 1;
constexpr float kSizesPerOctave = 3;
/// Small, narrow letters look unevenly spaced on whole pixels, so they are placed more finely.
constexpr float kLargestFineGlyph = 32;
constexpr char32_t kFirstWideLetter = 0x1100;
constexpr char32_t kCaret = '|';

/// Draws letters of one size. Upright, unscaled text is drawn pixel for pixel. Other text is stretched from the next
/// of a few fixed sizes, so that a scale tween does not fill the glyph cache.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, Font font, float size) : m_List(list), m_Font(font) {
        const Affine& toPixels = list.ToPixels();
        const float unscaled = list.PixelsPerUnit();
        const float distortion =
            glm::length(toPixels.x - Vec2(unscaled, 0)) + glm::length(toPixels.y + Vec2(0, unscaled));
        m_PixelSize = size * std::max(glm::length(toPixels.x), glm::length(toPixels.y));
        m_Snaps = distortion < unscaled * 0.001f && m_PixelSize <= kLargestGlyph;
        if (!m_Snaps) {
            const float rung = std::ceil(std::log2(m_PixelSize) * kSizesPerOctave) / kSizesPerOctave;
            m_PixelSize = std::min(std::round(std::exp2(rung)), kLargestGlyph);
        }
        m_UnitsPerPixel = size / m_PixelSize;
    }

    bool IsLegible() const { return m_PixelSize >= kSmallestGlyph; }

    void Paint(char32_t code, Vec2 pen, Color color, float outline = 0) const {
        const Affine& toPixels = m_List.ToPixels();
        Affine place = toPixels * Affine{{m_UnitsPerPixel, 0}, {0, -m_UnitsPerPixel}, pen};
        int phase = 0;
        if (m_Snaps) {
            // The origin is snapped on its own, so that the letters of a moving text keep their distances.
            const Vec2 offset = place.origin - toPixels.origin;
            const bool fine = code < kFirstWideLetter && m_PixelSize < kLargestFineGlyph;
            const float left = std::floor(offset.x + (fine ? 0.5f / Fonts::kPhases : 0.5f));
            if (fine) phase = std::clamp(RoundToInt((offset.x - left) * Fonts::kPhases), 0, Fonts::kPhases - 1);
            place = {.origin = glm::round(toPixels.origin) + Vec2(left, std::round(offset.y))};
        }
        const auto& glyph = m_List.Glyphs().Get(m_Font, code, m_PixelSize, outline / m_UnitsPerPixel, phase);
        Corners corners = CornersOf(glyph.box);
        for (Vec2& corner : corners) corner = place.Apply(corner);
        m_List.AddGlyph(corners, glyph.uv, color);
    }

private:
    DrawList& m_List;
    Font m_Font;
    float m_PixelSize;
    float m_UnitsPerPixel;
    bool m_Snaps;
};

}  // namespace

Label::Label(TextStyle style, std::string_view text) : m_Style(style), m_Text(text) {}

void Label::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    m_Layout.reset();
}

std::string Label::PlainText() const {
    std::u32string plain;
    for (const Letter& letter : ParseMarkup(m_Text, m_Style.markup)) plain += letter.code;
    return EncodeUtf8(plain);
}

void Label::SetStyle(const TextStyle& style) {
    m_Style = style;
    m_Layout.reset();
}

const TextLayout& Label::Layout() const {
    if (!m_Layout) m_Layout = std::make_shared<TextLayout>(LayOutText(ParseMarkup(m_Text, m_Style.markup), m_Style));
    return *m_Layout;
}

Rect Label::LocalBounds() const {
    return Layout().bounds;
}

void Label::Draw(DrawList& list) const {
    const TextLayout& layout = Layout();
    const GlyphPainter painter(list, m_Style.font, layout.size);
    if (!painter.IsLegible()) return;

    // Letters that are out of sight, as in a long scrolled text, are not even rasterized.
    const Rect visible = list.VisibleBounds();
    const Rect reach{visible.min - 2 * layout.size, visible.max + 2 * layout.size};
    const float weight = m_Style.weight * layout.size;
    if (m_Style.outline > 0) {
        const float outline = weight + m_Style.outline * layout.size / m_Style.size;
        const Color color = m_Style.outlineColor.WithAlpha(m_Style.outlineColor.a * m_Style.color.a);
        for (const auto& [letter, pen] : layout.letters) {
            if (reach.Contains(pen)) painter.Paint(letter.code, pen, color, outline);
        }
    }
    for (const auto& [letter, pen] : layout.letters) {
        if (!reach.Contains(pen)) continue;
        const Color color = letter.color ? Color::Hex(*letter.color, m_Style.color.a) : m_Style.color;
        painter.Paint(letter.code, pen, color, weight);
    }
    if (m_ShowsCaret) painter.Paint(kCaret, layout.end, m_Style.color);
}

}  // namespace corvallen
