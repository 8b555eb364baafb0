#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace corvallen {

/// A trigger shape on a node. In each fixed step the components of both nodes of an overlapping pair get
/// `OnContactEnter` once, `OnContactStay` from the next step on, and `OnContactExit` when it has ended. Plane shapes
/// meet plane shapes and solids meet solids; nothing is pushed. The node's scale and angle apply.
/// `SetEnabled` switches it off and on.
class Collider : public Component {
public:
    enum class Shape { Circle, Box, SolidSphere, SolidBox };

    const std::string& Layer() const { return GetNode().Layer(); }
    const std::string& Tag() const { return GetNode().Tag(); }
    /// The component of that type on the collider's node, or null.
    template <class T>
    T* Get() const {
        return GetNode().Get<T>();
    }

    Shape GetShape() const { return m_Shape; }
    /// Half the width, height and depth, before scaling.
    virtual Vec3 HalfExtents() const = 0;

    Vec3 m_Center{0};

    void OnShow() override;
    void OnHide() override;

protected:
    explicit Collider(Shape shape) : m_Shape(shape) {}

private:
    friend class Contacts;

    Shape m_Shape;
    /// Rises with each showing, so that a reused object is a stranger to its old partners.
    std::uint64_t m_Showing = 0;
    std::uint32_t m_Slot = 0;
};

template <Collider::Shape kShape>
class RoundCollider final : public Collider {
public:
    explicit RoundCollider(float radius) : Collider(kShape), m_Radius(radius) {}
    Vec3 HalfExtents() const override { return Vec3(m_Radius); }

    float m_Radius;
};
using CircleCollider = RoundCollider<Collider::Shape::Circle>;
using SphereCollider = RoundCollider<Collider::Shape::SolidSphere>;

class BoxCollider2D final : public Collider {
public:
    explicit BoxCollider2D(Vec2 size) : Collider(Shape::Box), m_Size(size) {}
    Vec3 HalfExtents() const override { return {m_Size * 0.5f, 0}; }

    Vec2 m_Size;
};

class BoxCollider3D final : public Collider {
public:
    explicit BoxCollider3D(Vec3 size) : Collider(Shape::SolidBox), m_Size(size) {}
    Vec3 HalfExtents() const override { return m_Size * 0.5f; }

    Vec3 m_Size;
};

}  // namespace corvallen
