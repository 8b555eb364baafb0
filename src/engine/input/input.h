#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace corvallen {

/// The screen in UI units, whatever the window's size. Screen points have their origin at the bottom left, y up.
inline constexpr Vec2 kScreenSize{480, 854};

// clang-format off
enum class Key {
    Back, Enter, Space, Backspace, Left, Right, Up, Down,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};
// clang-format on

struct InputEvent {
    enum class Type { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };

    Type type;
    /// A screen point, for pointer events.
    Vec2 point{0};
    /// Notches away from the user.
    float wheel = 0;
    Key key = Key::Back;
    /// Typed text, or what the input method is still composing.
    std::string text;
};

/// The pointer (the first touch) and the keys, as they stand in this frame. Events are queued and take effect at the
/// frame's input stage; a press and its release never fall into one frame, so no tap is too short to be seen.
class Input : public Service<Input> {
public:
    /// Went down in this frame, is down, went up in this frame.
    static bool PointerDown() { return Current().m_Held[kPointer] && !Current().m_WasHeld[kPointer]; }
    static bool PointerHeld() { return Current().m_Held[kPointer]; }
    static bool PointerUp() { return !Current().m_Held[kPointer] && Current().m_WasHeld[kPointer]; }
    /// A screen point.
    static Vec2 PointerPosition() { return Current().m_Pointer; }
    /// The movement since the last frame; zero in the frame of a press.
    static Vec2 PointerDelta() { return Current().m_PointerDelta; }
    static float Wheel() { return Current().m_Wheel; }

    static bool KeyDown(Key key) { return KeyHeld(key) && !Current().m_WasHeld[static_cast<int>(key)]; }
    static bool KeyHeld(Key key) { return Current().m_Held[static_cast<int>(key)]; }
    static bool KeyUp(Key key) { return !KeyHeld(key) && Current().m_WasHeld[static_cast<int>(key)]; }

    /// The events of this frame, in order, repeats of a held key included.
    static const std::vector<InputEvent>& Events() { return Current().m_Events; }

    static void Post(InputEvent event) { Current().m_Queue.push_back(std::move(event)); }
    void BeginFrame();

private:
    static constexpr int kPointer = static_cast<int>(Key::Count);
    using Switches = std::bitset<kPointer + 1>;

    bool Apply(const InputEvent& event);
    bool Switch(int index, bool held);

    std::vector<InputEvent> m_Queue;
    std::vector<InputEvent> m_Events;
    Switches m_Held;
    Switches m_WasHeld;
    Vec2 m_Pointer{0};
    Vec2 m_PointerDelta{0};
    float m_Wheel = 0;
};

}  // namespace corvallen
