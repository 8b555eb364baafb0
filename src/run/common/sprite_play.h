#pragma once

#include <functional>
#include <string_view>

#include "engine/core/listeners.h"
#include "engine/scene/routine.h"

namespace corvallen {

class Drawable;
class SpriteAnimator;

/// Starts a clip and replaces the animator's completion listener. Nothing changes while that clip is playing, or
/// without an animator.
void PlayClip(SpriteAnimator* animator, std::string_view clip, Listener<const std::string&> completed = {});

/// Moves a value evenly, with its first step at once, and ends in the frame after its last. A time of 0 or less takes
/// one step.
Routine Fade(std::function<void(float)> apply, float from, float to, float seconds);
/// The drawable may be null, and must outlive the routine.
Routine FadeAlpha(Drawable* drawable, float from, float to, float seconds);

}  // namespace corvallen
