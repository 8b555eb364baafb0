/*
 * Renders one layer of one note into samples. PlayLayer sizes the buffer, gets a frequency per
 * block from PitchCurve, fills the buffer with either sine partials or filtered noise, and ends
 * with Shape, which applies drive, tremolo and the fades at both ends. The caller's noise
 * generator runs through all of it, so adding, removing or reordering a draw changes every later
 * sound made from the same generator.
 */
#include "content/synth/voice.h"

#include <algorithm>
#include <array>

namespace corvallen::content {
namespace {

constexpr float kHighestHz = 16000;
/// The pitch is worked out once for this many samples.
constexpr std::size_t kBlock = 16;

// The ornaments, in semitones and seconds. The bends span a whole tone, one step of the pentatonic modes.
constexpr float kBend = 2;
constexpr float kScoopTime = 0.16f;
constexpr float kGraceTime = 0.09f;
constexpr float kFallTime = 0.22f;
constexpr float kShakeDepth = 0.45f;
constexpr float kShakeOnset = 0.12f;
constexpr float kShakeFull = 0.6f;

/// Eases from 0 at `from` to 1 at `to`.
float Ease(float from, float to, float t) {
    const float x = std::clamp((t - from) / (to - from), 0.f, 1.f);
    return x * x * (3 - 2 * x);
}

/// The sine of a phase given in turns, not negative. From a table: a track needs some hundred million of them.
float Sine(double turns) {
    constexpr int kSize = 1 << 13;
    static const auto table = [] {
        std::array<float, kSize> sines;
        for (int i = 0; i < kSize; ++i) sines[i] = std::sin(kTau * static_cast<float>(i) / kSize);
        return sines;
    }();
    // The mask drops whole turns, which works only while kSize is a power of two: 1.25 turns give
    // 10240, and 10240 & 8191 is 2048, a quarter turn.
    return table[static_cast<long>(turns * kSize) & (kSize - 1)];
}

float OrnamentAt(const Note& note, float rate, float t) {
    const float length = static_cast<float>(note.length);
    float bend = 0;
    if (note.shake) bend += kShakeDepth * Ease(kShakeOnset, kShakeFull, t) * Sine(rate * t);
    if (note.scoop) bend -= kBend * (1 - Ease(0, kScoopTime, t));
    if (note.grace) bend += kBend * (1 - Ease(kGraceTime / 2, kGraceTime, t));
    // The fall takes the last 0.22 s, but at most half of a short note: with a length of 0.3 it
    // starts at 0.15. Past the length it stays at a full whole tone down, so the release sounds at
    // the lower pitch.
    if (note.fall) bend -= kBend * Ease(std::max(length - kFallTime, length / 2), length, t);
    return bend;
}

/// The frequency of each block.
std::vector<float> PitchCurve(const Layer& layer, const Note& note, std::size_t count, Noise& noise) {
    const float base = layer.hz > 0 ? layer.hz : note.hz;
    // Shifted to 0..2 because Sine takes no negative phase. It is drawn even when wander is 0, so
    // that setting does not shift the later draws.
    const float drift = noise() + 1;
    std::vector<float> curve;
    for (std::size_t i = 0; i < count; i += kBlock) {
        const float t = static_cast<float>(i) * kSampleTime;
        // The sweep starts at its full height and shrinks to about 37% every `glide` seconds: 12
        // semitones are 4.4 after one glide.
        float bend = layer.shift + layer.sweep * std::exp(-t / layer.glide) + layer.vibrato * Sine(layer.rate * t);
        bend += layer.wander * (Sine(drift + 1.3 * t) + Sine(3 * drift + 7.7 * t) / 2);
        if (layer.hz == 0) bend += OrnamentAt(note, layer.rate, t);
        curve.push_back(std::min(base * std::exp2(bend / 12), kHighestHz));
    }
    return curve;
}

void AddPartials(Samples& sound, const Layer& layer, const std::vector<float>& pitch) {
    constexpr float kInaudible = 1e-3f;
    std::vector<double> turns(sound.size());
    // Summing the phase sample by sample keeps the wave continuous where the pitch changes between
    // blocks; multiplying time by the current frequency would make it jump.
    for (std::size_t i = 1; i < turns.size(); ++i) turns[i] = turns[i - 1] + pitch[i / kBlock] * kSampleTime;
    const float highest = std::ranges::max(pitch);

    for (std::size_t k = 0; k < layer.partials.size(); ++k) {
        const float ratio = layer.ratios.empty() ? static_cast<float>(k + 1) : layer.ratios[k];
        // Judged by the highest pitch of the whole note, so a partial is either there throughout
        // or left out, and never cuts in and out during a bend.
        if (ratio * highest > kHighestHz) continue;
        const float height = std::max(ratio - 1, 0.f);
        // Higher partials age faster: with a damping of 0.5, ratio 3 has a height of 2 and fades
        // as if twice the time had passed.
        const float fading = layer.decay > 0 ? GainAfter(kSampleTime * (1 + layer.damping * height), layer.decay) : 1;
        // A partial opens over bloom * height seconds. The lower bound of one sample avoids a
        // division by zero and lets the fundamental open at once.
        const float opening = kSampleTime / std::max(layer.bloom * height, kSampleTime);
        // Partials that all start in step add up to tall spikes, which waste headroom.
        const double phase = 0.19 * static_cast<double>(k * k);
        float left = 1, open = 0;
        for (std::size_t i = 0; i < sound.size() && left > kInaudible; ++i) {
            left *= fading;
            open = std::min(open + opening, 1.f);
            sound[i] += layer.partials[k] * left * open * Sine(phase + ratio * turns[i]);
        }
    }
}

/// A state-variable filter, which stays stable while its frequency is swept.
class NoiseFilter {
public:
    NoiseFilter(bool band, float q) : m_Band(band), m_Q(q) {}

