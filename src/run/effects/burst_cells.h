#pragma once

#include "run/effects/effect_cell.h"

// The cells that one-shot effects are made of. An owner that knows the kind may free and reset a cell by the kind's own
// names.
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
    void InitBulletEffectExplosionBaseSpriteObject() { InitCellSpriteObject(); }
    void ResetBulletEffectExplosionBaseSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }
};

class EnemyEffectExplosionBaseSpriteObject : public FlashCell {
public:
    EnemyEffectExplosionBaseSpriteObject();
    void InitEnemyEffectExplosionBaseSpriteObject() { InitCellSpriteObject(); }
    void ResetEnemyEffectExplosionBaseSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }
};

/// Spins and grows to three times its size.
class BulletEffectExplosionSplashSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Yellow, Blue, Orange };
    CellColorType _cellColorType = CellColorType::White;

    BulletEffectExplosionSplashSpriteObject();
    void InitBulletEffectExplosionBaseSpriteObject() { InitCellSpriteObject(); }
    void ResetBulletEffectExplosionBaseSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }

private:
    Shades Tints() const override;
};

/// Spins and grows to its full size.
class EnemyEffectExplosionSplashSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Yellow, Blue };
    CellColorType _cellColorType = CellColorType::White;

    EnemyEffectExplosionSplashSpriteObject();
    void InitEnemyEffectExplosionSplashSpriteObject() { InitCellSpriteObject(); }
    void ResetEnemyEffectExplosionSplashSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }

private:
    Shades Tints() const override;
};

/// A spark that flies outward. Its clip is "BulletEffectCellSprite_" followed by `_animationName`.
class BulletEffectExplosionCellSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Yellow, Blue, Green };
    CellColorType _cellColorType = CellColorType::White;

    BulletEffectExplosionCellSpriteObject();
    void InitBulletEffectExplosionCellSpriteObject() { InitCellSpriteObject(); }
    void ResetBulletEffectExplosionCellSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }

private:
    Shades Tints() const override;
};

/// A piece of an enemy that flies outward.
class EnemyEffectExplosionCellSpriteObject : public EffectCell {
public:
    enum class CellColorType { White, Yellow, Blue, DarkGray };
    CellColorType _cellColorType = CellColorType::White;

    EnemyEffectExplosionCellSpriteObject();
    void InitEnemyEffectExplosionCellSpriteObject() { InitCellSpriteObject(); }
    void ResetEnemyEffectExplosionCellSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }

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
public:
    void InitSubweaponEffectExplosionCellSpriteObject() { InitCellSpriteObject(); }
    void ResetSubweaponEffectExplosionCellSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }

private:
    Shades Tints() const override;
};

class SubmarineEtcEffectExplosionCellSpriteObject : public DebrisCell {
public:
    void InitSubmarineEtcEffectExplosionCellSpriteObject() { InitCellSpriteObject(); }
    void ResetSubmarineEtcEffectExplosionCellSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }

private:
    Shades Tints() const override;
};

/// Drifts off while it plays its clip.
class BubbleCell : public EffectCell {
protected:
    BubbleCell();
};

class SubmarineEtcEffectBubbleCellSpriteObject : public BubbleCell {
public:
    void InitSubmarineEtcEffectBubbleCellSpriteObject() { InitCellSpriteObject(); }
    void ResetSubmarineEtcEffectBubbleCellSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }
};

class EnemyEffectBubbleCellSpriteObject : public BubbleCell {
public:
    void InitEnemyEffectExplosionCellSpriteObject() { InitCellSpriteObject(); }
    void ResetEnemyEffectExplosionCellSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }
};

/// A part of the gathering effect, which gives it its colour.
class GatherCell : public EffectCell {
public:
    /// Hides it; its next launches have that colour.
    void FreeInColor(Color color);

protected:
    using EffectCell::EffectCell;

private:
    Shades Tints() const override { return {&m_ImageColor, 1}; }

    Color m_ImageColor = kWhite;
};

/// Shrinks from three times its size to nothing, ever faster.
class SubmarineEtcEffectGatherBaseSpriteObject : public GatherCell {
public:
    SubmarineEtcEffectGatherBaseSpriteObject();
    void InitSubmarineEtcEffectGatherBaseSpriteObject(Color color) { FreeInColor(color); }
    void ResetSubmarineEtcEffectGatherBaseSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }
};

/// Shrinks while it is drawn in to the point that it was launched from.
class SubmarineEtcEffectGatherCellSpriteObject : public GatherCell {
public:
    float _moveMinSpeed = 0;
    float _moveMaxSpeed = 0;

    SubmarineEtcEffectGatherCellSpriteObject();
    void InitSubmarineEtcEffectGatherCellSpriteObject(Color color) { FreeInColor(color); }
    void ResetSubmarineEtcEffectGatherCellSpriteObject(Vec3 point) { ResetCellSpriteObject(point); }

private:
    std::optional<float> DrawSpeed() const override;
};

}  // namespace corvallen
