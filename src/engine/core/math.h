#pragma once

#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Angles are in degrees, counter-clockwise, everywhere.
namespace corvallen {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
inline constexpr float kRadToDeg = 180 / std::numbers::pi_v<float>;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};

/// The vector with z = 0.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, v.y, 0};
}
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
float PlaneDistance(Vec3 a, Vec3 b);
/// The unsigned angle between two directions in the x-y plane, 0 to 180; 0 when either has no length.
float PlaneAngle(Vec3 a, Vec3 b);
/// The angle that turns `from` onto `to` in the x-y plane, -180 to 180.
float SignedPlaneAngle(Vec3 from, Vec3 to);
/// Turned about the z axis.
Vec3 Rotated(Vec3 v, float degrees);

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}
/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// value / maximum, or `whenEmpty` for a maximum of 0 or less.
constexpr float Ratio(float value, float maximum, float whenEmpty = 0) {
    return maximum > 0 ? value / maximum : whenEmpty;
}
/// Toward zero. Unlike a cast it is defined for every float: it saturates, and NaN gives 0.
int Truncate(float value);
/// To the nearest integer, halves to the even one.
int RoundToInt(float value);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) * 0.5f; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool operator==(const Rect&) const = default;
};

/// A plane transform: where the unit axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 Apply(Vec2 p) const { return x * p.x + y * p.y + origin; }
    /// The identity for a transform that has collapsed to a line.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        constexpr float kFull = 255;
        return {(rgb >> 16 & 0xff) / kFull, (rgb >> 8 & 0xff) / kFull, (rgb & 0xff) / kFull, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};

}  // namespace corvallen
