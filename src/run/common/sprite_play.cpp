/*
 * Starts sprite clips without restarting one that is already playing, and runs timed fades as
 * routines.
 */
#include "run/common/sprite_play.h"

#include "engine/anim/sprite_animator.h"

namespace corvallen {

void PlayClip(SpriteAnimator* animator, std::string_view clip, Listener<const std::string&> completed) {
    if (!animator || animator->IsPlaying(clip)) return;
    animator->Play(clip);
    animator->Completed.Set(std::move(completed));
}

Routine Fade(std::function<void(float)> apply, float from, float to, float seconds) {
    for (float elapsed = 0, progress = 0; progress < 1;) {
        elapsed += Time::Delta();
        // The loop tests this only after the value has been applied. A fade from 0 to 1 over 0.5
        // seconds, in frames of 0.25, applies 0.5 and then 1.
        progress = Ratio(elapsed, seconds, 1);
        apply(Lerp(from, to, progress));
        co_await NextFrame{};
    }
}

Routine FadeAlpha(Drawable* drawable, float from, float to, float seconds) {
    // The pointer is captured by value and Fade holds its own copy of the function, so the routine
    // refers to no local of this call.
    const auto apply = [drawable](float alpha) {
        if (drawable) drawable->SetAlpha(alpha);
    };
    return Fade(apply, from, to, seconds);
}

}  // namespace corvallen
