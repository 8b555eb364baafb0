#pragma once

#include "run/effects/effect_cell.h"

// The cells that one-shot effects are made of.
namespace corvallen {

/// A flash does not move: its clip starts at once, and hides it.
class FlashCell : public EffectCell {
public:
    enum class CellColorType { White, Yellow, Blue };
    CellColorType _cellColorType = CellColorType::White;

    void StartAcation() { PlayOwnClip(); }
    void StartMoveAcation() override { StartAcation(); }

protected:
    explicit FlashCell(float lift);

private:
    Shades Tints() const override;
};

class BulletEffectExplosionBaseSpriteObject : public FlashCell {
public:
    BulletEffectExplosionBaseSpriteObject();
};

class EnemyEffectExplosionBaseSpriteObject : public FlashCell {
public:
    EnemyEffectExplosionBaseSpriteObject();
};

/// Spins and grows to three times its size.
class BulletEffectExplosionSplashSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Yellow, Blue, Orange };
    CellColorType _cellColorType = CellColorType::White;

    BulletEffectExplosionSplashSpriteObject();

private:
    Shades Tints() const override;
};

/// Spins and grows to its full size.
class EnemyEffectExplosionSplashSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Yellow, Blue };
    CellColorType _cellColorType = CellColorType::White;

    EnemyEffectExplosionSplashSpriteObject();

private:
    Shades Tints() const override;
};

/// A spark that flies outward. Its clip is "BulletEffectCellSprite_" followed by `_animationName`.
class BulletEffectExplosionCellSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Yellow, Blue, Green };
    CellColorType _cellColorType = CellColorType::White;

    BulletEffectExplosionCellSpriteObject();

private:
    Shades Tints() const override;
};

/// A piece of an enemy that flies outward.
class EnemyEffectExplosionCellSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Yellow, Blue, DarkGray };
    CellColorType _cellColorType = CellColorType::White;

    EnemyEffectExplosionCellSpriteObject();

private:
    Shades Tints() const override;
};

/// A piece of the submarine or of a sub-weapon that flies outward.
class DebrisCell : public EffectCell {
public:
    enum class CellColorType { White, RandomColor, Yellow, Gray, Red };
    CellColorType _cellColorType = CellColorType::White;
    bool _isRotation = true;

protected:
    DebrisCell();

private:
    bool Spins() const override { return _isRotation; }
};

class SubweaponEffectExplosionCellSpriteObject : public DebrisCell {
    Shades Tints() const override;
};

class SubmarineEtcEffectExplosionCellSpriteObject : public DebrisCell {
    Shades Tints() const override;
};

/// Drifts off while it plays its clip.
class BubbleCell : public EffectCell {
protected:
    BubbleCell();
};

class SubmarineEtcEffectBubbleCellSpriteObject : public BubbleCell {};
class EnemyEffectBubbleCellSpriteObject : public BubbleCell {};

/// A part of the gathering effect, which gives it its colour.
class GatherCell : public EffectCell {
public:
    Color m_ImageColor = kWhite;

protected:
    using EffectCell::EffectCell;

private:
    Shades Tints() const override { return {&m_ImageColor, 1}; }
};

/// Shrinks from three times its size to nothing, ever faster.
class SubmarineEtcEffectGatherBaseSpriteObject : public GatherCell {
public:
    SubmarineEtcEffectGatherBaseSpriteObject();
};

/// Shrinks while it is drawn in to the point that it was launched from.
class SubmarineEtcEffectGatherCellSpriteObject : public GatherCell {
public:
    float _moveMinSpeed = 0;
    float _moveMaxSpeed = 0;

    SubmarineEtcEffectGatherCellSpriteObject();

private:
    float DrawSpeed() const override;
};

}  // namespace corvallen
