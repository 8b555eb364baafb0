/*
 * Places a collider in the world and tests two placed shapes against each other. `Of` takes
 * position, direction and size from the node, `Bounds` makes the upright rectangle for the broad
 * phase, and `Overlap` chooses the exact test. Round pairs are compared by distance; a pair with a
 * box goes to Box2D in the plane, once its depth has been dealt with.
 */
#include "engine/contacts/overlap.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace corvallen {
namespace {

/// The radius of a round shape where it meets the nearest depth of `other`; negative when it does not reach it.
float RadiusAtDepthOf(const PlacedShape& round, const PlacedShape& other) {
    const float radius = round.half.x;
    if (!round.solid) return radius;
    // A box has the same outline at every depth, so the nearest one decides. With a radius of 5
    // and a gap of 3, the sphere meets it as a circle of radius 4.
    const float gap = std::max(0.0f, std::abs(round.centre.z - other.centre.z) - other.half.z);
    return gap > radius ? -1 : std::sqrt(radius * radius - gap * gap);
}

b2Transform TransformOf(const PlacedShape& shape) {
    b2Transform transform;
    transform.p.Set(shape.centre.x, shape.centre.y);
    transform.q.c = shape.axis.x;
    transform.q.s = shape.axis.y;
    return transform;
}

bool TouchesBox(const b2Shape& shape, const PlacedShape& placed, const PlacedShape& box) {
    b2PolygonShape polygon;
    polygon.SetAsBox(box.half.x, box.half.y);
    // Box2D gives polygons a thin skin, which would let shapes touch before their edges meet.
    polygon.m_radius = 0;
    return b2TestOverlap(&shape, 0, &polygon, 0, TransformOf(placed), TransformOf(box));
}

bool RoundsOverlap(const PlacedShape& a, const PlacedShape& b) {
    const Vec3 apart = a.solid ? a.centre - b.centre : Flat(a.centre - b.centre);
    const float reach = a.half.x + b.half.x;
    return glm::dot(apart, apart) <= reach * reach;
}

bool RoundOverlapsBox(const PlacedShape& round, const PlacedShape& box) {
    b2CircleShape circle;
    circle.m_radius = RadiusAtDepthOf(round, box);
    // A negative radius means that the sphere ends before the box's depth, and must not reach
    // Box2D.
    return circle.m_radius >= 0 && TouchesBox(circle, round, box);
}

bool BoxesOverlap(const PlacedShape& a, const PlacedShape& b) {
    if (a.solid && std::abs(a.centre.z - b.centre.z) > a.half.z + b.half.z) return false;
    b2PolygonShape polygon;
    polygon.SetAsBox(a.half.x, a.half.y);
    polygon.m_radius = 0;
    return TouchesBox(polygon, a, b);
}

}  // namespace

PlacedShape PlacedShape::Of(const Collider& collider) {
    using Shape = Collider::Shape;
    const Shape shape = collider.GetShape();
    const Affine& world = collider.GetNode().LocalToWorld();
    const Vec2 scale{glm::length(world.x), glm::length(world.y)};

    PlacedShape placed;
    placed.round = shape == Shape::Circle || shape == Shape::SolidSphere;
    placed.solid = shape == Shape::SolidSphere || shape == Shape::SolidBox;
    placed.centre = {world.Apply(Vec2(collider.m_Center)), collider.Position().z + collider.m_Center.z};
    // A round shape stays round under uneven scale by taking the larger one: radius 2 at scale 1
    // by 3 becomes 6. A box's depth is not scaled.
    placed.half = glm::abs(collider.HalfExtents()) * (placed.round ? Vec3(std::max(scale.x, scale.y)) : Vec3(scale, 1));
    // A width scaled to zero has no direction, so the axis keeps its default.
    if (scale.x > 0) placed.axis = world.x / scale.x;
    return placed;
}

Rect PlacedShape::Bounds() const {
    const Vec2 along = glm::abs(axis);
    // The reach of a turned box along x and y: halves of 4 and 2, turned by 90 degrees, reach 2
    // and 4.
    const Vec2 reach = round ? Vec2(half) : along * half.x + Vec2(along.y, along.x) * half.y;
    return {Vec2(centre) - reach, Vec2(centre) + reach};
}

bool Overlap(const PlacedShape& a, const PlacedShape& b) {
    // From here on `a.solid` speaks for both shapes, as the tests below assume.
    if (a.solid != b.solid) return false;
    if (a.round && b.round) return RoundsOverlap(a, b);
    if (a.round) return RoundOverlapsBox(a, b);
    if (b.round) return RoundOverlapsBox(b, a);
    return BoxesOverlap(a, b);
}

}  // namespace corvallen
