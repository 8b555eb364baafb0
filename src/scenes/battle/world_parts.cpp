/*
 * Offers short builders for sprites, frame loops and particles from the world atlas, and three
 * ready-made tween timings. The timings all start on show and run on scaled time.
 */
#include "scenes/battle/world_parts.h"

#include "engine/anim/sprite_animator.h"

namespace corvallen {

Sprite& AddWorldSprite(Node& parent, std::string name, std::string_view sprite, Vec3 position) {
    return parent.AddChild(std::move(name), position).Add<Sprite>(Atlases::World(), sprite);
}

Sprite& AddLoop(Node& parent, std::string name, std::string_view stem, int frames, float perSecond, Vec3 position) {
    // The sprite starts without a picture name, since the animator supplies the frames. The clip
    // list has a single looping entry, which plays whenever the node is shown; 6 frames at 12 per
    // second repeat every half second.
    Sprite& sprite = AddWorldSprite(parent, std::move(name), "", position);
    const std::vector<SpriteClip> clips{{"Loop", NumberedFrames(stem, frames), perSecond, true}};
    sprite.GetNode().Add<SpriteAnimator>(sprite, clips).m_PlayOnShow = true;
    return sprite;
}

ParticleSystem& AddParticles(Node& parent, std::string name, ParticleStyle style) {
    return parent.AddChild(std::move(name)).Add<ParticleSystem>(Atlases::World(), std::move(style));
}

TweenTiming ToAndFro(float seconds) {
    return {.duration = seconds,
            .ease = Ease::InOut,
            .repeat = TweenTiming::Repeat::PingPong,
            .playOnShow = true,
            .scaledTime = true};
}

TweenTiming RoundAndRound(float seconds) {
    return {.duration = seconds, .repeat = TweenTiming::Repeat::Loop, .playOnShow = true, .scaledTime = true};
}

TweenTiming Popping(float seconds) {
    return {.duration = seconds, .ease = Ease::OutBack, .playOnShow = true, .scaledTime = true};
}

}  // namespace corvallen
