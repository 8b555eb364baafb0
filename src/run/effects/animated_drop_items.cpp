/*
 * Ties a clip to a drop item's life: the player is looked up on creation and started by the drop.
 * An item without a player still drops, only without the clip.
 */
#include "run/effects/animated_drop_items.h"

namespace corvallen {

void AnimatedDropItem::OnCreate() {
    DropItemObject::OnCreate();
    _animation = GetNode().Get<ClipPlayer>();
}

void AnimatedDropItem::DropItemStartAction(Vec3 createPosition, float directionMoveInitMinPower,
                                           float directionMoveInitMaxPower, Vec2 directionMoveMinPower,
                                           Vec2 directionMoveMaxPower) {
    DropItemObject::DropItemStartAction(createPosition, directionMoveInitMinPower, directionMoveInitMaxPower,
                                        directionMoveMinPower, directionMoveMaxPower);
    EffectPlay();
}

void AnimatedDropItem::EffectPlay() {
    // A clip that is already running is left alone, so repeated calls do not restart it. An
    // inactive item plays nothing.
    if (_animation && IsActiveSelf() && !_animation->IsPlaying()) _animation->Play();
}

void AnimatedDropItem::EffectStop() {
    if (_animation && IsActiveSelf() && _animation->IsPlaying()) _animation->Stop();
}

}  // namespace corvallen
