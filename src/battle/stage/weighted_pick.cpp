/*
 * Picks a key with a chance in proportion to its weight: DrawWeight draws a number up to the
 * total, and Pick walks the running sums until one qualifies. The two public picks differ only at
 * the edge, where a sum equals the draw, and in their answer when no sum qualifies.
 */
#include "battle/stage/weighted_pick.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "engine/core/random.h"

namespace corvallen {
namespace {

// For keys 7 and 9 with weights 1 and 3 the sums are 1 and 4. On a draw of 1 PickShip passes over
// 7 and takes 9, while PickDrop takes 7; on a draw of 4 PickShip falls back to 7, while PickDrop
// takes 9.
int Pick(std::span<const int> keys, std::span<const float> weights, float draw, auto qualifies, int fallback) {
    float sum = 0;
    for (std::size_t i = 0; i < std::min(keys.size(), weights.size()); ++i) {
        sum += weights[i];
        if (qualifies(sum, draw)) return keys[i];
    }
    return fallback;
}

}  // namespace

float DrawWeight(std::span<const float> weights) {
    return Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
}

int PickShip(std::span<const int> keys, std::span<const float> weights, float draw) {
    return Pick(keys, weights, draw, std::greater{}, keys.empty() ? 0 : keys.front());
}

int PickDrop(std::span<const int> keys, std::span<const float> weights, float draw) {
    return Pick(keys, weights, draw, std::greater_equal{}, 0);
}

}  // namespace corvallen
