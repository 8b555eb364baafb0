/*
 * Feeds generated stereo tones through a Limiter, which changes samples in place and carries its
 * gain from one call to the next. The tests therefore depend on the order of the tones: loud ones
 * pull the gain down, and a quiet one afterwards lets it return.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace corvallen {
namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.95f;
const Limiter::Setting kSetting{.makeUp = 2, .ceiling = kCeiling, .recovery = 0.05f, .sampleRate = kRate};

/// Stereo frames of a tone, `left` and `right` of full scale.
std::vector<std::int16_t> Tone(float seconds, float left, float right, float hz = 440) {
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * kRate); ++frame) {
        const float wave = std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(frame) / kRate);
        samples.push_back(static_cast<std::int16_t>(std::lround(wave * left * INT16_MAX)));
        samples.push_back(static_cast<std::int16_t>(std::lround(wave * right * INT16_MAX)));
    }
    return samples;
}

int Loudest(const std::vector<std::int16_t>& samples) {
    return std::ranges::max(samples, {}, [](std::int16_t sample) { return std::abs(int{sample}); });
}

TEST(Limiter, ASumThatFitsPassesWithTheMakeUpGainAlone) {
    Limiter limiter(kSetting);
    // The loudest still fits: 0.47 doubled is 0.94, below the ceiling of 0.95. So each sample must
    // be exactly twice its input, from the first one on.
    for (const float level : {0.0f, 0.1f, 0.3f, 0.47f}) {
        const std::vector<std::int16_t> in = Tone(0.1f, level, level / 2);
        std::vector<std::int16_t> out = in;
        limiter.Process(out);
        for (std::size_t i = 0; i < in.size(); ++i) ASSERT_EQ(out[i], in[i] * 2) << level << " at " << i;
    }
}

// A loud left side lowers the right one as much, so that the sound stays where it was.
TEST(Limiter, ALouderSumStaysUnderTheCeilingOnBothSidesAndTheGainComesBack) {
    Limiter limiter(kSetting);
    for (const float level : {0.5f, 0.95f, 1.0f}) {
        std::vector<std::int16_t> loud = Tone(0.2f, level, 0.2f);
        limiter.Process(loud);
        // What brings the doubled level down to the ceiling: 0.95 for a level of 0.5, and 0.475
        // for 1.0.
        const float gain = kCeiling / (2 * level);
        EXPECT_NEAR(limiter.Gain(), gain, 0.01f) << level;
        EXPECT_LE(Loudest(loud), std::lround(kCeiling * INT16_MAX)) << level;
        // What the right side should be if lowered by the left side's gain. Samples alternate left
        // and right, so back() is a right one, from the last frame, when the gain has settled.
        const std::vector<std::int16_t> right = Tone(0.2f, 0, 0.2f * 2 * gain);
        EXPECT_NEAR(loud.back(), right.back(), 0.02 * std::abs(right.back()) + 2) << level;
    }

    std::vector<std::int16_t> quiet = Tone(0.3f, 0.1f, 0.1f);
    limiter.Process(quiet);
    EXPECT_GT(limiter.Gain(), 0.99f);
}

}  // namespace
}  // namespace corvallen
