#pragma once

#include "content/synth/recipe.h"
#include "content/synth/samples.h"

namespace corvallen::content {

/// No sample exceeds this, which leaves the game's mixer some room to play several sounds at once.
inline constexpr float kCeiling = 0.7f;

/// The finished sound. What rings on past the end of a loop is heard at its start, so it repeats without a seam.
Samples Render(const Recipe& recipe);

}  // namespace corvallen::content
