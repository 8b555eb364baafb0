/*
 * Moves a row of cards sideways by a scroll position counted in items. In each frame a held drag
 * shifts the target, the shown position closes a tenth of the gap to it, and the cards are placed
 * anew from the shown position.
 */
#include "lobby/select/sub_ship_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace corvallen {
namespace {

constexpr float kDragPerItem = 100;
constexpr float kEasingPerFrame = 0.1f;
constexpr float kCentreReach = 10;
constexpr float kAsideScale = 0.9f;

}  // namespace

void SubShipScrollObject::OnFrame() {
    // Anything within 10 of the middle counts as centred, so a card regains full size just before
    // it comes to rest.
    GetNode().SetLocalScale(std::abs(GetNode().LocalPosition().x) > kCentreReach ? kAsideScale : 1);
}

void SubShipScroller::AddScrollObject(SubShipScrollObject& item) {
    m_SubShipScrollObjectList.push_back(&item);
    if (item.GetNode().Parent() != &GetNode()) item.GetNode().SetParent(&GetNode());
    item.GetNode().SetLocalScale(1);
    item.GetNode().SetLocalPosition(Vec3(0));
    PlaceItems();
}

float SubShipScroller::LastPosition() const {
    return std::max(0.0f, static_cast<float>(m_SubShipScrollObjectList.size()) - 1);
}

void SubShipScroller::OnPressBG() {
    m_PressedBG = true;
    prevpos = Vec3(Input::PointerPosition(), 0);
}

void SubShipScroller::OnReleaseBG() {
    m_PressedBG = false;
    // A target left at 1.6 becomes 2, and the easing then carries the cards there.
    m_DestScrollPointer = static_cast<float>(RoundToInt(m_DestScrollPointer));
}

void SubShipScroller::OnFrame() {
    if (m_PressedBG && Input::PointerHeld()) {
        // Dragging left raises the target: a pointer delta of -50 moves it half an item on.
        const float dragged = m_DestScrollPointer - Input::PointerDelta().x / kDragPerItem;
        m_DestScrollPointer = std::clamp(dragged, 0.0f, LastPosition());
    }
    m_CurScrollPointer = Lerp(m_CurScrollPointer, m_DestScrollPointer, kEasingPerFrame);
    PlaceItems();
}

void SubShipScroller::PlaceItems() {
    // With the shown position at 1 and a width of 200, the first three items stand at -200, 0 and
    // 200.
    float place = -m_CurScrollPointer;
    for (SubShipScrollObject* item : m_SubShipScrollObjectList) {
        item->GetNode().SetLocalPosition({m_Width * place++, 0, 0});
    }
}

}  // namespace corvallen
