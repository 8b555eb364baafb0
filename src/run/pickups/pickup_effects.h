#pragma once

#include "engine/core/math.h"

namespace corvallen {

class CommonEffectObjectTwinkle;

/// The burst of a pick-up, in front of that point.
void ShowPickUpEffect(Vec3 position);
/// Sets an emitter going over a sprite with those half extents. Nothing without an emitter.
void StartTwinkle(CommonEffectObjectTwinkle* twinkle, Vec3 position, Vec2 spriteSize);

}  // namespace corvallen
