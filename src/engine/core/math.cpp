/*
 * Plane geometry and float rounding whose edge cases give a defined value: a vector too short, a
 * flattened transform or NaN yields zero or the identity.
 */
#include "engine/core/math.h"

#include <cmath>
#include <limits>

namespace corvallen {
namespace {
constexpr float kShortestDirection = 1e-5f;
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : kZero;
}

float PlaneDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a - b));
}

float PlaneAngle(Vec3 a, Vec3 b) {
    return std::abs(SignedPlaneAngle(a, b));
}

float SignedPlaneAngle(Vec3 from, Vec3 to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    if (cross == 0 && dot == 0) return 0;
    return std::atan2(cross, dot) * kRadToDeg;
}

Vec3 Rotated(Vec3 v, float degrees) {
    const float sine = std::sin(degrees * kDegToRad);
    const float cosine = std::cos(degrees * kDegToRad);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine, v.z};
}

int Truncate(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // The largest int rounds up to 2147483648 as a float, so this catches the first value whose
    // cast would be undefined.
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<int>(value);
}

int RoundToInt(float value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return Truncate(std::nearbyint(value));
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // The inverse's origin is still zero here, so Apply only turns and scales: x axis (2, 0) and
    // origin (4, 0) give (-2, 0).
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

}  // namespace corvallen
