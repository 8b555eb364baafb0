/*
 * Configures the burst cells as data: constructors hand EffectCell a CellMotion, and the Tints
 * overrides pick the palette for a launch. EffectCell then does the work, asking for the tint when
 * a cell is reset and for speed and target when it starts to move. The palette lists are indexed
 * by the numeric value of the cell's colour type, so their order must follow the enum in the
 * header. A kKeep entry is empty and leaves the sprite's colour as it was.
 */
#include "run/effects/burst_cells.h"

#include "engine/core/random.h"
#include "run/effects/cell_shades.h"

namespace corvallen {
namespace {

using namespace CellShades;
using Clip = CellMotion::Clip;
using Travel = CellMotion::Travel;
using Scaling = CellMotion::Scaling;
using End = CellMotion::End;

constexpr float kLift = 0.01f;

// Arrival only stops the movement here. With Clip::Hide the cell stays shown at its target until
// its clip completes, and a clip that completes earlier hides it in mid-flight.
constexpr CellMotion Flying(Travel travel, std::string_view clipPrefix = {}) {
    return {.scatters = true,
            .clip = Clip::Hide,
            .clipPrefix = clipPrefix,
            .travel = travel,
            .spin = 5,
            .end = End::Arrived};
}

constexpr CellMotion Splash(float fullScale) {
    return {.lift = kLift, .scaling = Scaling{0, fullScale}, .spin = 10, .end = End::Scaled};
}

}  // namespace

// Being stateless, a flash never enters the Move state. StartAcation plays the clip directly, and
// the clip's completion is what hides the cell and frees it.
FlashCell::FlashCell(float lift) : EffectCell({.lift = lift, .clip = Clip::Hide, .stateless = true}) {}

EffectCell::Shades FlashCell::Tints() const {
    return For(_cellColorType, {kKeep, kYellows, kBlues});
}

BulletEffectExplosionBaseSpriteObject::BulletEffectExplosionBaseSpriteObject() : FlashCell(0) {}

EnemyEffectExplosionBaseSpriteObject::EnemyEffectExplosionBaseSpriteObject() : FlashCell(kLift) {}

BulletEffectExplosionSplashSpriteObject::BulletEffectExplosionSplashSpriteObject() : EffectCell(Splash(3)) {}

EffectCell::Shades BulletEffectExplosionSplashSpriteObject::Tints() const {
    return For(_cellColorType, {kKeep, kYellows, kBlues, kOrange});
}

EnemyEffectExplosionSplashSpriteObject::EnemyEffectExplosionSplashSpriteObject() : EffectCell(Splash(1)) {}

EffectCell::Shades EnemyEffectExplosionSplashSpriteObject::Tints() const {
    return For(_cellColorType, {kKeep, kYellows, kBlues});
}

BulletEffectExplosionCellSpriteObject::BulletEffectExplosionCellSpriteObject()
    : EffectCell(Flying(Travel::Outward, "BulletEffectCellSprite_")) {}

EffectCell::Shades BulletEffectExplosionCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kYellows, kBlues, kGreens});
}

EnemyEffectExplosionCellSpriteObject::EnemyEffectExplosionCellSpriteObject() : EffectCell(Flying(Travel::Outward)) {}

EffectCell::Shades EnemyEffectExplosionCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kYellows, kBlues, kSoot});
}

DebrisCell::DebrisCell() : EffectCell(Flying(Travel::Outward)) {}

// RandomColor, Yellow and Red leave the sprite's colour alone; only White and Gray set one.
EffectCell::Shades SubweaponEffectExplosionCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kKeep, kKeep, kSteel, kKeep});
}

// RandomColor, at index 1, draws one of three greys for each launch.
EffectCell::Shades SubmarineEtcEffectExplosionCellSpriteObject::Tints() const {
    return For(_cellColorType, {kPlainWhite, kGreys, kPaleYellow, kSmoke, kKeep});
}

BubbleCell::BubbleCell() : EffectCell(Flying(Travel::Drift)) {}

// Tints points at this member, so the colour is read at the next reset, not applied here.
void GatherCell::FreeInColor(Color color) {
    m_ImageColor = color;
    InitCellSpriteObject();
}

// Progress is squared: halfway through, the scale is 3 - 3 * 0.25 = 2.25. It shows at scale 1
// until its first moving update.
SubmarineEtcEffectGatherBaseSpriteObject::SubmarineEtcEffectGatherBaseSpriteObject()
    : GatherCell({.scaling = Scaling{.from = 3, .to = 0, .accelerates = true, .atReset = 1}, .end = End::Scaled}) {}

SubmarineEtcEffectGatherCellSpriteObject::SubmarineEtcEffectGatherCellSpriteObject()
    : GatherCell({.scatters = true, .travel = Travel::Inward, .scaling = Scaling{1, 0}, .end = End::Arrived}) {}

// Drawn anew for each flight, and used in place of _moveSpeed.
std::optional<float> SubmarineEtcEffectGatherCellSpriteObject::DrawSpeed() const {
    return Random::Range(_moveMinSpeed, _moveMaxSpeed);
}

}  // namespace corvallen
