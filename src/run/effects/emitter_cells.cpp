/*
 * Sets up the kinds of cell that emitters launch: a constructor hands the base a fixed
 * `CellMotion`, and `Tints` names the colours from which a reset draws one. A kind has no update
 * code of its own here; the base reads the motion once a reset has placed the cell and a start has
 * set it moving. Fields left out of a motion keep their defaults, such as no travel and an end of
 * `Never`.
 */
#include "run/effects/emitter_cells.h"

#include "run/effects/cell_shades.h"

namespace corvallen {
namespace {

using namespace CellShades;
using Clip = CellMotion::Clip;
using Travel = CellMotion::Travel;
using Scaling = CellMotion::Scaling;
using End = CellMotion::End;

}  // namespace

SubmarineMagnetEffectCellSpriteObject::SubmarineMagnetEffectCellSpriteObject()
    : SubmarineCell({.scaling = Scaling{1, 0}, .spin = 10, .end = End::Scaled}) {}

EffectCell::Shades SubmarineMagnetEffectCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kPlainGreen, kPlainYellow});
}

// `Scaling{0, 1}` leaves `atReset` at 0, its `from`. The 7 is repeated in `_rotateDirect`, which
// `SpinDegrees` answers instead of this `spin`.
SubmarineDoubleScoreEffectCellSpriteObject::SubmarineDoubleScoreEffectCellSpriteObject()
    : SubmarineCell({.scaling = Scaling{0, 1}, .spin = 7, .end = End::Scaled}) {}

EffectCell::Shades SubmarineDoubleScoreEffectCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kMints, kPlainYellow});
}

SubmarineBoosterEffectCellSpriteObject::SubmarineBoosterEffectCellSpriteObject()
    : SubmarineCell({.scatters = true, .travel = Travel::Drift, .end = End::ArrivedInX}) {}

EffectCell::Shades SubmarineBoosterEffectCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kKeep});
}

SubmarineFeverModeEffectCellSpriteObject::SubmarineFeverModeEffectCellSpriteObject()
    : SubmarineCell({.scatters = true, .travel = Travel::Drift, .spin = 10, .end = End::Arrived}) {}

EffectCell::Shades SubmarineFeverModeEffectCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kConfetti});
}

SubmarinePowerShotEffectCellSpriteObject::SubmarinePowerShotEffectCellSpriteObject()
    : SubmarineCell({.scatters = true, .end = End::TimeUp}) {}

EffectCell::Shades SubmarinePowerShotEffectCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kKeep});
}

// With `end` left at `Never`, it is the clip that hides it.
SubmarineDeadReadyEffectCellSpriteObject::SubmarineDeadReadyEffectCellSpriteObject()
    : SubmarineCell({.scatters = true, .clip = Clip::Hide}) {}

EffectCell::Shades SubmarineDeadReadyEffectCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kPlainBlue});
}

SubmarineDrivingEffectBubbleCellSpriteObject::SubmarineDrivingEffectBubbleCellSpriteObject()
    : SubmarineCell({.scatters = true, .clip = Clip::Gone, .travel = Travel::Drift, .end = End::Arrived}) {}

// The speed is set first because this kind draws none: the base goes at `_moveSpeed`.
void SubmarineDrivingEffectBubbleCellSpriteObject::StartMoveAcation(float currentGameSpeed) {
    MoveSpeed(currentGameSpeed);
    StartMoveAcation();
}

// Both entries are white, so a bubble is white for either colour type.
EffectCell::Shades SubmarineDrivingEffectBubbleCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kPlainWhite});
}

CommonEffectObjectTwinkleCellSpriteObject::CommonEffectObjectTwinkleCellSpriteObject()
    : EffectCell({.clip = Clip::Gone}) {}

}  // namespace corvallen
