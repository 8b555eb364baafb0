#pragma once

#include "run/effects/effect_cell.h"

// The cells that emitters launch.
namespace corvallen {

/// Spins and shrinks away.
class SubmarineMagnetEffectCellSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Green, Yellow };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineMagnetEffectCellSpriteObject();

private:
    Shades Tints() const override;
};

/// Spins and grows, and vanishes at full size.
class SubmarineDoubleScoreEffectCellSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Green, Yellow };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineDoubleScoreEffectCellSpriteObject();

private:
    Shades Tints() const override;
};

/// A streak that is left behind. It ends as soon as it has no way left to go in x.
class SubmarineBoosterEffectCellSpriteObject : public EffectCell {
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
class SubmarineFeverModeEffectCellSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, RandomColor };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineFeverModeEffectCellSpriteObject();

private:
    Shades Tints() const override;
};

/// Rides along with its emitter for a moment.
class SubmarinePowerShotEffectCellSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, RandomColor };
    CellColorType _cellColorType = CellColorType::White;

    SubmarinePowerShotEffectCellSpriteObject();

private:
    Shades Tints() const override;
};

/// Rides along with its emitter until its clip ends.
class SubmarineDeadReadyEffectCellSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Blue };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineDeadReadyEffectCellSpriteObject();

private:
    Shades Tints() const override;
};

/// A bubble of the wake: it ends at its target or with its clip, whichever comes first.
class SubmarineDrivingEffectBubbleCellSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, RandomColor };
    CellColorType _cellColorType = CellColorType::White;

    SubmarineDrivingEffectBubbleCellSpriteObject();

private:
    Shades Tints() const override;
};

/// Plays its clip where it was placed.
class CommonEffectObjectTwinkleCellSpriteObject : public EffectCell {
public:
    CommonEffectObjectTwinkleCellSpriteObject();
};

}  // namespace corvallen
