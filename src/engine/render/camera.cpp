/*
 * Converts points between world and screen, tracks the shown cameras, of which the last one shown
 * is the main one, and narrows the clip of a panel.
 */
#include "engine/render/camera.h"

#include <vector>

namespace corvallen {
namespace {

std::vector<Camera*>& ShownCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    return ShownCameras().empty() ? nullptr : ShownCameras().back();
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    // With a half width of 240, a point 120 right of the camera gives (0.5 + 1) * 0.5, or 0.75 of
    // the screen's width.
    return (Vec2(point - Position()) / HalfExtents() + 1.0f) * 0.5f * ScreenSize();
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
    return {(point / ScreenSize() * 2.0f - 1.0f) * HalfExtents() + Vec2(Position()), 0};
}

void Camera::OnShow() {
    ShownCameras().push_back(this);
}

// The list holds raw pointers, so a camera must be hidden before it is destroyed.
void Camera::OnHide() {
    std::erase(ShownCameras(), this);
}

void ClipPanel::Shape(Look& look) const {
    const Rect own = Transformed(Rect::Around({0, 0}, m_Size), look.shift * GetNode().LocalToWorld());
    look.clip = look.clip ? Intersection(*look.clip, own) : own;
}

}  // namespace corvallen
