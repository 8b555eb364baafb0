/*
 * Counts the pointer and keys holding an area and turns the first press and last release into
 * handler calls and signals. Button derives its look from that state when drawn.
 */
#include "engine/ui/button.h"

#include "engine/ui/ui_events.h"

namespace corvallen {
namespace {

constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f};
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f};
constexpr float kHoverGlow = 0.12f;
constexpr float kRiseSeconds = 0.1f;

}  // namespace

void TouchArea::OnHide() {
    LetGo();
}

void TouchArea::LetGo() {
    if (!IsPressed()) return;
    UiEvents::Current().Forget(*this);
    // However many holds there were, one is left, so the Release below is the last.
    m_Holds = 1;
    Release(false);
}

void TouchArea::Press() {
    if (m_Holds++ > 0) return;
    HandlePress();
    Pressed();
}

void TouchArea::Release(bool click) {
    if (!IsPressed() || --m_Holds > 0) return;
    HandleRelease();
    Released();
    // A listener of Released may have destroyed the area, so this is checked before the click.
    if (!click || IsDestroyed()) return;
    HandleClick();
    Clicked();
}

void TouchArea::Drag(Vec2 movement) {
    HandleDrag(movement);
    Dragged(movement);
}

void Button::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    if (!interactable) LetGo();
}

void Button::Shape(Look& look) const {
    if (!m_Interactable) {
        look.tint = look.tint * kDisabledTint;
        return;
    }
    if (UiEvents::Hovered() == this && !IsPressed()) look.glow = kHoverGlow;

    const float risen = m_ReleasedAt ? static_cast<float>(Time::UnscaledNow() - *m_ReleasedAt) / kRiseSeconds : 1;
    // At 0.05 seconds after a release the button is half risen: sunk is 0.5, and a pressed scale
    // of 0.94 gives 0.97.
    const float sunk = IsPressed() ? 1 : 1 - risen;
    if (sunk <= 0) return;
    const float scale = Lerp(1.0f, m_PressedScale, sunk);
    // The added shift keeps the node's position fixed while the rest scales around it.
    look.shift = look.shift * Affine{{scale, 0}, {0, scale}, Vec2(Position()) * (1 - scale)};
    look.tint = look.tint * Lerp(kWhite, kPressedTint, sunk);
}

}  // namespace corvallen
