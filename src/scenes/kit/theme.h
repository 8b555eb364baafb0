#pragma once

#include <string_view>

#include "engine/input/input.h"
#include "engine/render/label.h"

namespace corvallen::kit {

// The screen's edges, from its centre, and the width left between the usual margins.
inline constexpr float kTop = kScreenSize.y / 2;
inline constexpr float kBottom = -kTop;
inline constexpr float kRightEdge = kScreenSize.x / 2;
inline constexpr float kLeftEdge = -kRightEdge;
inline constexpr float kMargin = 12;
inline constexpr float kContentWidth = kScreenSize.x - 2 * kMargin;

// Depths for `Lift`, for what must lie above its place in the tree.
inline constexpr int kPopupDepth = 10;
inline constexpr int kTutorialDepth = 20;
inline constexpr int kAlertDepth = 30;
inline constexpr int kBusyDepth = 40;

inline constexpr Color kInk = Color::Hex(0x2a1a12);
inline constexpr Color kBrown = Color::Hex(0x431111);
inline constexpr Color kSlate = Color::Hex(0x455069);
inline constexpr Color kVermilion = Color::Hex(0xb3261e);
inline constexpr Color kCream = Color::Hex(0xfff2c1);
inline constexpr Color kGold = Color::Hex(0xffd873);
inline constexpr Color kNight = Color::Hex(0x10202e);

/// A text style that is varied by chaining: `kOnPaper.Sized(16).Left().Within(200)`.
struct Style : TextStyle {
private:
    // First, because clang 14 cannot evaluate it from the members above it.
    template <class T>
    constexpr Style With(T TextStyle::*member, T value) const {
        Style changed = *this;
        changed.*member = value;
        return changed;
    }

public:
    constexpr Style Sized(float height) const { return With(&TextStyle::size, height); }
    constexpr Style Coloured(Color colour) const { return With(&TextStyle::color, colour); }
    constexpr Style Outlined(float width) const { return With(&TextStyle::outline, width); }
    constexpr Style Heavy() const { return With(&TextStyle::weight, 0.022f); }
    /// The label's place is then that edge of the text.
    constexpr Style Left() const { return With(&TextStyle::align, Align::Left); }
    constexpr Style Right() const { return With(&TextStyle::align, Align::Right); }
    constexpr Style Top() const { return With(&TextStyle::verticalAlign, VerticalAlign::Top); }
    /// Shrinks to fit the width. Give every translated text a limit.
    constexpr Style Within(float width) const { return With(&TextStyle::box, Vec2(width, 0)); }
    /// Breaks into lines, and shrinks to fit the box.
    constexpr Style Wrapped(Vec2 area) const { return With(&TextStyle::box, area).With(&TextStyle::wrap, true); }
    /// For what players type: brackets are not colour tags.
    constexpr Style Verbatim() const { return With(&TextStyle::markup, false); }
};

// Dark styles are for paper and brass, and for texts with a dark colour tag.
inline constexpr Style kTitleOnPaper{
    {.size = 25, .font = Font::Title, .color = kBrown, .outlineColor = kInk, .weight = 0.024f}};
inline constexpr Style kOnPaper{{.size = 19, .color = kBrown, .outlineColor = kInk, .weight = 0.01f}};
inline constexpr Style kNote = kOnPaper.Sized(15).Coloured(kSlate);
// Light styles are outlined in ink: for wood, lacquer and pictures, and for texts with a light colour tag.
inline constexpr Style kTitleOnWood = kTitleOnPaper.Coloured(kCream).Outlined(2);
inline constexpr Style kOnWood = kOnPaper.Coloured(kCream).Heavy().Outlined(1.5f);
inline constexpr Style kNumber = kOnWood.Sized(22).Coloured(kWhite).Outlined(2);

/// How a button or a title board looks: its sprite, its size, and the text style that can be read on it.
struct Look {
    std::string_view sprite;
    Vec2 size;
    Style text;

    /// The text follows the height.
    constexpr Look Sized(Vec2 newSize) const {
        const float growth = (1 + newSize.y / size.y) / 2;
        return {sprite, newSize, text.Sized(text.size * growth)};
    }
};

inline constexpr Vec2 kButtonSize{156, 56};
/// Red, for a screen's one main action.
inline constexpr Look kPrimary{"button_primary", kButtonSize, kOnWood.Sized(22)};
inline constexpr Look kSecondary{"button_secondary", kButtonSize, kPrimary.text};
/// Green, for buying and receiving.
inline constexpr Look kBuy{"button_jade", kButtonSize, kPrimary.text};
inline constexpr Look kDanger{"button_danger", kButtonSize, kPrimary.text};
inline constexpr Look kUnavailable{"button_off", kButtonSize, kPrimary.text};
inline constexpr Look kBrassButton{"button_gold", kButtonSize, kOnPaper.Sized(22).Heavy()};
inline constexpr Look kPaperButton{"button_paper", kButtonSize, kBrassButton.text};

inline constexpr Look kPaperPlaque{"plaque_paper", {280, 56}, kTitleOnPaper};
inline constexpr Look kLacquerPlaque{"plaque_lacquer", kPaperPlaque.size, kTitleOnWood};
inline constexpr Look kRibbon{"ribbon", {260, 38}, kOnWood};

// Sprites for `Panel`.
inline constexpr std::string_view kPaper = "panel_paper";
inline constexpr std::string_view kInset = "panel_inset";
inline constexpr std::string_view kWood = "panel_wood";
inline constexpr std::string_view kLacquer = "panel_lacquer";
inline constexpr std::string_view kIndigo = "panel_indigo";
inline constexpr std::string_view kSmoke = "panel_dark";
inline constexpr std::string_view kFramedPaper = "popup_frame";
inline constexpr std::string_view kCard = "card";
inline constexpr std::string_view kSlot = "slot";

}  // namespace corvallen::kit
