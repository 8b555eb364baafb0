#pragma once

#include "engine/anim/tween.h"
#include "engine/render/particles.h"
#include "scenes/kit/basics.h"

namespace corvallen::kit {

// Each of these plays whenever its part is shown, also while the game is paused.

Tween& PopIn(Parent part, float delay = 0);
Tween& FadeIn(Parent part, float seconds = 0.3f, float delay = 0);
/// Comes to its place from that far away.
Tween& SlideIn(Parent part, Vec2 offset, float delay = 0);
/// Swells and shrinks, to draw the eye.
Tween& Pulse(Parent part, float scale = 1.05f);
Tween& Blink(Parent part, float seconds = 0.7f);
/// Rides to and fro about its place, as on a swell. It owns the part's position from then on.
Tween& Bob(Parent part, Vec2 reach = {0, 3}, float seconds = 1.4f);
/// Turns clockwise.
Tween& Spin(Parent part, float secondsPerTurn);

/// A turning ship's wheel.
Sprite& Spinner(Parent parent, std::string name, Vec2 at);
/// Turning rays and a glow, for behind a prize.
Node& Shine(Parent parent, std::string name, Vec2 at, float diameter, Color colour = kGold);
/// Glints that come and go within an area.
ParticleSystem& Sparkles(Parent parent, std::string name, Vec2 at, Vec2 area, float perSecond = 6);

}  // namespace corvallen::kit
