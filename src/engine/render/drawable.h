#pragma once

#include "engine/render/visual.h"

namespace corvallen {

class DrawList;

/// Something that is drawn at its node. The same kinds serve the world and the UI: under a `Canvas` they are drawn in
/// the order of the tree, later ones on top; elsewhere by the main camera, smaller z in front, ties in tree order.
class Drawable : public Visual {
public:
    enum class Blend { Normal, Add };

    /// Multiplies the picture.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// What it covers, in its node's space.
    virtual Rect LocalBounds() const = 0;
    virtual void Draw(DrawList& list) const = 0;
    const Drawable* AsDrawable() const final { return this; }

    Blend m_Blend = Blend::Normal;

private:
    Color m_Color;
};

/// What the active drawables at and below a node cover, in the space of `space`; nothing when there are none.
std::optional<Rect> DrawnBounds(const Node& node, const Node& space);

/// Multiplies the colour of everything drawn at and below its node: fades or greys a whole group.
class Tint : public Visual {
public:
    Color m_Color;

    void Shape(Look& look) const override { look.tint = look.tint * m_Color; }
};

/// Draws its node, which moves in fixed steps, between its last two poses, so that 50 steps a second look even at 60
/// frames. It changes the picture only. Each showing starts afresh.
class SmoothMotion : public Visual {
public:
    /// Where the node is drawn in this frame: for a camera to follow.
    Vec3 DrawnPosition() const;

    void OnShow() override { m_Step.reset(); }
    void OnLateFrame() override { Sample(); }
    void Shape(Look& look) const override;

private:
    void Sample() const;
    /// From the present pose to the drawn one: x, y and the angle.
    Vec3 Lag() const;

    mutable std::optional<std::uint64_t> m_Step;
    mutable Vec3 m_Pose{0};
    mutable Vec3 m_LastMove{0};
};

}  // namespace corvallen
