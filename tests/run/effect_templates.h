#pragma once

#include "run/effects/attached_effects.h"
#include "run/effects/emitters.h"
#include "run/effects/parallax/qx_parallax_manager.h"

// Templates of the run's effects, sized for a camera of half height 1 and aspect 1.5.
namespace corvallen {

/// A pool for every name in `EffectName`.
void CreateEffectPools();

// Each of these adds a child to its owner. The magnet and the boosters carry their tags and colliders.
SubmarineShieldEffectObject& AddShieldEffect(Node& owner);
SubmarineMagnetEffectObject& AddMagnetEffect(Node& owner);
SubmarineBoosterEffectObject& AddBoosterEffect(Node& owner, std::string name = "Booster");
SubmarineFeverModeEffectObject& AddFeverModeEffect(Node& owner);
SubmarinePowerShotEffectObject& AddPowerShotEffect(Node& owner);
SubmarineDoubleScoreEffectObject& AddDoubleScoreEffect(Node& owner);
SubmarineDeadReadyEffectObject& AddDeadReadyEffect(Node& owner);
SubmarineDrivingEffect& AddDrivingEffect(Node& owner);
CommonEffectObjectTwinkle& AddTwinkleEffect(Node& owner);
SubweaponEffectObject& AddGradeEffect(Node& owner);

/// The sets are called "MainScenery" and "FeverScenery", and lie at z 10 and beyond; the fade is "FeverFade".
QXParallaxManager& BuildParallax(Node& root);

}  // namespace corvallen
