#pragma once

#include "engine/input/input.h"
#include "engine/render/visual.h"

namespace corvallen {

/// An orthographic view of the world, centred on its node. The one shown last is the main camera.
class Camera : public Component {
public:
    explicit Camera(float halfHeight) : m_HalfHeight(halfHeight) {}

    /// Null in a scene without one.
    static Camera* Main();

    /// The size of its screen, in UI units: the whole screen's height, and a width by the aspect.
    Vec2 ScreenSize() const { return {kScreenSize.y * m_Aspect, kScreenSize.y}; }
    Vec2 HalfExtents() const { return {m_HalfHeight * m_Aspect, m_HalfHeight}; }
    Vec2 WorldToScreen(Vec3 point) const;
    /// With z = 0.
    Vec3 ScreenToWorld(Vec2 point) const;

    float m_HalfHeight;
    /// Width over height. A wider view than the screen's is drawn letterboxed.
    float m_Aspect = kScreenSize.x / kScreenSize.y;
    Color m_Background = kBlack;

    void OnShow() override;
    void OnHide() override;
};

/// The top of a UI: what lies below is drawn over the world, in UI units with the origin at the screen's centre. A UI
/// node's world position is therefore its place on the screen.
class Canvas : public Visual {
public:
    static Vec2 ToScreen(Vec3 uiPoint) { return Vec2(uiPoint) + kScreenSize * 0.5f; }
    static Vec3 FromScreen(Vec2 screenPoint) { return {screenPoint - kScreenSize * 0.5f, 0}; }

    void Shape(Look& look) const override { look.inUi = true; }
};

/// Lifts a part of the UI out of the tree's order, for drawing and for touches alike: a greater depth lies on top. The
/// depth is 0 outside any layer.
class UiLayer : public Visual {
public:
    explicit UiLayer(int depth) : m_Depth(depth) {}

    int m_Depth;

    void Shape(Look& look) const override { look.depth = m_Depth; }
};

/// Cuts what is drawn and touched below its node to an upright rectangle around the node.
class ClipPanel : public Visual {
public:
    explicit ClipPanel(Vec2 size) : m_Size(size) {}

    Vec2 m_Size;

    void Shape(Look& look) const override;
};

}  // namespace corvallen
