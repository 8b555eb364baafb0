#pragma once

#include "run/effects/effect_cell.h"

// The cells that emitters launch.
namespace corvallen {

/// A cell of one of the submarine's emitters.
class SubmarineCell : public EffectCell {
public:
    void InitSubmarineCellSpriteObject() { InitCellSpriteObject(); }
    void ResetSubmarineCellSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }

protected:
    using EffectCell::EffectCell;
};

/// Spins and shrinks away.
class SubmarineMagnetEffectCellSpriteObject : public SubmarineCell {
public:
    enum class CellColorType { White, Green, Yellow };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineMagnetEffectCellSpriteObject();

private:
    Shades Tints() const override;
};

/// Spins and grows, and vanishes at full size.
class SubmarineDoubleScoreEffectCellSpriteObject : public SubmarineCell {
public:
    enum class CellColorType { White, Green, Yellow };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineDoubleScoreEffectCellSpriteObject();

private:
    Shades Tints() const override;
    float SpinDegrees() const override { return _rotateDirect; }

    /// The spin a frame, in degrees before the time scale. Nothing changes it, so every reset finds it at 7.
    float _rotateDirect = 7;
};

/// A streak that is left behind. It ends as soon as it has no way left to go in x.
class SubmarineBoosterEffectCellSpriteObject : public SubmarineCell {
public:
    enum class CellColorType { White, RandomColor };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineBoosterEffectCellSpriteObject();
    /// Takes only the height.
    void SetTransformPosition(Vec3 newPosition) override { SetPosition({Position().x, newPosition.y, Position().z}); }

private:
    Shades Tints() const override;
};

/// Spinning confetti that is left behind.
class SubmarineFeverModeEffectCellSpriteObject : public SubmarineCell {
public:
    enum class CellColorType { White, RandomColor };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineFeverModeEffectCellSpriteObject();

private:
    Shades Tints() const override;
};

/// Rides along with its emitter for a moment.
class SubmarinePowerShotEffectCellSpriteObject : public SubmarineCell {
public:
    enum class CellColorType { White, RandomColor };
    CellColorType _cellColorType = CellColorType::White;

    SubmarinePowerShotEffectCellSpriteObject();

private:
    Shades Tints() const override;
};

/// Rides along with its emitter until its clip ends.
class SubmarineDeadReadyEffectCellSpriteObject : public SubmarineCell {
public:
    enum class CellColorType { White, Blue };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineDeadReadyEffectCellSpriteObject();

private:
    Shades Tints() const override;
};

/// A bubble of the wake: it ends at its target or with its clip, whichever comes first.
class SubmarineDrivingEffectBubbleCellSpriteObject : public SubmarineCell {
public:
    enum class CellColorType { White, RandomColor };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineDrivingEffectBubbleCellSpriteObject();
    void MoveSpeed(float speed) { _moveSpeed = speed; }
    using SubmarineCell::StartMoveAcation;
    void StartMoveAcation(float currentGameSpeed);

private:
    Shades Tints() const override;
};

/// Plays its clip where it was placed.
class CommonEffectObjectTwinkleCellSpriteObject : public EffectCell {
public:
    CommonEffectObjectTwinkleCellSpriteObject();
    void InitCommonEffectCellSpriteObject() { InitCellSpriteObject(); }
    void ResetCommonEffectCellSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }
};

}  // namespace corvallen
