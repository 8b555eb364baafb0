/*
 * Feeds the level functions input whose answers are known by arithmetic. Blocks makes interleaved
 * stereo samples for the first test, one measuring block per share; the second needs no sound, as
 * it passes block levels and onsets directly.
 */
#include "sound/levels.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace corvallen::levels {
namespace {

constexpr int kBlockFrames = static_cast<int>(kSampleRate * kBlockSeconds);

/// Blocks of a tone on both speakers, each at its own share of full scale.
std::vector<std::int16_t> Blocks(std::initializer_list<double> shares) {
    std::vector<std::int16_t> samples;
    for (const double share : shares) {
        for (int frame = 0; frame < kBlockFrames; ++frame) {
            const double wave = std::sin(2 * std::numbers::pi * 441 * frame / kSampleRate);
            // A crest at share 1 can round to 32768, one more than 16 bits hold. At share 2 the
            // clamp flattens each crest into a run.
            const auto sample =
                static_cast<std::int16_t>(std::clamp(std::lround(wave * share * 32768), -32768L, 32767L));
            samples.insert(samples.end(), {sample, sample});
        }
    }
    return samples;
}

TEST(Levels, BlocksAreMeasuredByTheirRmsAndFullScaleIsCountedByRunsOnOneSpeaker) {
    const auto samples = Blocks({1, 0.5, 0, 2});
    const std::vector<double> levels = BlockLevels(samples);
    ASSERT_EQ(levels.size(), 4);
    EXPECT_NEAR(levels[0], -3.01, 0.05);
    EXPECT_NEAR(levels[1], -9.03, 0.05);
    EXPECT_EQ(levels[2], kSilence);

    const FullScale full = CountFullScale(samples);
    EXPECT_EQ(full.blocks, 2) << "a sine at full scale touches it, as a louder one does";
    EXPECT_NEAR(full.loudest, 0, 0.001);
    // The clipped sine stays at full scale for about a third of a cycle, then leaves it until the
    // next crest.
    EXPECT_GT(full.longestRun, 20);
    EXPECT_LT(full.longestRun, kBlockFrames);
}

TEST(Levels, TheMusicIsTheMedianOfTheBlocksWhereNothingElseSounds) {
    const std::vector<double> blocks{-10, -30, -31, -5, -29, -28, -2, -30};
    const std::vector<Onset> onsets{{0.31, "hit", 0.05}, {0.6, "gong", 0.15}, {0.62, "shot", 0.01}};
    EXPECT_EQ(MusicLevel(blocks, onsets, 0), -29);
    EXPECT_EQ(MusicLevel(blocks, onsets, 0.45), -28);
    EXPECT_EQ(PeakNear(blocks, 0.31, 0.2), -5);
    // Onset 2 is only 0.02 after onset 1, whereas onset 0 has 0.29 to its nearest neighbour.
    EXPECT_FALSE(IsAlone(onsets, 1, 0.3));
    EXPECT_TRUE(IsAlone(onsets, 0, 0.25));
}

}  // namespace
}  // namespace corvallen::levels
