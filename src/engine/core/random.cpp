/*
 * Each draw advances one 64-bit state and scrambles the old state into 32 bits, which the ranges
 * scale. An empty int range consumes no draw.
 */
#include "engine/core/random.h"

#include <bit>

namespace corvallen {
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
constexpr int kFloatBits = 24;
}  // namespace

RandomStream::RandomStream(std::uint64_t seed) : m_State(seed + kIncrement) {
    Next();
}

int RandomStream::Range(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // Scales the 32-bit draw by the span without a modulo: for 5 to 8, a draw of 2^31 gives 5 + 1
    // = 6.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomStream::Range(float min, float max) {
    // Dividing by 2^24 - 1 lets the top draw reach exactly 1.
    const float share = static_cast<float>(Next() >> (32 - kFloatBits)) / ((1 << kFloatBits) - 1);
    return min + (max - min) * share;
}

std::uint32_t RandomStream::Next() {
    const std::uint64_t state = m_State;
    m_State = state * kMultiplier + kIncrement;
    return std::rotr(static_cast<std::uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

}  // namespace corvallen
