#pragma once

#include "foundation/pools/qx_pool_objects.h"
#include "run/common/magnet_pull.h"
#include "run/state_routines.h"

namespace corvallen {

class CommonEffectObjectTwinkle;

enum class DropItemType {
    DropItem_None,
    Booster,
    DoubleScore,
    Gold,
    BigGold,
    Magnet,
    PowerShot,
    SpecialAttack_Missile,
    SpecialAttack_Laser,
    Energy,
};

enum class DropItemState { Idle, Ready, Move, Magnet, Clash, Dead, Gone };
/// Each value names the routine that runs it; nothing enters Ready.
inline constexpr std::array kDropItemStateNames{"Idle", "Ready", "Move", "Magnet", "Clash", "Dead", "Gone"};
constexpr std::string_view StateName(DropItemState state) {
    return NameIn<DropItemState::Gone>(kDropItemStateNames, state);
}

/// A pooled pickup that drifts through the run, bouncing between two heights, until it is picked up, is pulled in by
/// the magnet, or leaves. Every way out reports 0 to `SpriteObjectStateDelegate`. One without a type does nothing.
class DropItemObject : public StateRoutines<DropItemState, QXPoolSpriteObject> {
public:
    DropItemObject() : StateRoutines(_dropItemState) {}

    DropItemType _dropItemType = DropItemType::DropItem_None;
    DropItemState _dropItemState = DropItemState::Idle;

    /// The two floats bound the first speed to the right; the two vectors bound the acceleration, whose x pulls left.
    virtual void DropItemStartAction(Vec3 createPosition, float directionMoveInitMinPower,
                                     float directionMoveInitMaxPower, Vec2 directionMoveMinPower,
                                     Vec2 directionMoveMaxPower);
    /// It has been picked up.
    virtual void DropItemCrashAction() { SetState(DropItemState::Clash); }
    /// It leaves without the pick-up effect.
    virtual void DropItemDeadAction() { SetState(DropItemState::Dead); }
    virtual void DropItemResumeAction();
    virtual void DropItemPauseAction();

    virtual void EffectPlay() {}
    virtual void EffectStop() {}
    virtual void EffectResume() {}
    virtual void EffectPause() {}

    void OnContactEnter(Collider& other) override;

protected:
    /// The start of the drift, and one unpaused frame of it. Leaving the play area is checked afterwards.
    virtual void BeginMove();
    virtual void Move();

    float _directionMoveInitMinPower = 0;

private:
    void EnterState(DropItemState state) override;
    void UpdateState(DropItemState state) override;
    void ExitState(DropItemState state) override;
    static bool IsLeaving(DropItemState state);
    bool IsInert() const override { return _dropItemType == DropItemType::DropItem_None; }
    bool HasLeftPlayArea() const;

    float _directionMoveInitMaxPower = 0;
    Vec2 _directionMoveMinPower{0};
    Vec2 _directionMoveMaxPower{0};
    bool _isMove = false;
    /// What the magnet pulls it to; empty until the magnet catches it.
    Handle<Node> _magnetTargetObject;
    Vec2 m_Velocity{0};
    Vec2 m_Acceleration{0};
    MagnetPull m_Pull;
};

class DropNormalItemObject : public DropItemObject {};

/// A drop item that twinkles.
class DropPaticleItemObject : public DropItemObject {
public:
    /// May be null.
    CommonEffectObjectTwinkle* _commonEffectObjectTwinkle = nullptr;

    void DropItemStartAction(Vec3 createPosition, float directionMoveInitMinPower, float directionMoveInitMaxPower,
                             Vec2 directionMoveMinPower, Vec2 directionMoveMaxPower) override;
};

}  // namespace corvallen
