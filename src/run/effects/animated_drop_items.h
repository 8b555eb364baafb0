#pragma once

#include "engine/anim/clip_player.h"
#include "run/pickups/drop_item_object.h"

namespace corvallen {

/// What the two animated drop items share, each being a drop item of its own kind: the default clip of the
/// `ClipPlayer` on the item's node, played from the start when the item drops or resumes.
class AnimatedDropItem : public DropItemObject {
public:
    /// The clip player on the item's own node, taken when the item is created.
    ClipPlayer* _animation = nullptr;

    void OnCreate() override;
    void OnFirstFrame() override {}
    void DropItemStartAction(Vec3 createPosition, float directionMoveInitMinPower, float directionMoveInitMaxPower,
                             Vec2 directionMoveMinPower, Vec2 directionMoveMaxPower) override;
    void EffectPlay() override;
    void EffectStop() override;
    void EffectResume() override { EffectPlay(); }
    void EffectPause() override { EffectStop(); }
};

/// A drop item that plays its clip and moves as every drop item does.
class DropAnimationItemObject : public AnimatedDropItem {};

/// An animated drop item that keeps its height and moves left at its minimum power.
class DropAnimationItemObject_MoveStable : public AnimatedDropItem {
protected:
    void BeginMove() override {}
    void Move() override { GetNode().Translate(kLeft * _directionMoveInitMinPower * Time::Delta()); }
};

}  // namespace corvallen
