#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// Scales and moves a fleet's node so that the ships shown beneath it fill a stretch of water: a small fleet is seen
/// from close by, and the view draws back for a wide formation. The fleet rides a slight swell.
class FleetZoom : public Component {
public:
    /// `water` is in the space of the node's parent.
    FleetZoom(Rect water, float closest) : m_Water(water), m_Closest(closest) {}

    void OnShow() override { m_Settled = false; }
    void OnLateFrame() override;

private:
    Rect m_Water;
    float m_Closest;
    float m_SwellPhase = 0;
    bool m_Settled = false;
};

}  // namespace corvallen
