/*
 * Adds tween components that bring a part in once or keep it moving, and builds a few moving
 * ornaments. Once and ToAndFro hold the timings that most of them share. The scale and position
 * tweens take the part's value at the moment of the call as the one to end on or move about, so
 * scale and place a part before animating it.
 */
#include "scenes/kit/motion.h"

namespace corvallen::kit {
namespace {

constexpr TweenTiming Once(float seconds, Ease ease, float delay) {
    return {.duration = seconds, .ease = ease, .delay = delay, .playOnShow = true};
}

constexpr TweenTiming ToAndFro(float seconds) {
    return {.duration = seconds, .ease = Ease::InOut, .repeat = TweenTiming::Repeat::PingPong, .playOnShow = true};
}

}  // namespace

Tween& PopIn(Parent part, float delay) {
    const Vec2 scale = part->LocalScale();
    // A part that waits for its turn must not be seen meanwhile.
    const float start = delay > 0 ? 0 : 0.8f;
    // OutBack overshoots the end value before it settles, which makes the pop. Without a delay, a
    // part scaled to 0.5 grows from 0.4 back to 0.5.
    return part->Add<TweenScale>(scale * start, scale, Once(0.22f, Ease::OutBack, delay));
}

Tween& FadeIn(Parent part, float seconds, float delay) {
    // With a tint the children fade too.
    if (!part->Get<Tint>()) part->Add<Tint>();
    return part->Add<TweenAlpha>(0.0f, 1.0f, Once(seconds, Ease::Out, delay));
}

Tween& SlideIn(Parent part, Vec2 offset, float delay) {
    const Vec2 place(part->LocalPosition());
    return part->Add<TweenPosition>(place + offset, place, Once(0.3f, Ease::Out, delay));
}

Tween& Pulse(Parent part, float scale) {
    return part->Add<TweenScale>(part->LocalScale(), part->LocalScale() * scale, ToAndFro(0.6f));
}

Tween& Blink(Parent part, float seconds) {
    // Unlike FadeIn this adds no Tint, so a part without one blinks without its children.
    return part->Add<TweenAlpha>(1.0f, 0.35f, ToAndFro(seconds));
}

Tween& Bob(Parent part, Vec2 reach, float seconds) {
    const Vec2 place(part->LocalPosition());
    // The reach counts to either side: a part at height 20 with a reach of 3 travels between 17
    // and 23.
    return part->Add<TweenPosition>(place - reach, place + reach, ToAndFro(seconds));
}

Tween& Spin(Parent part, float secondsPerTurn) {
    const TweenTiming timing{.duration = secondsPerTurn, .repeat = TweenTiming::Repeat::Loop, .playOnShow = true};
    // A full turn ends where it began, so the loop restarts without a visible jump.
    return part->Add<TweenAngle>(0.0f, -360.0f, timing);
}

Sprite& Spinner(Parent parent, std::string name, Vec2 at) {
    Sprite& wheel = Picture(parent, std::move(name), at, "spinner");
    Spin(wheel, 1.6f);
    return wheel;
}

Node& Shine(Parent parent, std::string name, Vec2 at, float diameter, Color colour) {
    Node& shine = Group(parent, std::move(name), at);
    Sprite& rays = Panel(shine, "Rays", {0, 0}, Vec2(diameter), "rays");
    rays.SetColor(colour);
    Spin(rays, 14);
    // The glow is a sibling of the rays, not their child, so it stays still while they turn
    // beneath it.
    Panel(shine, "Glow", {0, 0}, Vec2(diameter * 0.7f), "glow").SetColor(colour);
    return shine;
}

ParticleSystem& Sparkles(Parent parent, std::string name, Vec2 at, Vec2 area, float perSecond) {
    // The area comes in as a full size and is halved here: 100 by 60 becomes 50 by 30.
    ParticleStyle style{.sprites = {"sparkle"},
                        .rate = perSecond,
                        .loop = true,
                        .playOnShow = true,
                        .worldSpace = false,
                        .area = area / 2.0f,
                        .speed = {2, 8},
                        .life = {0.7f, 1.3f},
                        .size = {12, 26},
                        .endSizeFactor = 0.4f,
                        .spin = {-40, 40},
                        .fadeIn = 0.3f};
    return Group(parent, std::move(name), at).Add<ParticleSystem>(Atlases::Ui(), std::move(style));
}

}  // namespace corvallen::kit
