#pragma once

#include "engine/core/math.h"

namespace corvallen {

/// The width and height of the main camera's view, in world units. The run needs a camera before anything is created.
Vec2 ViewSize();
/// Where a point lies across the screen: 0 at the left edge, 1 at the right.
float ScreenFraction(Vec3 point);

/// Hazards take contacts only once they have all but entered the screen.
inline constexpr float kCollisionScope = 1.03f;

inline bool IsInCollisionScope(Vec3 point, float scope = kCollisionScope) {
    return ScreenFraction(point) <= scope;
}

}  // namespace corvallen
