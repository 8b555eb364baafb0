#include "content/synth/render.h"

#include <algorithm>

#include "content/synth/voice.h"

namespace corvallen::content {
namespace {

/// About how long the ear takes to judge how loud something is.
constexpr double kMoment = 0.1;
constexpr float kLowestHz = 35;
constexpr float kKnee = 0.4f;
constexpr float kSilence = 0.001f;

/// In music, notes come up to this late and differ this much in strength, as a player's would.
constexpr double kLooseTiming = 0.008;
constexpr float kLooseTouch = 0.08f;

Samples PlayPart(const Recipe& recipe, const Part& part, Noise& noise) {
    const bool loose = recipe.loopLength > 0;
    Samples sound;
    for (const Note& note : part.notes) {
        const double start = note.start + (loose ? kLooseTiming * std::abs(noise()) : 0);
        const float gain = note.gain * (1 + (loose ? kLooseTouch * noise() : 0));
        for (const Layer& layer : recipe.instruments.at(note.instrument)) {
            AddTo(sound, PlayLayer(layer, note, noise), SampleCount(start + layer.delay), gain * layer.gain);
        }
    }
    return sound;
}

void SetLevel(Samples& sound, float decibels, double window) {
    const float loudness = Loudness(sound, window);
    if (loudness > 0) Scale(sound, GainOf(decibels) / loudness);
}

Samples Wrapped(const Samples& sound, std::size_t length) {
    Samples loop(length);
    for (std::size_t i = 0; i < sound.size(); ++i) loop[i % length] += sound[i];
    return loop;
}

void TrimSilence(Samples& sound) {
    while (!sound.empty() && std::abs(sound.back()) < kSilence) sound.pop_back();
}

/// Rounds off the peaks above the knee. It has no memory, so it cannot put a seam into a loop.
float Limited(float sample) {
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    constexpr float kRoom = kCeiling - kKnee;
    return std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

Samples Render(const Recipe& recipe) {
    Noise noise;
    Samples mix;
    for (const Part& part : recipe.parts) {
        Samples sound = PlayPart(recipe, part, noise);
        SetLevel(sound, part.level, kMoment);
        AddTo(mix, sound);
    }
    if (recipe.reverb > 0) AddTo(mix, Reverberation(mix, recipe.room), 0, recipe.reverb);
    // The filter rings on a little, and a loop needs that tail too.
    mix.resize(mix.size() + SampleCount(kMoment));
    mix = HighPassed(std::move(mix), kLowestHz);

    if (recipe.loopLength > 0) {
        mix = Wrapped(mix, SampleCount(recipe.loopLength));
        SetLevel(mix, recipe.level, recipe.loopLength);
    } else {
        SetLevel(mix, recipe.level, kMoment);
        TrimSilence(mix);
    }
    std::ranges::transform(mix, mix.begin(), Limited);
    return mix;
}

}  // namespace corvallen::content
