/*
 * Replays queued events into the held states, pointer and wheel of one frame. Once Apply refuses
 * an event, it and all those behind it stay queued for the next frame, which keeps their order. A
 * refusal depends on m_Held differing from m_WasHeld, so the snapshot must be taken before the
 * replay.
 */
#include "engine/input/input.h"

namespace corvallen {

void Input::BeginFrame() {
    const Vec2 before = m_Pointer;
    m_WasHeld = m_Held;
    m_Wheel = 0;

    auto next = m_Queue.begin();
    while (next != m_Queue.end() && Apply(*next)) ++next;
    m_Events.assign(m_Queue.begin(), next);
    m_Queue.erase(m_Queue.begin(), next);

    m_PointerDelta = PointerDown() ? Vec2(0) : m_Pointer - before;
}

// False when the event has to wait for the next frame.
bool Input::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::KeyDown:
        case Type::KeyUp: return Switch(static_cast<int>(event.key), event.type == Type::KeyDown);
        case Type::PointerDown:
        case Type::PointerUp:
            if (!Switch(kPointer, event.type == Type::PointerDown)) return false;
            m_Pointer = event.point;
            return true;
        case Type::PointerMove:
            // A press or release is seen where it happened.
            if (m_Held[kPointer] != m_WasHeld[kPointer]) return false;
            m_Pointer = event.point;
            return true;
        case Type::Wheel: m_Wheel += event.wheel; return true;
        default: return true;
    }
}

bool Input::Switch(int index, bool held) {
    const bool changedAlready = m_Held[index] != m_WasHeld[index];
    // After a press, m_Held is 1 and m_WasHeld 0, so a release in the same frame waits; a repeated
    // press agrees with m_Held and passes.
    if (changedAlready && m_Held[index] != held) return false;
    m_Held[index] = held;
    return true;
}

}  // namespace corvallen
