/*
 * Simulates and draws one particle effect. `Play` only raises flags; `OnAnimate` then moves the
 * living particles and emits new ones, in that order. Each change of state ends in `MatchPlaying`,
 * so that the animation hook runs only while there is work. `EmitterSpace` decides whether
 * particles are kept in world or node space, and `Advance`, `Emit` and `Draw` have to agree on it.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/draw_list.h"

namespace corvallen {
namespace {

constexpr int kMostParticles = 2000;

float ScaleOf(const Affine& space) {
    return (glm::length(space.x) + glm::length(space.y)) / 2;
}

}  // namespace

ParticleSystem::ParticleSystem(Atlas& atlas, ParticleStyle style) : m_Style(std::move(style)), m_Atlas(&atlas) {
    for (const std::string& sprite : m_Style.sprites) atlas.Expect(sprite);
    MatchPlaying();
}

void ParticleSystem::Play() {
    // The pause ends in either case. If particles outlived the emission, they just go on; a cycle
    // that was paused while emitting also continues, as `m_Emitting` is still set.
    const bool resumes = std::exchange(m_Paused, false) && !m_Particles.empty();
    if (!resumes && !m_Emitting) {
        m_Emitting = m_BurstIsDue = true;
        m_CycleTime = m_Owed = 0;
    }
    MatchPlaying();
}

void ParticleSystem::Stop() {
    m_Emitting = m_Paused = false;
    MatchPlaying();
}

void ParticleSystem::Pause() {
    // Pausing an idle system does nothing.
    m_Paused = m_Emitting || !m_Particles.empty();
    MatchPlaying();
}

bool ParticleSystem::IsPlaying() const {
    return !m_Paused && (m_Emitting || !m_Particles.empty());
}

bool ParticleSystem::IsPaused() const {
    return m_Paused;
}

void ParticleSystem::OnShow() {
    if (m_Style.playOnShow) Play();
}

void ParticleSystem::OnHide() {
    // Goes before `Stop`, whose `MatchPlaying` would otherwise still find particles to animate.
    m_Particles.clear();
    Stop();
}

// Emitting here, not in `Play`, lets a pooled effect be shown first and put in its place afterwards.
void ParticleSystem::OnAnimate() {
    if (!IsPlaying()) return;
    // Comes before the emission, so that new particles are first drawn where they started, at age
    // 0.
    Advance(Time::Delta());
    if (m_Emitting) RunEmission(Time::Delta());
    MatchPlaying();
}

Affine ParticleSystem::EmitterSpace() const {
    return m_Style.worldSpace ? GetNode().LocalToWorld() : Affine{};
}

void ParticleSystem::Advance(float seconds) {
    // Scaled with the node but not turned, so in world space gravity ignores the node's angle.
    const Vec2 pull = m_Style.gravity * ScaleOf(EmitterSpace()) * seconds;
    // Without the floor, a drag of 3 over half a second would give -0.5 and throw particles
    // backwards.
    const float kept = std::max(0.0f, 1 - m_Style.drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::RunEmission(float seconds) {
    if (std::exchange(m_BurstIsDue, false)) {
        // Time and place tell systems apart, and repeat with a seeded run.
        m_Random = RandomStream(std::bit_cast<std::uint64_t>(Vec2(Position())) + Time::FrameCount());
        Emit(m_Style.burst);
    }
    // Carries the fraction over: a rate of 30 at 60 frames a second owes 0.5 a frame and emits one
    // particle every second frame.
    m_Owed += m_Style.rate * seconds;
    Emit(Truncate(m_Owed));
    m_Owed -= std::trunc(m_Owed);

    m_CycleTime += seconds;
    if (m_CycleTime < m_Style.duration) return;
    m_CycleTime = 0;
    m_Emitting = m_BurstIsDue = m_Style.loop;
}

void ParticleSystem::Emit(int count) {
    const Affine space = EmitterSpace();
    // Leaves out the node's place, which must not count towards a velocity.
    const Affine turn{space.x, space.y};
    for (; count > 0 && std::ssize(m_Particles) < kMostParticles; --count) {
        // The square root used for the position spreads particles evenly over the area: a pick of
        // 0.25 lands at half the radius, within which lies a quarter of the ellipse.
        const Vec2 bearing(Rotated(kUp, Pick({-180, 180})));
        const Vec2 heading(Rotated(kUp, Pick(m_Style.direction)));
        m_Particles.push_back({
            .position = space.Apply(bearing * m_Style.area * std::sqrt(Pick({0, 1}))),
            .velocity = turn.Apply(heading * Pick(m_Style.speed)),
            .age = 0,
            .life = Pick(m_Style.life),
            .size = Pick(m_Style.size) * ScaleOf(space),
            .angle = Pick(m_Style.angle) + (m_Style.worldSpace ? GetNode().Angle() : 0),
            .spin = Pick(m_Style.spin),
            .sprite = m_Random.Range(0, static_cast<int>(m_Style.sprites.size())),
        });
    }
}

Rect ParticleSystem::LocalBounds() const {
    return Rect::Around({0, 0}, m_Style.area * 2.0f);
}

void ParticleSystem::Draw(DrawList& list) const {
    if (m_Style.worldSpace) list.UseWorldSpace();
    for (const Particle& particle : m_Particles) {
        // `m_Style` is public, so its list may have become shorter since the particle was emitted.
        if (particle.sprite >= std::ssize(m_Style.sprites)) continue;
        const SpriteFrame* frame = m_Atlas->Find(m_Style.sprites[particle.sprite]);
        if (!frame) continue;

        const float progress = Ratio(particle.age, particle.life, 1);
        Color color = Lerp(m_Style.startColor, m_Style.endColor, progress);
        color.a *= Clamp01(Ratio(progress, m_Style.fadeIn, 1));
        const float half = particle.size * Lerp(1.0f, m_Style.endSizeFactor, progress) / 2;
        const Vec2 x = Vec2(Rotated(kRight, particle.angle)) * half;
        // A quarter turn from `x`, in the picture's proportions: a 64 by 32 frame at size 10 is
        // drawn 5 high.
        const Vec2 y = Vec2(-x.y, x.x) * (frame->size.y / frame->size.x);
        const Vec2 at = particle.position;
        list.Add(*frame, {at - x - y, at + x - y, at + x + y, at - x + y}, CornersOf({{0, 0}, {1, 1}}), color);
    }
}

}  // namespace corvallen
