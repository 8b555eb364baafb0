#pragma once

#include "scenes/kit/basics.h"

namespace corvallen::kit {

/// A sprite and the label on it.
struct LabelledParts {
    Node& node;
    Sprite& face;
    Label& label;

    operator Parent() const { return node; }
};

/// Parts put into a popup go onto its frame, so that they pop in with it.
struct PopupParts {
    /// The whole popup, blocker included: the node for the view, and the one to show and hide.
    Node& root;
    Sprite& frame;
    Label& title;
    TouchArea& blocker;

    operator Parent() const { return frame; }
};

struct PopupOptions {
    int titleId = kNoText;
    /// `kLacquerPlaque` for a title with a light colour tag.
    Look plaque = kPaperPlaque;
    /// False hides the title board.
    bool titled = true;
    std::string_view frame = kFramedPaper;
    Vec2 at{0, 0};
};

/// A framed sheet of paper over a blocker; it starts active. The title board sits on the top edge: keep the content
/// 44 below that edge and 26 from the others. A row of buttons goes 58 above the bottom edge.
PopupParts Popup(Parent parent, std::string name, Vec2 size, const PopupOptions& options = {});

/// A heading on a board: `kPaperPlaque`, `kLacquerPlaque` or `kRibbon`.
LabelledParts Plaque(Parent parent, std::string name, Vec2 at, const Look& look = kPaperPlaque, int textId = kNoText);
/// A wooden bar across the screen.
Sprite& Bar(Parent parent, std::string name, float y, float height = 64);
Sprite& ListRow(Parent parent, std::string name, Vec2 at, Vec2 size);
/// A light number on a dark pill, with an icon on its left end. `face` is the icon.
LabelledParts Amount(Parent parent, std::string name, Vec2 at, std::string_view icon, float width = 120);
/// A red counter for the corner of a button.
LabelledParts Badge(Parent parent, std::string name, Vec2 at);
/// A speech balloon for dark text. Its tail hangs from the bottom edge, `tailX` from the middle.
LabelledParts Balloon(Parent parent, std::string name, Vec2 at, Vec2 size, float tailX = 0, int textId = kNoText);
/// Returns the fill, for `SetFillAmount`; its node's parent is the trough.
Sprite& Gauge(Parent parent, std::string name, Vec2 at, Vec2 size, std::string_view fill = "gauge_green");

}  // namespace corvallen::kit
