/*
 * Fits the fleet's drawn bounds into the water each late frame, easing towards the new scale and
 * place but jumping straight there on the first frame after a show.
 */
#include "scenes/lobby/fleet_zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/render/drawable.h"

namespace corvallen {
namespace {

constexpr float kEasingPerFrame = 0.15f;
constexpr float kSwellHeight = 2.5f;
/// Radians a second.
constexpr float kSwellRate = 1.75f;

}  // namespace

void FleetZoom::OnLateFrame() {
    Node& fleet = GetNode();
    const std::optional<Rect> ships = DrawnBounds(fleet, fleet);
    // With nothing drawn, m_Settled stays false, so the first ships to appear are framed at once.
    if (!ships) return;

    // The flagship stays in the middle across.
    const Vec2 room{2 * std::max(-ships->min.x, ships->max.x), ships->Size().y};
    // Ships from -40 to 60 across need 2 * 60 = 120 of width, not 100.
    const Vec2 fit = m_Water.Size() / room;
    const float zoom = std::min({m_Closest, fit.x, fit.y});
    m_SwellPhase += kSwellRate * Time::Delta();
    const float y = m_Water.Centre().y - ships->Centre().y * zoom + kSwellHeight * std::sin(m_SwellPhase);

    const float share = m_Settled ? kEasingPerFrame : 1;
    fleet.SetLocalScale(Lerp(fleet.LocalScale().x, zoom, share));
    fleet.SetLocalPosition({m_Water.Centre().x, Lerp(fleet.LocalPosition().y, y, share), 0});
    m_Settled = true;
}

}  // namespace corvallen