    // Sets the coefficients only and leaves the two states alone, so the filter can be retuned in
    // mid-sound. Until the first call the gain is 0 and the filter is silent.
    void Tune(float hz) {
        m_G = std::tan(kTau / 2 * hz * kSampleTime);
        m_Feedback = 1 / (1 + m_G * (m_G + 1 / m_Q));
        // Either output passes noise of about this bandwidth; even noise has a power of 1/3 and a sine of 1/2.
        const float bandwidth = kTau / 4 * hz * m_Q;
        // The square root turns the ratio of powers into an amplitude: a quarter of the bandwidth
        // needs twice the gain.
        m_Gain = std::sqrt(1.5f * kSampleRate / 2 / bandwidth);
    }

    float operator()(float input) {
        const float band = m_Feedback * (m_BandState + m_G * (input - m_LowState));
        const float low = m_LowState + m_G * band;
        m_BandState = 2 * band - m_BandState;
        m_LowState = 2 * low - m_LowState;
        return m_Gain * (m_Band ? band : low);
    }

private:
    bool m_Band;
    float m_Q;
    float m_G = 0, m_Feedback = 0, m_Gain = 0;
    float m_BandState = 0, m_LowState = 0;
};

void AddNoise(Samples& sound, const Layer& layer, const std::vector<float>& pitch, Noise& noise) {
    const float fading = layer.decay > 0 ? GainAfter(kSampleTime, layer.decay) : 1;
    const float grainFading = GainAfter(kSampleTime, 0.02f);
    NoiseFilter filter(layer.source == Layer::Source::Hiss, layer.q);
    float left = 1, grain = 1;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        if (i % kBlock == 0) filter.Tune(pitch[i / kBlock]);
        if (layer.crackle > 0) {
            // The size of the noise is spread evenly over 0 to 1, so this holds about `crackle`
            // times a second on average.
            const bool snaps = std::abs(noise()) < layer.crackle * kSampleTime;
            // The floor keeps a long gap between snaps from shrinking the grain to denormal
            // numbers, which many processors handle slowly.
            grain = snaps ? 1 + noise() / 2 : std::max(grain * grainFading, 1e-6f);
        }
        left *= fading;
        sound[i] += left * filter(grain * noise());
    }
}

void Shape(Samples& sound, const Layer& layer) {
    const float end = static_cast<float>(sound.size()) * kSampleTime;
    const float release = layer.decay > 0 ? layer.decay / 4 : layer.release;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float t = static_cast<float>(i) * kSampleTime;
        const float driven = layer.drive > 0 ? std::tanh(layer.drive * sound[i]) : sound[i];
        // The quarter turn starts the tremolo at its loudest: with a depth of 0.4 the factor runs
        // from 1 down to 0.6 and back.
        const float tremolo = 1 - layer.tremolo * (1 - Sine(0.25 + layer.rate * t)) / 2;
        sound[i] = driven * tremolo * Ease(0, layer.attack, t) * (1 - Ease(end - release, end, t));
    }
}

}  // namespace

Samples PlayLayer(const Layer& layer, const Note& note, Noise& noise) {
    // A decaying layer rings for its own time, however short the note. The extra sample keeps the
    // buffer from being empty, which the maximum in AddPartials relies on.
    Samples sound(SampleCount(layer.decay > 0 ? layer.decay : note.length + layer.release) + 1);
    const std::vector<float> pitch = PitchCurve(layer, note, sound.size(), noise);
    if (layer.source == Layer::Source::Tone) {
        AddPartials(sound, layer, pitch);
    } else {
        AddNoise(sound, layer, pitch, noise);
    }
    Shape(sound, layer);
    return sound;
}

}  // namespace corvallen::content
