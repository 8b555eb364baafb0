#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"

namespace corvallen {

class TextInput;

/// Hands the frame's input to the touch areas.
class UiEvents : public Service<UiEvents> {
public:
    /// The area that a press at this screen point would reach, or null.
    static TouchArea* AreaAt(Vec2 screenPoint);
    /// The same for many points, at the cost of one. It holds until the scene changes.
    static std::function<TouchArea*(Vec2)> AreaFinder();

    /// The text input that has the focus, or null.
    static TextInput* Focused() { return Current().m_Focused; }
    static TouchArea* Hovered() { return Current().m_Hovered; }

    void Dispatch();

private:
    friend class TouchArea;
    friend class TextInput;

    void DispatchKey(Key key);
    void PressPointer();
    void DragPointer(Vec2 movement);
    void ReleasePointer();
    void TurnWheel(float notches);
    void Forget(const TouchArea& area);

    Handle<TouchArea> m_Held;
    /// The areas above the held one that share its drag.
    std::vector<Handle<TouchArea>> m_Followers;
    Vec2 m_PressedAt{0};
    bool m_Dragging = false;
    std::map<Key, Handle<TouchArea>> m_HeldByKey;
    Handle<TouchArea> m_Hovered;
    Handle<TextInput> m_Focused;
    /// Kept between lookups, so that each lays the tree out again only when it has changed.
    VisualOrder m_Order;
};

}  // namespace corvallen
