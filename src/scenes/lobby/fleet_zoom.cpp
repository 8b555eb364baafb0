#include "scenes/lobby/fleet_zoom.h"

#include <algorithm>

namespace corvallen {
namespace {

constexpr float kEasingPerFrame = 0.15f;

}  // namespace

void FleetZoom::OnLateFrame() {
    float zoom = m_Closest;
    for (const auto& ship : GetNode().Children()) {
        if (!ship->IsActiveSelf()) continue;
        const Vec2 fit = m_Water / (2.0f * glm::abs(Vec2(ship->LocalPosition())) + m_Ship);
        zoom = std::min({zoom, fit.x, fit.y});
    }
    GetNode().SetLocalScale(m_Settled ? Lerp(GetNode().LocalScale().x, zoom, kEasingPerFrame) : zoom);
    m_Settled = true;
}

}  // namespace corvallen
