#include "engine/render/drawable.h"

#include <cmath>

namespace corvallen {
namespace {

void Enclose(const Node& node, const Affine& fromWorld, std::optional<Rect>& bounds) {
    for (const auto& component : node.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (!drawable || !drawable->IsEnabled()) continue;
        const Rect own = Transformed(drawable->LocalBounds(), fromWorld * node.LocalToWorld());
        if (HasArea(own)) bounds = bounds ? Union(*bounds, own) : own;
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf()) Enclose(*child, fromWorld, bounds);
    }
}

}  // namespace

std::optional<Rect> DrawnBounds(const Node& node, const Node& space) {
    std::optional<Rect> bounds;
    Enclose(node, space.LocalToWorld().Inverse(), bounds);
    return bounds;
}

Vec3 SmoothMotion::DrawnPosition() const {
    return Position() + Flat(Lag());
}

// The poses are the world's, so the shift replaces that of a smoothed ancestor instead of adding to it.
void SmoothMotion::Shape(Look& look) const {
    const Vec3 lag = Lag();
    const Vec2 axis(Rotated(kRight, lag.z));
    const Vec2 position(Position());
    look.shift = look.shift * Affine{axis, {-axis.y, axis.x}, position + Vec2(lag)} * Affine{.origin = -position};
}

// Looking after the steps, not in a step hook, makes the order of the hooks that move the node irrelevant.
void SmoothMotion::Sample() const {
    const std::uint64_t step = Time::StepCount();
    const Vec3 pose{Vec2(Position()), GetNode().Angle()};
    if (!m_Step) {
        m_LastMove = kZero;
    } else if (step != *m_Step) {
        m_LastMove = pose - m_Pose;
        m_LastMove.z = std::remainder(m_LastMove.z, 360.0f);
        m_LastMove /= static_cast<float>(step - *m_Step);
    }
    m_Step = step;
    m_Pose = pose;
}

Vec3 SmoothMotion::Lag() const {
    Sample();
    return m_LastMove * (Clamp01(Time::StepFraction()) - 1);
}

}  // namespace corvallen
