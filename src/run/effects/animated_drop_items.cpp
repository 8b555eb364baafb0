#include "run/effects/animated_drop_items.h"

#include "run/effects/default_clip.h"

namespace corvallen {

void DropAnimationItemObject::DropItemStartAction(Vec3 createPosition, float directionMoveInitMinPower,
                                                  float directionMoveInitMaxPower, Vec2 directionMoveMinPower,
                                                  Vec2 directionMoveMaxPower) {
    DropItemObject::DropItemStartAction(createPosition, directionMoveInitMinPower, directionMoveInitMaxPower,
                                        directionMoveMinPower, directionMoveMaxPower);
    EffectPlay();
}

void DropAnimationItemObject::EffectPlay() {
    SetDefaultClipPlaying(GetNode(), true);
}

void DropAnimationItemObject::EffectStop() {
    SetDefaultClipPlaying(GetNode(), false);
}

}  // namespace corvallen
