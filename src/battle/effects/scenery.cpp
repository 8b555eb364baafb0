/*
 * Changes how the battle's scenery looks. The components move, recolour or switch things, while
 * the visuals work out their part of a Look from the time since a stored moment, so a flash or
 * jolt fades with no update of its own.
 */
#include "battle/effects/scenery.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "battle/effects/background_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace corvallen {
namespace {

constexpr float kSwayRadiansPerSecond = 0.9f;
constexpr float kFlashSeconds = 0.14f;
constexpr float kJoltSeconds = 0.28f;
constexpr Vec2 kJoltRadiansPerSecond{61, 83};
constexpr float kBurnsBelow = 0.4f;

}  // namespace

EndlessTiles::EndlessTiles(Sprite& tiles, const Camera& camera, Vec2 drift, Vec2 sway)
    : m_Camera(&camera), m_Tile(glm::max(tiles.NaturalSize(), 1.0f)), m_Drift(drift), m_Sway(sway) {
    tiles.m_Tiled = true;
    // The two spare tiles leave at least one beyond each edge of the view, and OnLateFrame puts
    // the sprite at most half a tile off the camera's centre.
    tiles.SetSize((glm::ceil(camera.HalfExtents() * 2.0f / m_Tile) + 2.0f) * m_Tile);
}

void EndlessTiles::OnLateFrame() {
    m_Time += Time::Delta();
    const Vec2 shift = m_Drift * m_Time + m_Sway * std::sin(m_Time * kSwayRadiansPerSecond);
    // With a tile of 4, the camera at 10 and a shift of 1, 9 / 4 rounds to 2 tiles, and the sprite
    // lands at 8 + 1 = 9.
    const Vec2 wholeTiles = glm::round((Vec2(m_Camera->Position()) - shift) / m_Tile) * m_Tile;
    SetPosition({wholeTiles + shift, Position().z});
}

void SeaColour::OnShow() {
    m_Arena->SetBackgroundColor(m_Color);
}

void DrawnUpright::Shape(Look& look) const {
    const Affine& space = GetNode().LocalToWorld();
    // The inverse takes out the node's own turn and scale; of the shift so far, only where it puts
    // the node's origin is kept.
    look.shift = Affine{.origin = look.shift.Apply(space.origin)} * space.Inverse();
}

void HitFlash::Shape(Look& look) const {
    look.glow += Clamp01(1 - static_cast<float>(Time::Now() - m_FlashTime) / kFlashSeconds);
}

void Jolt::Strike(float reach) {
    // The comparison is with what is left of the running jolt: one of reach 1 is down to 0.5 after
    // 0.14 s, so 0.6 replaces it and 0.4 is ignored.
    if (reach < Reach()) return;
    m_Reach = reach;
    m_StrikeTime = Time::Now();
}

float Jolt::Reach() const {
    return m_Reach * Clamp01(1 - Age() / kJoltSeconds);
}

void Jolt::Shape(Look& look) const {
    if (const float reach = Reach(); reach > 0) look.shift.origin += reach * glm::cos(kJoltRadiansPerSecond * Age());
}

void DeckFire::OnLateFrame() {
    m_Fire->SetActive(m_HealthShare() < kBurnsBelow);
}

}  // namespace corvallen
