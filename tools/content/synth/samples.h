#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace corvallen::content {

/// The game mixes at this rate, so nothing is resampled when it plays.
inline constexpr int kSampleRate = 44100;
inline constexpr float kSampleTime = 1.f / kSampleRate;
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// Mono sound; full scale is 1.
using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}
inline float GainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}
/// The gain left after `elapsed` of something that takes `decay` to fall by 60 dB.
inline float GainAfter(float elapsed, float decay) {
    return GainOf(-60 * elapsed / decay);
}

/// Lengthens `mix` as needed.
void AddTo(Samples& mix, const Samples& sound, std::size_t offset = 0, float gain = 1);
void Scale(Samples& sound, float gain);
Samples HighPassed(Samples sound, float hz);
/// The reverberation alone, at about the level of the sound. It lasts `seconds` longer.
Samples Reverberation(const Samples& sound, float seconds);
/// The root mean square of the loudest stretch of that length, with the deep bass discounted as the ear does.
float Loudness(const Samples& sound, double seconds);
/// A WAV file of 16-bit samples.
std::string EncodeWav(const Samples& sound);

}  // namespace corvallen::content
