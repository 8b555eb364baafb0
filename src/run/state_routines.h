#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// The state machine of the run's objects: one routine, which follows a state field.
///
/// A state is entered, and from the next frame on updated once a frame. `SetState` only writes the field. At its next
/// step the routine sees the change, exits the old state and enters the new one, so a state that is overwritten within
/// a frame is never entered. Hiding the node ends the routine without an exit, and nothing runs until `StartState`.
template <class State, class Base = Component>
class StateRoutines : public Base {
public:
    State GetState() const { return m_State; }

protected:
    void SetState(State state) { m_State = state; }
    /// Enters the state now, in place of the running one, which gets no exit. The three hooks may call it.
    void StartState(State state) {
        m_State = state;
        this->StopRoutines(kRoutineName);
        if (!IsInert()) this->StartRoutine(FollowState(), kRoutineName);
    }

    virtual void EnterState(State /*state*/) {}
    virtual void UpdateState(State /*state*/) {}
    virtual void ExitState(State /*state*/) {}
    /// An inert object keeps its state field, but never acts on it.
    virtual bool IsInert() const { return false; }

private:
    static constexpr const char* kRoutineName = "State";

    Routine FollowState() {
        while (true) {
            const State running = m_State;
            EnterState(running);
            co_await NextFrame{};
            while (m_State == running) {
                UpdateState(running);
                co_await NextFrame{};
            }
            ExitState(running);
        }
    }

    State m_State{};
};

}  // namespace corvallen
