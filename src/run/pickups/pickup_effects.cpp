/*
 * Starts the visual effects of pickups: a one-shot burst and a twinkle, which is placed and sized
 * before its action starts.
 */
#include "run/pickups/pickup_effects.h"

#include "run/effects/emitters.h"
#include "run/effects/one_shot_effect.h"

namespace corvallen {

void ShowPickUpEffect(Vec3 position) {
    constexpr Vec3 kInFront{0, 0, -1};
    ShowOneShot(EffectName::kGetItem, position + kInFront);
}

void StartTwinkle(CommonEffectObjectTwinkle* twinkle, Vec3 position, Vec2 spriteSize) {
    if (!twinkle) return;
    twinkle->ResetEffectObject(position, spriteSize);
    twinkle->StartAction();
}

}  // namespace corvallen
