/*
 * Turns a frame's input into presses, drags, releases and wheel turns on the touch areas. Dispatch
 * handles the keys first, then the events for the focused text input, then the pointer, the wheel
 * and last the hover. Hit tests use a stack of areas built afresh from the shared visual order,
 * because a handler may have changed the scene since the last one. The held area, its followers
 * and the areas held by keys stay in handles between frames, from press to release.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace corvallen {
namespace {

/// A pointer that stays this near to its press has not been dragged. In UI units.
constexpr float kJitter = 10;
/// Under a resting mouse, the hovered area is looked up again after this many frames.
constexpr int kHoverPeriod = 10;

/// The shown touch areas as they lie in this moment, the topmost first.
class AreaStack {
public:
    explicit AreaStack(VisualOrder& order) {
        order.Collect();
        for (const auto& entry : order.Entries()) {
            auto* area = dynamic_cast<TouchArea*>(entry.visual);
            // World areas are placed through the main camera and are left out without one, so
            // Covers and FindUncovered can use the camera without a check.
            if (area && (entry.inUi || Camera::Main())) m_Layers.push_back({area, order.LookOf(entry)});
        }
        std::ranges::reverse(m_Layers);
    }

    TouchArea* At(Vec2 screenPoint) const {
        if (!Rect{{0, 0}, kScreenSize}.Contains(screenPoint)) return nullptr;
        const auto top = std::ranges::find_if(m_Layers, [&](const Layer& layer) { return layer.Covers(screenPoint); });
        return top == m_Layers.end() ? nullptr : top->area;
    }

    /// The topmost area that is wanted and whose centre nothing covers but its own parts.
    TouchArea* FindUncovered(auto wanted) const {
        for (const auto& [area, look] : m_Layers) {
            if (!wanted(*area)) continue;
            const Vec3 centre = area->Position();
            const TouchArea* top = At(look.inUi ? Canvas::ToScreen(centre) : Camera::Main()->WorldToScreen(centre));
            // What lies on top may be a part of the wanted area, such as a smaller touch area
            // inside a button; walking up its parents then reaches the button. A popup above the
            // button is not its child, so the walk misses and the button is passed over.
            for (const Node* node = top ? &top->GetNode() : nullptr; node; node = node->Parent()) {
                if (node == &area->GetNode()) return area;
            }
        }
        return nullptr;
    }

private:
    struct Layer {
        TouchArea* area;
        Look look;

        bool Covers(Vec2 screenPoint) const {
            const Vec2 point(look.inUi ? Canvas::FromScreen(screenPoint) : Camera::Main()->ScreenToWorld(screenPoint));
            const Affine& place = area->GetNode().LocalToWorld();
            // A zero determinant, as when an area is scaled to nothing, means the place has no
            // inverse; such an area covers no point.
            if (place.x.x * place.y.y == place.x.y * place.y.x) return false;
            if (look.clip && !look.clip->Contains(point)) return false;
            return Rect::Around({0, 0}, area->m_Size).Contains(place.Inverse().Apply(point));
        }
    };

    std::vector<Layer> m_Layers;
};

}  // namespace

TouchArea* UiEvents::AreaAt(Vec2 screenPoint) {
    return AreaStack(Current().m_Order).At(screenPoint);
}

std::function<TouchArea*(Vec2)> UiEvents::AreaFinder() {
    return [stack = AreaStack(Current().m_Order)](Vec2 screenPoint) { return stack.At(screenPoint); };
}

void UiEvents::Dispatch() {
    // The keys come before the text events, while the input that Enter will submit still has the
    // focus. The other way round, the same Enter could also press a button bound to it.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) DispatchKey(Key{key});
    for (const InputEvent& event : Input::Events()) {
        // The focus is tested for each event, since Enter gives it up and the events after it then
        // have no receiver.
        if (m_Focused) m_Focused->Edit(event);
    }

    const bool moved = Input::PointerDelta() != Vec2(0);
    // Press, drag and release run in this order so that a tap that begins and ends within one
    // frame still counts.
    if (Input::PointerDown()) PressPointer();
    if (moved && (Input::PointerHeld() || Input::PointerUp())) DragPointer(Input::PointerDelta());
    if (Input::PointerUp()) ReleasePointer();
    if (Input::Wheel() != 0) TurnWheel(Input::Wheel());

    if (Input::PointerHeld()) {
        m_Hovered = nullptr;
    } else if (moved || Input::PointerUp() || (m_Hovered && Time::FrameCount() % kHoverPeriod == 0)) {
        m_Hovered = AreaAt(Input::PointerPosition());
    }
}

void UiEvents::DispatchKey(Key key) {
    if (Input::KeyUp(key)) {
        const auto hold = m_HeldByKey.extract(key);
        TouchArea* area = hold ? hold.mapped().Get() : nullptr;
        // The release clicks only if the area is still found uncovered; a popup that opened while
        // the key was down turns it into a release without a click.
        if (area)
            area->Release(AreaStack(m_Order).FindUncovered([&](const TouchArea& other) { return &other == area; }));
    }
    if (!Input::KeyDown(key) || m_Focused) return;
    TouchArea* area = AreaStack(m_Order).FindUncovered([&](const TouchArea& candidate) {
        return candidate.m_Interactable && std::ranges::count(candidate.m_Keys, key) > 0;
    });
    if (!area) return;
    m_HeldByKey[key] = area;
    area->Press();
}

void UiEvents::PressPointer() {
    m_PressedAt = Input::PointerPosition();
    m_Dragging = false;
    TouchArea* area = AreaAt(m_PressedAt);
    if (m_Focused && m_Focused.Get() != area) {
        m_Focused->Leave();
        // The same touch presses what leaving the input shows there, such as the button that takes what was typed.
        area = AreaAt(m_PressedAt);
    }
    if (!area) return;

    TouchArea* scrollView = area->GetNode().GetInParents<ScrollView>();
    // Up to two areas share the press: the drag target that the area names and the scroll view
    // around it. If they are the same, the second entry is null, so that it is not pressed twice.
    const std::array<TouchArea*, 2> followers{area->m_DragTarget,
                                              scrollView == area->m_DragTarget ? nullptr : scrollView};
    // Each press may hide or disable the areas that come after it.
    const auto takesPress = [](const TouchArea* taker) { return taker && taker->IsShown() && taker->m_Interactable; };
    for (TouchArea* follower : followers) {
        if (follower == area || !takesPress(follower)) continue;
        m_Followers.emplace_back(follower);
        follower->Press();
    }
    if (!takesPress(area)) return;
    // Recorded before Press runs, so that a Forget during the press finds the area and clears it.
    m_Held = area;
    area->Press();
}

void UiEvents::DragPointer(Vec2 movement) {
    if (m_Held) m_Held->Drag(movement);
    if (!m_Dragging) {
        // The followers catch up with what passed for jitter.
        movement = Input::PointerPosition() - m_PressedAt;
        // The distance counts from the press and not from the last frame, so slow steps add up: 6
        // units and then 6 more the same way make 12, which is over 10. The followers then get all
        // 12 at once.
        m_Dragging = glm::length(movement) > kJitter;
        if (!m_Dragging) return;
        // A drag that has followers belongs to them, so the held area loses its press without a
        // click. Without followers it stays held and goes on getting the drag.
        if (m_Held && !m_Followers.empty()) std::exchange(m_Held, nullptr)->Release(false);
    }
    // The loop walks a copy, because a handler may lead to Forget, which erases from m_Followers.
    for (TouchArea* follower : std::vector(m_Followers)) {
        if (follower && follower->IsPressed()) follower->Drag(movement);
    }
}

void UiEvents::ReleasePointer() {
    TouchArea* area = std::exchange(m_Held, nullptr);
    // A Button forgives a drag if the pointer ends over it; other areas click only if the pointer
    // never left the jitter range.
    const bool click = area && (!m_Dragging || dynamic_cast<Button*>(area)) && AreaAt(Input::PointerPosition()) == area;
    for (TouchArea* follower : std::exchange(m_Followers, {})) {
        if (follower) follower->Release(false);
    }
    if (area) area->Release(click);
}

void UiEvents::TurnWheel(float notches) {
    const TouchArea* top = AreaAt(Input::PointerPosition());
    // The turn is not used up by the first taker: with one list inside another, both get it, the
    // inner one first.
    for (const Node* node = top ? &top->GetNode() : nullptr; node; node = node->Parent()) {
        auto* area = node->Get<TouchArea>();
        if (!area || !area->IsShown() || !area->m_Interactable) continue;
        area->HandleWheel(notches);
        area->Wheeled(notches);
    }
}

void UiEvents::Forget(const TouchArea& area) {
    if (m_Held == &area) m_Held = nullptr;
    std::erase(m_Followers, &area);
    std::erase_if(m_HeldByKey, [&](const auto& hold) { return hold.second == &area; });
}

}  // namespace corvallen
