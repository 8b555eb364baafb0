/*
 * Builds the kit's backdrops, from whole popups down to badges and gauges, each a sprite with its
 * label or inner part laid on it. The functions hand back references into the node tree, so a
 * caller can fill in or restyle the parts later. Popup combines several of them: it takes its
 * title from Plaque and its entrance from PopIn.
 */
#include "scenes/kit/frames.h"

#include "scenes/kit/motion.h"

namespace corvallen::kit {

PopupParts Popup(Parent parent, std::string name, Vec2 size, const PopupOptions& options) {
    Node& root = Group(parent, std::move(name));
    // Made before the frame so that it lies beneath it, and not put inside it, so that the
    // entrance scales the sheet but not the blocker.
    TouchArea& blocker = Blocker(root);
    Sprite& frame = Panel(root, "Frame", options.at, size, options.frame);
    PopIn(frame);

    // The board stays clear of the close button on the corner.
    constexpr float kCornerRoom = 100;
    Look board = options.plaque;
    // A popup 300 wide cuts the usual 280 board to 200; from a width of 380 upwards that board
    // keeps its full size.
    board.size.x = std::min(board.size.x, size.x - kCornerRoom);
    const LabelledParts title = Plaque(frame, "Title", {0, size.y / 2 - 6}, board, options.titleId);
    // The board is built even when it is to be hidden, because PopupParts holds a reference to its
    // label.
    title.node.SetActive(options.titled);
    return {root, frame, title.label, blocker};
}

LabelledParts Plaque(Parent parent, std::string name, Vec2 at, const Look& look, int textId) {
    constexpr float kOrnaments = 76;
    Sprite& board = Panel(parent, std::move(name), at, look.size, look.sprite);
    Label& label = Caption(board, "Label", {0, 2}, look.text.Within(look.size.x - kOrnaments), textId);
    return {board.GetNode(), board, label};
}

Sprite& Bar(Parent parent, std::string name, float y, float height) {
    return Panel(parent, std::move(name), {0, y}, {kScreenSize.x, height}, "main_top_bottom_bg");
}

Sprite& ListRow(Parent parent, std::string name, Vec2 at, Vec2 size) {
    return Panel(parent, std::move(name), at, size, "pvp_list_bg");
}

LabelledParts Amount(Parent parent, std::string name, Vec2 at, std::string_view icon, float width) {
    Sprite& pill = Panel(parent, std::move(name), at, {width, 30}, "price_tag");
    // At a width of 120 the icon spans -66 to -30, so it juts 6 past the pill's end. A centred
    // label 76 wide then starts at -27, clear of it.
    Sprite& picture = Picture(pill, "Icon", {12 - width / 2, 0}, icon, {36, 36});
    Label& label = Text(pill, "Label", {11, 0}, kOnWood.Sized(18).Within(width - 44));
    return {pill.GetNode(), picture, label};
}

LabelledParts Badge(Parent parent, std::string name, Vec2 at) {
    Sprite& disc = Picture(parent, std::move(name), at, "badge");
    return {disc.GetNode(), disc, Text(disc, "Label", {0, 0}, kNumber.Sized(14).Outlined(1).Within(20))};
}

LabelledParts Balloon(Parent parent, std::string name, Vec2 at, Vec2 size, float tailX, int textId) {
    Sprite& balloon = Panel(parent, std::move(name), at, size, "balloon");
    Picture(balloon, "Tail", {tailX, -size.y / 2 - 5}, "balloon_tail");
    Label& label = Caption(balloon, "Label", {0, 1}, kOnPaper.Wrapped(size - Vec2(32, 24)), textId);
    return {balloon.GetNode(), balloon, label};
}

Sprite& Gauge(Parent parent, std::string name, Vec2 at, Vec2 size, std::string_view fill) {
    constexpr Vec2 kRim{6, 6};
    Sprite& trough = Panel(parent, std::move(name), at, size, "gauge_back");
    // The rim is split between both sides: a 200 by 20 trough holds a 194 by 14 fill, with 3
    // showing all round.
    return Panel(trough, "Fill", {0, 0}, size - kRim, fill);
}

}  // namespace corvallen::kit
