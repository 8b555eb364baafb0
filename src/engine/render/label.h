#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/drawable.h"

namespace corvallen {

struct TextLayout;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class Font { Bold, Title };

struct TextStyle {
    /// The height of the letters, in the node's units.
    float size = 20;
    Font font = Font::Bold;
    /// Of text that no tag colours.
    Color color = kWhite;
    /// The node stands at this edge, or the middle, of the text and its box.
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// The text shrinks until it fits the box; 0 leaves that direction free.
    Vec2 box{0};
    /// Breaks lines at the box's width, between words where it can.
    bool wrap = false;
    float lineSpacing = 1.25f;
    /// The outline's thickness, in the node's units.
    float outline = 0;
    Color outlineColor = kBlack;
    /// Reads "[rrggbb]" as a change of colour and "[-]" as its end.
    bool markup = true;
    /// Thickens the strokes on each side by this share of the size.
    float weight = 0;
};

/// UTF-8 text, in the UI or in the world.
class Label : public Drawable {
public:
    explicit Label(TextStyle style = {}, std::string_view text = {});

    const std::string& Text() const { return m_Text; }
    /// Cheap when the text is the same.
    void SetText(std::string_view text);
    /// As the player reads it: without colour tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);

    /// Draws a caret behind the last letter.
    bool m_ShowsCaret = false;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

private:
    const TextLayout& Layout() const;

    TextStyle m_Style;
    std::string m_Text;
    mutable std::shared_ptr<const TextLayout> m_Layout;
};

}  // namespace corvallen
