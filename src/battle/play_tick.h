#pragma once

#include <cstdint>

#include "engine/time/time.h"

namespace corvallen {

/// Tells a ship whether the play is moving it. Contacts go on while a cut-in or an overlay holds the play, and a push
/// that is added in every step but never spent would fling the ship away afterwards.
class PlayTick {
public:
    /// Call it whenever the play steps the ship.
    void Mark() { m_HeldFrom = Time::StepCount() + 2; }
    /// The play ticks after a step's contacts, so the tick of the step before counts.
    bool IsRunning() const { return Time::StepCount() < m_HeldFrom; }

private:
    std::uint64_t m_HeldFrom = 0;
};

}  // namespace corvallen
