/*
 * Measures interleaved 16-bit samples, either directly or through a list of block levels in dB.
 * The block levels are computed once and then passed to the functions that look up music and
 * peaks, which turn seconds into block indices by one shared rule. No state is kept between calls,
 * and spans without usable blocks yield kSilence.
 */
#include "sound/levels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace corvallen::levels {
namespace {

// 4410 frames of two samples, 8820 in all.
constexpr std::size_t kBlockSamples = static_cast<std::size_t>(kSampleRate * kBlockSeconds) * kSpeakers;
constexpr double kFullScale = 32768;

bool IsFull(std::int16_t sample) {
    return sample == INT16_MAX || sample == INT16_MIN;
}

/// A moment on a boundary, such as 0.6 s, belongs to the block that it opens.
int BlockAt(double seconds) {
    // 0.6 / 0.1 comes out just below 6 in floating point, and floor alone would give block 5.
    // Moments before the start give negative indices, which callers clamp to 0.
    constexpr double kRounding = 1e-9;
    return static_cast<int>(std::floor(seconds / kBlockSeconds + kRounding));
}

}  // namespace

std::vector<double> BlockLevels(std::span<const std::int16_t> samples) {
    std::vector<double> blocks;
    // A partial block at the end is dropped.
    for (std::size_t start = 0; start + kBlockSamples <= samples.size(); start += kBlockSamples) {
        double energy = 0;
        for (const std::int16_t sample : samples.subspan(start, kBlockSamples)) energy += double(sample) * sample;
        const double rms = std::sqrt(energy / kBlockSamples) / kFullScale;
        // The logarithm of zero is avoided, and very faint blocks are raised to kSilence. A steady
        // 16384 gives about -6 dB.
        blocks.push_back(rms > 0 ? std::max(20 * std::log10(rms), kSilence) : kSilence);
    }
    return blocks;
}

FullScale CountFullScale(std::span<const std::int16_t> samples) {
    FullScale count;
    int lastBlock = -1;
    int run[kSpeakers] = {};
    int loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        loudest = std::max(loudest, std::abs(int{samples[i]}));
        // Speakers alternate in the stream, so each has its own run; a quiet sample on one does
        // not break the run of the other.
        int& speakerRun = run[i % kSpeakers];
        if (!IsFull(samples[i])) {
            speakerRun = 0;
            continue;
        }
        ++count.samples;
        count.longestRun = std::max(count.longestRun, ++speakerRun);
        const int block = static_cast<int>(i / kBlockSamples);
        // Indices only rise, so comparing with the last block counts each block once.
        if (block != lastBlock) ++count.blocks;
        lastBlock = block;
    }
    if (loudest > 0) count.loudest = 20 * std::log10(loudest / kFullScale);
    return count;
}

double MusicLevel(std::span<const double> blocks, std::span<const Onset> onsets, double from) {
    std::vector<bool> busy(blocks.size(), false);
    for (const Onset& onset : onsets) {
        // The block in which the sound ends is busy too: an onset at 0.25 s lasting 0.3 s marks
        // blocks 2 to 5.
        const int last = std::min(BlockAt(onset.seconds + onset.length), static_cast<int>(blocks.size()) - 1);
        for (int block = std::max(BlockAt(onset.seconds), 0); block <= last; ++block) busy[block] = true;
    }
    std::vector<double> quiet;
    for (int block = std::max(BlockAt(from), 0); block < std::ssize(blocks); ++block) {
        // Digital silence is no music and would drag the median down.
        if (!busy[block] && blocks[block] > kSilence) quiet.push_back(blocks[block]);
    }
    if (quiet.empty()) return kSilence;
    // Only the middle element needs its sorted place; with an even count it is the upper of the
    // two.
    std::ranges::nth_element(quiet, quiet.begin() + quiet.size() / 2);
    return quiet[quiet.size() / 2];
}

double PeakNear(std::span<const double> blocks, double seconds, double window) {
    double peak = kSilence;
    // The end block is included: 1.0 s with a window of 0.5 s reads blocks 10 to 15.
    const int last = std::min(BlockAt(seconds + window), static_cast<int>(blocks.size()) - 1);
    for (int block = std::max(BlockAt(seconds), 0); block <= last; ++block) peak = std::max(peak, blocks[block]);
    return peak;
}

bool IsAlone(std::span<const Onset> onsets, std::size_t index, double gap) {
    for (std::size_t other = 0; other < onsets.size(); ++other) {
        // Skips by index, not by time, so two onsets at the same moment rule each other out.
        // Exactly `gap` apart still counts as alone.
        if (other != index && std::abs(onsets[other].seconds - onsets[index].seconds) < gap) return false;
    }
    return true;
}

}  // namespace corvallen::levels
