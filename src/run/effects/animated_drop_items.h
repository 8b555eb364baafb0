#pragma once

#include "engine/anim/clip_player.h"
#include "run/pickups/drop_item_object.h"

namespace corvallen {

/// A drop item that plays the default clip of the `ClipPlayer` on its node. A resume starts the clip afresh.
class DropAnimationItemObject : public DropItemObject {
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

/// An animated drop item, as the one above but a kind of its own, that keeps its height and moves left at its minimum
/// power.
class DropAnimationItemObject_MoveStable : public DropItemObject {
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

protected:
    void BeginMove() override {}
    void Move() override { GetNode().Translate(kLeft * _directionMoveInitMinPower * Time::Delta()); }
};

}  // namespace corvallen
