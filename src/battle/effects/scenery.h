#pragma once

#include <limits>

#include "engine/render/visual.h"

// Touches that change the picture only.
namespace corvallen {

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

}  // namespace corvallen
