#pragma once

#include <functional>
#include <limits>

#include "engine/render/visual.h"

// Touches that change the picture only.
namespace corvallen {

class BackgroundManager;
class Camera;
class Sprite;

/// Keeps a tiled sprite under the camera by moving it in whole tiles, so that a few tiles make a sea without an end,
/// and lets its pattern drift and sway.
class EndlessTiles : public Component {
public:
    EndlessTiles(Sprite& tiles, const Camera& camera, Vec2 drift, Vec2 sway);

    void OnLateFrame() override;

private:
    const Camera* m_Camera;
    Vec2 m_Tile;
    Vec2 m_Drift;
    Vec2 m_Sway;
    float m_Time = 0;
};

/// Gives the sea its colour while a decoration set is shown.
class SeaColour : public Component {
public:
    SeaColour(BackgroundManager& arena, Color color) : m_Arena(&arena), m_Color(color) {}

    void OnShow() override;

private:
    BackgroundManager* m_Arena;
    Color m_Color;
};

/// Draws what is below its node at the node's place, but neither turned nor scaled.
class DrawnUpright : public Visual {
public:
    void Shape(Look& look) const override;
};

/// Lights up what is below its node for a moment.
class HitFlash : public Visual {
public:
    void Flash() { m_FlashTime = Time::Now(); }

    void Shape(Look& look) const override;

private:
    double m_FlashTime = std::numeric_limits<float>::lowest();
};

/// Rattles the picture of what is below its node for a moment; nothing really moves.
class Jolt : public Visual {
public:
    /// In world units. A stronger jolt that is still going on is kept.
    void Strike(float reach);

    void Shape(Look& look) const override;

private:
    float Age() const { return static_cast<float>(Time::Now() - m_StrikeTime); }
    float Reach() const;

    double m_StrikeTime = 0;
    float m_Reach = 0;
};

/// Shows a ship's fire while little of its health is left.
class DeckFire : public Component {
public:
    DeckFire(Node& fire, std::function<float()> healthShare) : m_Fire(&fire), m_HealthShare(std::move(healthShare)) {}

    void OnLateFrame() override;

private:
    Node* m_Fire;
    std::function<float()> m_HealthShare;
};

}  // namespace corvallen
