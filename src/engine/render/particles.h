#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/atlas.h"
#include "engine/render/drawable.h"

namespace corvallen {

/// A value drawn evenly between two.
struct Between {
    float min = 0;
    float max = min;
};

struct ParticleStyle {
    /// Each particle shows one of these.
    std::vector<std::string> sprites;
    /// Emitted at the start of each cycle, and each second of it.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnShow = false;
    /// Particles stay behind when the node moves.
    bool worldSpace = true;

    /// They start in an ellipse of these half extents.
    Vec2 area{0};
    /// Degrees from the node's up direction.
    Between direction{-180, 180};
    Between speed{1};
    Between life{1};
    /// Width, in the node's units.
    Between size{1};
    float endSizeFactor = 1;
    Between angle{0};
    /// Degrees a second.
    Between spin{0};
    Vec2 gravity{0};
    /// The share of its speed that a particle loses each second.
    float drag = 0;
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    /// The share of its life over which a particle fades in.
    float fadeIn = 0;
};

/// Emits and draws particles, on scaled time and from a random stream of its own. Hiding it clears it.
class ParticleSystem : public Drawable {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age, life, size, angle, spin;
        int sprite;
    };

    ParticleSystem(Atlas& atlas, ParticleStyle style);

    /// Starts a cycle, or goes on after `Pause`; nothing while it is emitting.
    void Play();
    /// Ends the emission; the living particles finish.
    void Stop();
    void Pause();
    /// From `Play` until the emission has ended and the last particle is gone, unless paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    std::span<Particle> Particles() { return m_Particles; }

    ParticleStyle m_Style;

    void OnShow() override;
    void OnHide() override;
    void OnAnimate() override;
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

private:
    /// Sends the system to rest from its animation while it is not playing.
    void MatchPlaying() { SetResting(Hook::Animate, !IsPlaying()); }
    void Advance(float seconds);
    void RunEmission(float seconds);
    void Emit(int count);
    float Pick(Between range) { return m_Random.Range(range.min, range.max); }
    /// From the node's space to the one that the particles live in.
    Affine EmitterSpace() const;

    Atlas* m_Atlas;
    RandomStream m_Random{0};
    std::vector<Particle> m_Particles;
    bool m_Emitting = false;
    bool m_Paused = false;
    bool m_BurstIsDue = false;
    float m_CycleTime = 0;
    float m_Owed = 0;
};

}  // namespace corvallen
