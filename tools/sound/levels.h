#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// How loud a recording of the game is: the device's stream, 16-bit stereo, read in blocks of a tenth of a second.
namespace corvallen::levels {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;
inline constexpr double kBlockSeconds = 0.1;
/// The loudness of a silent block.
inline constexpr double kSilence = -120;

/// A sound that began at that moment of the recording.
struct Onset {
    double seconds = 0;
    std::string sound;
    /// How long it sounds.
    double length = 0;
};

/// The RMS level of each whole block, in dB against full scale.
std::vector<double> BlockLevels(std::span<const std::int16_t> samples);

struct FullScale {
    /// The loudest sample, in dB against full scale.
    double loudest = kSilence;
    int samples = 0;
    int blocks = 0;
    /// Samples in a row on one speaker.
    int longestRun = 0;
};
FullScale CountFullScale(std::span<const std::int16_t> samples);

/// The median level of the blocks from `from` on in which no onset sounds: the music alone.
double MusicLevel(std::span<const double> blocks, std::span<const Onset> onsets, double from);

/// The loudest block within the first `window` seconds of an onset.
double PeakNear(std::span<const double> blocks, double seconds, double window);

/// No other onset within `gap` seconds before or after it.
bool IsAlone(std::span<const Onset> onsets, std::size_t index, double gap);

}  // namespace corvallen::levels
