#pragma once

#include <span>

// Keys and weights pair up by position, and a key without a weight is never drawn. `draw` lies between 0 and the total
// weight, both included. Without keys the pick is 0.
namespace corvallen {

float DrawWeight(std::span<const float> weights);

/// The first key whose running sum passes the draw; failing that, the first key.
int PickShip(std::span<const int> keys, std::span<const float> weights, float draw);
/// The first key whose running sum reaches the draw; failing that, 0.
int PickDrop(std::span<const int> keys, std::span<const float> weights, float draw);

}  // namespace corvallen
