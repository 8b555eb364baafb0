#pragma once

#include "engine/scene/node.h"

namespace corvallen {

class MeteorWaningObject;

/// What both kinds of meteor do: wait beyond the right edge under a blinking warning, then cross the screen. The owner
/// calls `EndWarning` on every way out of the wait, its hiding included, or the warning never returns to its pool.
class MeteorFlight {
public:
    MeteorFlight() = default;
    /// Measures the view.
    MeteorFlight(Node& meteor, float halfWidth);

    /// Just out of sight on the right, at that height.
    void PlaceAtEntry(float y);
    /// With an empty pool the wait is the same, but nothing shows.
    void BeginWarning();
    static constexpr float kWarningSeconds = 1;

    /// One frame of the wait; the seconds it has lasted.
    float StepWarning();
    void EndWarning();
    /// One frame of flight; true once the meteor is out of sight on the left.
    bool Fly(float speed);

private:
    Node* m_Meteor = nullptr;
    /// How far from the screen's centre the meteor is out of sight.
    float m_Reach = 0;
    Handle<MeteorWaningObject> m_Warning;
    float m_Warned = 0;
};

}  // namespace corvallen
