#include "engine/host/window_input.h"

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_events.h"

namespace corvallen {
namespace {

using Type = InputEvent::Type;

/// By the key's place, so that steering works under any keyboard layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    const auto after = [](Key first, int steps) { return Key{static_cast<int>(first) + steps}; };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

}  // namespace

WindowInput::WindowInput(SDL_Window& window) : m_Window(window) {
    SDL_StopTextInput();
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return PostPointer(Type::PointerMove, {event.motion.x, event.motion.y});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            m_PointerHeld = event.type == SDL_MOUSEBUTTONDOWN;
            return PostPointer(m_PointerHeld ? Type::PointerDown : Type::PointerUp, {event.button.x, event.button.y});
        case SDL_MOUSEWHEEL: return Input::Post({.type = Type::Wheel, .wheel = event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyAt(event.key.keysym.scancode)) {
                Input::Post({.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, .key = *key});
            }
            return;
        case SDL_TEXTINPUT: return Input::Post({.type = Type::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return Input::Post({.type = Type::Composition, .text = event.edit.text});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleasePointer();
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !m_PointerHeld) PostPointer(Type::PointerMove, {-1, -1});
            return;
    }
}

void WindowInput::FollowTextFocus() {
    const TextInput* input = UiEvents::Focused();
    if (std::exchange(m_Typing, input != nullptr) == (input != nullptr)) return;
    if (!input) return SDL_StopTextInput();

    const Rect area = ScreenArea();
    const float scale = area.Size().y / kScreenSize.y;
    const Affine toWindow{{scale, 0}, {0, -scale}, area.Centre()};
    const Rect field = Transformed(Rect::Around({0, 0}, input->m_Size), toWindow * input->GetNode().LocalToWorld());
    const glm::ivec2 corner(field.min), size(field.Size());
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

Rect WindowInput::ScreenArea() const {
    glm::ivec2 size;
    SDL_GetWindowSize(&m_Window, &size.x, &size.y);
    return Letterbox(size, kScreenSize.x / kScreenSize.y);
}

void WindowInput::PostPointer(InputEvent::Type type, Vec2 windowPoint) {
    m_WindowPoint = windowPoint;
    const Rect area = ScreenArea();
    const Vec2 share = (windowPoint - area.min) / area.Size();
    Input::Post({.type = type, .point = Vec2(share.x, 1 - share.y) * kScreenSize});
}

// SDL releases the keys itself when the focus goes.
void WindowInput::ReleasePointer() {
    if (std::exchange(m_PointerHeld, false)) PostPointer(Type::PointerUp, m_WindowPoint);
}

}  // namespace corvallen
