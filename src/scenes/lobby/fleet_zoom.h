#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// Scales a fleet's node so that the ships shown beneath it fill a stretch of water: a small fleet is seen from close
/// by, and the view draws back for a wide formation.
class FleetZoom : public Component {
public:
    /// `ship` is the room that one escort needs, before scaling.
    FleetZoom(Vec2 water, Vec2 ship, float closest) : m_Water(water), m_Ship(ship), m_Closest(closest) {}

    void OnShow() override { m_Settled = false; }
    void OnLateFrame() override;

private:
    Vec2 m_Water;
    Vec2 m_Ship;
    float m_Closest;
    bool m_Settled = false;
};

}  // namespace corvallen
