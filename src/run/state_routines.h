#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace corvallen {

/// The name of a state in its enum's table of value names, which lists the values in order from 0 to `Last`.
template <auto Last, std::size_t N>
constexpr std::string_view NameIn(const std::array<const char*, N>& names, decltype(Last) state) {
    static_assert(N == static_cast<std::size_t>(Last) + 1, "every state needs its name");
    return names.at(static_cast<std::size_t>(state));
}

/// The state machine of the run's objects: each state is run by a routine of its own, named after the state, which
/// follows a state field that the object holds under its own name.
///
/// Entering a state starts its routine, which does the entry work at once and, from the next frame on, the state's
/// work once a frame. `SetState` only writes the field. At its next step the running routine sees the change, does its
/// exit work, starts the routine of the new state in the same frame and ends; so a state that is overwritten within a
/// frame is never entered. Stopping the running routine by its state's name, or hiding the node, ends the state without
/// an exit, and nothing runs until `StartState`.
///
/// A state enum gives its names through `StateName(State)`, found beside the enum.
template <class State, class Base = Component>
class StateRoutines : public Base {
public:
    State GetState() const { return m_State; }

protected:
    /// The field belongs to the object; it is bound here, and read only once a state is started.
    explicit StateRoutines(State& field) : m_State(field) {}

    void SetState(State state) { m_State = state; }
    /// Enters the state now, in place of the running one, which gets no exit. The three hooks may call it.
    void StartState(State state) {
        m_State = state;
        m_Running.Stop();
        RunCurrentState();
    }

    virtual void EnterState(State /*state*/) {}
    virtual void UpdateState(State /*state*/) {}
    virtual void ExitState(State /*state*/) {}
    /// An inert object keeps its state field, but never acts on it.
    virtual bool IsInert() const { return false; }

private:
    void RunCurrentState() {
        const std::uint64_t entry = ++m_Entries;
        if (IsInert()) return;
        RoutineHandle started = this->StartRoutine(RunState(m_State, entry), std::string(StateName(m_State)));
        // Its entry work may have started another state already, which is then the one running.
        if (IsLatest(entry)) m_Running = started;
    }

    /// A routine that a later `StartState` has replaced ends at its next step.
    bool IsLatest(std::uint64_t entry) const { return entry == m_Entries; }

    Routine RunState(State own, std::uint64_t entry) {
        EnterState(own);
        if (!IsLatest(entry)) co_return;
        co_await NextFrame{};
        while (m_State == own) {
            UpdateState(own);
            co_await NextFrame{};
        }
        ExitState(own);
        if (IsLatest(entry)) RunCurrentState();
    }

    State& m_State;
    RoutineHandle m_Running;
    /// Counts the states started, so that a routine knows whether it has been replaced.
    std::uint64_t m_Entries = 0;
};

}  // namespace corvallen
