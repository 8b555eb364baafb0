/*
 * Scrolls a content node inside a window and lays out children in cells or stacks. Drags and the
 * wheel change only the offset; the late frame then measures what is drawn, coasts if nothing
 * holds the view, and places the content. The range and top edge come from Measure, so the methods
 * that place the content run it first.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace corvallen {
namespace {

constexpr const char* kContentName = "Content";
constexpr float kWheelStep = 70;
/// Rates of decay, per second.
constexpr float kFriction = 4;
constexpr float kSpring = 16;
constexpr float kSlowestSpeed = 4;
/// Beyond an end, the content follows the pointer half as far once it is pulled out by this much.
constexpr float kGive = 20;
/// The weight of the newest frame in the speed of a drag.
constexpr float kSpeedResponse = 0.4f;

std::vector<Node*> ActiveChildren(const Node& node) {
    std::vector<Node*> children;
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf()) children.push_back(child.get());
    }
    return children;
}

}  // namespace

ScrollView& ScrollView::Build(Node& parent, std::string name, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(std::move(name), position);
    node.AddChild(kContentName);
    node.Add<ClipPanel>(size);
    return node.Add<ScrollView>(size);
}

Node& ScrollView::Content() const {
    return *GetNode().Find(kContentName);
}

void ScrollView::ResetPosition() {
    m_Offset = m_Speed = 0;
    Measure();
    Place();
}

void ScrollView::Reveal(const Node& node) {
    Measure();
    const Vec2 place = Content().LocalToWorld().Inverse().Apply(Vec2(node.Position()));
    // A node that draws nothing is treated as a point at its position.
    const Rect bounds = DrawnBounds(node, Content()).value_or(Rect{place, place});
    // The window shows the content from m_Top - m_Offset down by its height. With a top of 0 and a
    // height of 100, a node from -150 to -180 moves an offset of 0 to 80. The upper limit is
    // applied last, so a node taller than the window shows its top.
    m_Offset = std::min(std::max(m_Offset, m_Top - bounds.min.y - m_Size.y), m_Top - bounds.max.y);
    m_Offset -= Overshoot();
    m_Speed = 0;
    Place();
}

void ScrollView::MoveRelative(float up) {
    Measure();
    m_Offset += up;
    m_Speed = 0;
    Place();
}

float ScrollView::Progress() const {
    return Clamp01(Ratio(m_Offset, m_Range));
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    const float dragged = std::exchange(m_DraggedInFrame, 0);
    const float oldRange = m_Range;
    Measure();
    // Content that shrinks by more than one unit pulls the offset in at once; smaller changes are
    // left to the spring.
    if (m_Range < oldRange - 1) m_Offset = std::min(m_Offset, m_Range);
    if (IsPressed()) {
        // Holding still feeds in zeros, so the speed fades before the release and a paused drag
        // does not fling the content.
        m_Speed = Lerp(m_Speed, Ratio(dragged, seconds), kSpeedResponse);
    } else {
        Coast(seconds);
    }
    Place();
}

void ScrollView::HandleDrag(Vec2 movement) {
    if (m_Range == 0) return;
    const float distance = Ratio(movement.y, glm::length(GetNode().LocalToWorld().y));
    const float before = m_Offset;
    m_Offset += distance;
    // True only when the pointer pushes further out; a pull back towards the range is followed in
    // full.
    if (const float out = Overshoot(); out * distance > 0) {
        const float beyond = std::abs(out) < std::abs(distance) ? out : distance;
        // Only the part beyond the end is damped. If the content is out by 20 after a move of 10,
        // 10 * 20 / 40 is taken back and it moves 5.
        m_Offset -= beyond * std::abs(out) / (kGive + std::abs(out));
    }
    m_DraggedInFrame += m_Offset - before;
}

void ScrollView::HandleWheel(float notches) {
    m_Offset -= notches * kWheelStep;
    // Unlike a drag, the wheel stops dead at either end.
    m_Offset -= Overshoot();
    m_Speed = 0;
}

void ScrollView::Measure() {
    const Rect bounds = DrawnBounds(Content(), Content()).value_or(Rect{});
    m_Top = bounds.max.y;
    m_Range = std::max(0.0f, bounds.Size().y - m_Size.y);
}

void ScrollView::Coast(float seconds) {
    m_Offset += m_Speed * seconds;
    const float overshoot = Overshoot();
    // The exponential keeps the decay independent of the frame rate. Past an end the speed dies at
    // 32 per second instead of 4, so the spring soon wins.
    m_Speed *= std::exp(-seconds * (overshoot == 0 ? kFriction : 2 * kSpring));
    if (std::abs(m_Speed) < kSlowestSpeed) m_Speed = 0;
    // At 60 frames a second, this takes back about 23% of the overshoot in each frame.
    m_Offset -= overshoot * (1 - std::exp(-seconds * kSpring));
}

void ScrollView::Place() {
    Node& content = Content();
    Vec3 position = content.LocalPosition();
    // The window is centred on the node, so at an offset of 0 the content's top edge meets the
    // window's top.
    position.y = m_Size.y / 2 - m_Top + m_Offset;
    if (position != content.LocalPosition()) content.SetLocalPosition(position);
}

float ScrollView::Overshoot() const {
    // Signed: with a range of 100, an offset of 130 gives 30, one of -5 gives -5, and any within
    // the range 0.
    return m_Offset - std::clamp(m_Offset, 0.0f, m_Range);
}

void Grid::Reposition() {
    for (int index = 0; Node * child : ActiveChildren(GetNode())) {
        // With 3 columns, index 5 lands in column 2, row 1; the row is negated because y points
        // up.
        const Vec2 cell(index % m_Columns, -(index / m_Columns));
        child->SetLocalPosition({cell * m_Cell, child->LocalPosition().z});
        ++index;
    }
}

void Table::Reposition() {
    float top = 0;
    for (Node* child : ActiveChildren(GetNode())) {
        const auto bounds = DrawnBounds(*child, GetNode());
        // A child that draws nothing is not moved and takes up no gap.
        if (!bounds) continue;
        // Shifts the child by the distance from its drawn top edge, so its own origin may lie
        // anywhere.
        child->SetLocalPosition(child->LocalPosition() + kUp * (top - bounds->max.y));
        top -= bounds->Size().y + m_Gap;
    }
}

}  // namespace corvallen
