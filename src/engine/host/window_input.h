#pragma once

#include <SDL.h>

#include "engine/input/input.h"

namespace corvallen {

/// Turns a window's mouse and keyboard into the engine's input, and runs the input method while a text input has the
/// focus.
class WindowInput {
public:
    explicit WindowInput(SDL_Window& window);

    void Handle(const SDL_Event& event);
    /// After each frame.
    void FollowTextFocus();

private:
    /// The letterboxed screen, in the window's coordinates.
    Rect ScreenArea() const;
    void PostPointer(InputEvent::Type type, Vec2 windowPoint);
    void ReleasePointer();

    SDL_Window& m_Window;
    Vec2 m_WindowPoint{0};
    bool m_PointerHeld = false;
    bool m_Typing = false;
};

}  // namespace corvallen
