/*
 * Lays out a tutorial page by adding nodes under m_Node, later ones over earlier ones. The veil
 * and text methods return the page so that calls can be chained, while the tap and drag methods
 * end the chain. Say also leaves its height and its labels behind for TapAnywhere and Line.
 */
#include "scenes/lobby/tour_page.h"

namespace corvallen {
namespace {

constexpr int kTextGuideName = 2261;
constexpr int kTextTapToGoOn = 2262;

constexpr Color kVeil = kit::kNight.WithAlpha(0.68f);
constexpr Vec2 kBoxSize{456, 136};
/// From the hand's centre to the tip of its finger.
constexpr Vec2 kFingertip{-8, 30};

Button& AddNext(kit::Parent parent, Rect area, Listener<> next) {
    auto& button = kit::Group(parent, "Next", area.Centre()).Add<Button>(area.Size());
    button.BindKey(Key::Enter);
    return button.OnClick(std::move(next));
}

}  // namespace

TourPage::TourPage(kit::Parent step, std::string name) : m_Node(kit::Group(step, std::move(name))) {
    kit::Blocker(m_Node, 0);
}

TourPage& TourPage::Veil() {
    kit::Wash(m_Node, "Veil", kVeil);
    return *this;
}

TourPage& TourPage::Spotlight(Rect area) {
    const Vec2 far = kScreenSize;
    // The top and bottom strips run the full width and the side strips fill only the area's own
    // height, so the translucent panels do not overlap and darken. For an area from (0, 0) to
    // (100, 50), the left strip ends at x = 0 and spans y from 0 to 50.
    const Rect sides[] = {{{-far.x, area.max.y}, far},
                          {-far, {far.x, area.min.y}},
                          {{-far.x, area.min.y}, {area.min.x, area.max.y}},
                          {{area.max.x, area.min.y}, {far.x, area.max.y}}};
    for (const Rect& side : sides) kit::Panel(m_Node, "Veil", side.Centre(), side.Size(), "white").SetColor(kVeil);
    kit::Blink(kit::Panel(m_Node, "Focus", area.Centre(), area.Size() + Vec2(16), "focus_frame"));
    return *this;
}

TourPage& TourPage::Say(float y, std::initializer_list<int> textIds) {
    constexpr Vec2 kPortrait{150, 185};
    constexpr Vec2 kTextArea{280, 100};
    m_BoxY = y;
    Sprite& box = kit::Panel(m_Node, "Guide", {0, y}, kBoxSize, kit::kIndigo);
    kit::FadeIn(box, 0.2f);
    // Sets the portrait's foot 6 above the box's lower edge: (185 - 136) / 2 + 6 = 30.5, so the
    // head rises 55 above the box.
    kit::Picture(box, "Portrait", {-148, (kPortrait.y - kBoxSize.y) / 2 + 6}, "Character_2", kPortrait);
    kit::Plaque(box, "Name", {4, kBoxSize.y / 2 + 4}, kit::kRibbon.Sized({170, 32}), kTextGuideName);

    const int count = static_cast<int>(textIds.size());
    const float height = kTextArea.y / static_cast<float>(count);
    for (int index = 0; const int id : textIds) {
        const kit::Style style = kit::kOnWood.Sized(count > 1 ? 17 : 19).Coloured(index == 1 ? kit::kGold : kWhite);
        // The style above has to read index before this line advances it, or the gold would fall
        // on the wrong paragraph.
        const Vec2 at{74, -4 - kit::Spread(index++, count, height)};
        m_Lines.push_back(&kit::Caption(box, "Text", at, style.Wrapped({kTextArea.x, height}), id));
    }
    return *this;
}

Node& TourPage::TapAnywhere(Listener<> next) {
    Node& node = AddNext(m_Node, Rect::Around({0, 0}, kScreenSize), std::move(next)).GetNode();
    // The button fills the screen and carries the hint, so it keeps its size when pressed.
    node.Get<Button>()->m_PressedScale = 1;
    Sprite& hint = kit::Panel(node, "Hint", {134, m_BoxY - kBoxSize.y / 2 - 2}, {150, 28}, "price_tag");
    kit::Caption(hint, "Label", {0, 0}, kit::kOnWood.Sized(14).Within(130), kTextTapToGoOn);
    kit::Pulse(hint);
    return node;
}

void TourPage::TapOn(Rect area, Listener<> next) {
    AddNext(m_Node, area, std::move(next));
    // Near the screen's foot there is no room below, so an arrow points down instead.
    if (area.min.y < kit::kBottom + 60) {
        kit::Bob(kit::Picture(m_Node, "Arrow", {area.Centre().x, area.max.y + 42}, "tutorial_arrow"), {0, 7}, 0.45f);
        return;
    }
    // For an area 100 high around (0, 0) the tip is at (0, -30), which puts the hand's centre at
    // (8, -60).
    const Vec2 tip = area.Centre() + Vec2(0, -area.Size().y * 0.3f);
    kit::Bob(kit::Picture(m_Node, "Hand", tip - kFingertip, "tutorial_hand_icon_1"), {0, 6}, 0.45f);
}

TouchArea& TourPage::DragAcross(Rect area) {
    const TweenTiming stroke{
        .duration = 1.3f, .ease = Ease::InOut, .repeat = TweenTiming::Repeat::Loop, .playOnShow = true};
    Node& hand = kit::Picture(m_Node, "Hand", area.Centre(), "tutorial_hand_icon_2").GetNode();
    // The stroke is 260 wide whatever the area's size, and runs from right to left.
    hand.Add<TweenPosition>(area.Centre() + Vec2(130, -30), area.Centre() + Vec2(-130, -30), stroke);
    return kit::Group(m_Node, "Drag", area.Centre()).Add<TouchArea>(area.Size());
}

}  // namespace corvallen
