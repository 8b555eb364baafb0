/*
 * Turns a run of letters into pen positions around a label's node. The constructor measures the
 * letters once, as running sums in units of the text's size. Run breaks them into lines against
 * the box divided by the current size, and tries smaller sizes until the text fits or the steps
 * run out; Place then scales the chosen lines. Lines are ranges of letter indices, so each retry
 * only walks the sums again.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/render/fonts.h"

// Widths and heights here are in units of the text's size, so that shrinking measures nothing again.
namespace corvallen {
namespace {

/// How far below a line's top its baseline lies. It centres Hangul and capitals.
constexpr float kBaseline = 0.86f;
constexpr float kShrinkStep = 0.96f;
// Sixty steps of 0.96 leave about 9% of the style's size, which bounds the loop for text that
// never fits.
constexpr int kMostShrinkSteps = 60;
/// A word is broken only when shrinking this far would not make it fit.
constexpr float kSmallestToKeepWords = 0.7f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// A half-open range of letter indices; an empty line has begin equal to end.
struct Line {
    std::size_t begin, end;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 extent{0};
    bool breaksWord = false;
};

class Typesetter {
public:
    Typesetter(std::span<const Letter> letters, const TextStyle& style) : m_Letters(letters), m_Style(style) {
        // There is one pen more than there are letters, so the width of any range is the
        // difference of two pens.
        m_Pens.push_back(0);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const char32_t code = letters[i].code;
            float advance = code < ' ' ? 0 : Fonts::Advance(style.font, code);
            if (advance > 0 && i + 1 < letters.size()) advance += Fonts::Kerning(style.font, code, letters[i + 1].code);
            m_Pens.push_back(m_Pens.back() + advance);
        }
    }

    TextLayout Run() const {
        // A side of zero or less sets no limit.
        const Vec2 box(m_Style.box.x > 0 ? m_Style.box.x : kUnlimited, m_Style.box.y > 0 ? m_Style.box.y : kUnlimited);
        float size = m_Style.size;
        Paragraphs text = Break(m_Style.wrap ? box.x / size : kUnlimited);
        for (int step = 0; m_Style.wrap && step < kMostShrinkSteps; ++step) {
            // With size 1, a box 3 wide and a longest word of 4, 4 * 0.7 = 2.8 fits, so the text
            // shrinks until the word is whole, after 8 steps. A word of 5 would need 3.5 and stays
            // broken.
            const bool savesWord = text.breaksWord && LongestWord() * m_Style.size * kSmallestToKeepWords <= box.x;
            if (text.extent.y * size <= box.y && !savesWord) break;
            size *= kShrinkStep;
            text = Break(box.x / size);
        }
        // Without wrapping the loop never runs, so only this minimum can take the size below the
        // style's.
        return Place(text, std::min({size, Ratio(box.x, text.extent.x, size), Ratio(box.y, text.extent.y, size)}));
    }

private:
    float Width(Line line) const { return m_Pens[line.end] - m_Pens[line.begin]; }

    float LongestWord() const {
        float longest = 0;
        for (std::size_t begin = 0, i = 0; i < m_Letters.size(); ++i) {
            // A blank moves begin past itself, so the range measured next is empty and adds
            // nothing.
            if (m_Letters[i].code <= ' ') begin = i + 1;
            longest = std::max(longest, Width({begin, i + 1}));
        }
        return longest;
    }

    Paragraphs Break(float width) const {
        Paragraphs text;
        std::size_t begin = 0;
        // The last run of blanks.
        Line gap{0, 0};
        for (std::size_t i = 0; i < m_Letters.size(); ++i) {
            const char32_t code = m_Letters[i].code;
            if (code == '\n') {
                // The newline belongs to neither line. Braces evaluate from left to right, so the
                // old begin is taken before it moves.
                text.lines.push_back({std::exchange(begin, i + 1), i});
            } else if (code == ' ') {
                // Adjoining blanks grow one gap, so a break there swallows the whole run.
                gap = {gap.end == i ? gap.begin : i, i + 1};
            } else {
                // A gap at the line's start is no place to break, or an empty line would result.
                // With advances of 0.5 and a width of 2, "ab cd" overflows at d: the line {0, 2}
                // is stored and the next begins at 3.
                if (gap.begin > begin && Width({begin, i + 1}) > width) {
                    text.lines.push_back({std::exchange(begin, gap.end), gap.begin});
                }
                // Each line keeps at least one letter, even one wider than the box.
                if (i > begin && Width({begin, i + 1}) > width) {
                    text.lines.push_back({std::exchange(begin, i), i});
                    text.breaksWord = true;
                }
            }
        }
        // Stored even when empty, so there is always a line to count and to place the end pen on.
        text.lines.push_back({begin, m_Letters.size()});
        for (Line& line : text.lines) {
            while (line.end > line.begin && Width(line) > width && m_Letters[line.end - 1].code == ' ') --line.end;
            text.extent.x = std::max(text.extent.x, Width(line));
        }
        text.extent.y = 1 + static_cast<float>(text.lines.size() - 1) * m_Style.lineSpacing;
        return text;
    }

    TextLayout Place(const Paragraphs& text, float size) const {
        // Both enumerations run from one edge over the middle to the other.
        const float leftShare = static_cast<float>(m_Style.align) / 2;
        const float topShare = static_cast<float>(m_Style.verticalAlign) / 2;
        const Vec2 extent = text.extent * size;
        // Y points up. An extent of 4 by 2 with both shares at one half puts the corner at (-2,
        // -1), centring the text on the node.
        const Vec2 corner(-leftShare * extent.x, (topShare - 1) * extent.y);

        TextLayout layout{.size = size, .bounds = {corner, corner + extent}};
        float baseline = layout.bounds.max.y - kBaseline * size;
        for (const Line& line : text.lines) {
            const auto penAt = [&](std::size_t i) {
                return Vec2((Width({line.begin, i}) - leftShare * Width(line)) * size, baseline);
            };
            for (std::size_t i = line.begin; i < line.end; ++i) {
                if (m_Letters[i].code > ' ') layout.letters.push_back({m_Letters[i], penAt(i)});
            }
            layout.end = penAt(line.end);
            baseline -= m_Style.lineSpacing * size;
        }
        return layout;
    }

    std::span<const Letter> m_Letters;
    const TextStyle& m_Style;
    /// Where each letter would start, and the last one end, on a single line.
    std::vector<float> m_Pens;
};

}  // namespace

TextLayout LayOutText(std::span<const Letter> letters, const TextStyle& style) {
    return Typesetter(letters, style).Run();
}

}  // namespace corvallen
