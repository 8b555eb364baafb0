/*
 * Derives screen measures from the main camera.
 */
#include "run/common/run_screen.h"

#include "engine/render/camera.h"

namespace corvallen {

Vec2 ViewSize() {
    // Half extents reach from the centre to an edge: 8 by 4.5 gives 16 by 9.
    return 2.0f * Camera::Main()->HalfExtents();
}

float ScreenFraction(Vec3 point) {
    const Camera& camera = *Camera::Main();
    return camera.WorldToScreen(point).x / camera.ScreenSize().x;
}

}  // namespace corvallen
