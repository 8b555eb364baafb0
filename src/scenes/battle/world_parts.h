#pragma once

#include <string>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"

// Small pieces for layouts in the battle's world. Unlike the kit's, their motions stand still in a pause.
namespace corvallen {

/// A sprite of the world atlas on a new child.
Sprite& AddWorldSprite(Node& parent, std::string name, std::string_view sprite, Vec3 position = kZero);
/// The same, looping through the frames `stem_0` and so on.
Sprite& AddLoop(Node& parent, std::string name, std::string_view stem, int frames, float perSecond, Vec3 position);
ParticleSystem& AddParticles(Node& parent, std::string name, ParticleStyle style);

TweenTiming ToAndFro(float seconds);
TweenTiming RoundAndRound(float seconds);
/// Once at each showing, with a little overshoot.
TweenTiming Popping(float seconds);

}  // namespace corvallen
