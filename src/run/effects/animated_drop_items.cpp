#include "run/effects/animated_drop_items.h"

namespace corvallen {
namespace {

// The two kinds share these steps; each is a drop item of its own.

void PlayFromStart(const Component& item, ClipPlayer* animation) {
    if (animation && item.IsActiveSelf() && !animation->IsPlaying()) animation->Play();
}

void StopAndRewind(const Component& item, ClipPlayer* animation) {
    if (animation && item.IsActiveSelf() && animation->IsPlaying()) animation->Stop();
}

}  // namespace

void DropAnimationItemObject::OnCreate() {
    DropItemObject::OnCreate();
    _animation = GetNode().Get<ClipPlayer>();
}

void DropAnimationItemObject::DropItemStartAction(Vec3 createPosition, float directionMoveInitMinPower,
                                                  float directionMoveInitMaxPower, Vec2 directionMoveMinPower,
                                                  Vec2 directionMoveMaxPower) {
    DropItemObject::DropItemStartAction(createPosition, directionMoveInitMinPower, directionMoveInitMaxPower,
                                        directionMoveMinPower, directionMoveMaxPower);
    EffectPlay();
}

void DropAnimationItemObject::EffectPlay() {
    PlayFromStart(*this, _animation);
}

void DropAnimationItemObject::EffectStop() {
    StopAndRewind(*this, _animation);
}

void DropAnimationItemObject_MoveStable::OnCreate() {
    DropItemObject::OnCreate();
    _animation = GetNode().Get<ClipPlayer>();
}

void DropAnimationItemObject_MoveStable::DropItemStartAction(Vec3 createPosition, float directionMoveInitMinPower,
                                                             float directionMoveInitMaxPower,
                                                             Vec2 directionMoveMinPower, Vec2 directionMoveMaxPower) {
    DropItemObject::DropItemStartAction(createPosition, directionMoveInitMinPower, directionMoveInitMaxPower,
                                        directionMoveMinPower, directionMoveMaxPower);
    EffectPlay();
}

void DropAnimationItemObject_MoveStable::EffectPlay() {
    PlayFromStart(*this, _animation);
}

void DropAnimationItemObject_MoveStable::EffectStop() {
    StopAndRewind(*this, _animation);
}

}  // namespace corvallen
