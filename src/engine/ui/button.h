#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/visual.h"

namespace corvallen {

/// A rectangle around its node that takes the pointer. The topmost one gets the press, and keeps the pointer until the
/// release; so a bare screen-sized one is a modal blocker. `SetEnabled(false)` lets touches pass through.
/// One that is hidden while it is held is released.
class TouchArea : public Visual {
public:
    explicit TouchArea(Vec2 size) : m_Size(size) {}

    bool IsPressed() const { return m_Holds > 0; }
    /// The key presses the area as the pointer would, unless something covers its centre or a text input has the focus.
    void BindKey(Key key) { m_Keys.push_back(key); }

    Vec2 m_Size;
    Signal<> Pressed;
    Signal<> Released;
    /// Released on the area, without having been dragged; after `Released`.
    Signal<> Clicked;
    /// The pointer's movement in this frame, while it is held.
    Signal<Vec2> Dragged;
    /// Notches of the mouse wheel over the area or over one below its node.
    Signal<float> Wheeled;
    /// The area of an ancestor that also gets this one's press, drag and release: a card's button in a carousel. A
    /// `ScrollView` above is found without this. Once either takes the drag, this one is released.
    TouchArea* m_DragTarget = nullptr;

    void OnHide() override;

protected:
    // Each runs just before the signal of its name.
    virtual void HandlePress() {}
    virtual void HandleRelease() {}
    virtual void HandleClick() {}
    virtual void HandleDrag(Vec2 /*movement*/) {}
    virtual void HandleWheel(float /*notches*/) {}
    /// Ends every hold on it, without a click.
    void LetGo();

    bool m_Interactable = true;

private:
    friend class UiEvents;

    void Press();
    void Release(bool click);
    void Drag(Vec2 movement);

    std::vector<Key> m_Keys;
    /// The pointer and the keys that are down on it.
    int m_Holds = 0;
};

/// A touch area with looks: it sinks while pressed, brightens under the mouse and greys when not interactable.
/// Unless something above it takes drags, the pointer may wander on it and still click.
class Button : public TouchArea {
public:
    using TouchArea::TouchArea;

    /// Takes what a `Listener` is made from: `button.OnClick(view, &View::OnClickOk)`.
    template <class... Parts>
    Button& OnClick(Parts&&... parts) {
        Clicked.Add(std::forward<Parts>(parts)...);
        return *this;
    }

    /// A button that is not interactable still blocks what lies beneath it.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return m_Interactable; }

    /// The looks are applied when drawing; the node's own scale and colours stay as they are.
    float m_PressedScale = 0.94f;

    void Shape(Look& look) const override;

protected:
    void HandleRelease() override { m_ReleasedAt = Time::UnscaledNow(); }

private:
    std::optional<double> m_ReleasedAt;
};

}  // namespace corvallen
