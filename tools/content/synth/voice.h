#pragma once

#include <random>

#include "content/synth/recipe.h"
#include "content/synth/samples.h"

namespace corvallen::content {

/// Even noise from -1 to 1, the same on every machine.
class Noise {
public:
    float operator()() { return static_cast<float>(m_Engine()) / (std::minstd_rand::max() / 2.f) - 1; }

private:
    std::minstd_rand m_Engine{1592};
};

/// One layer of one note, from its attack until it has died away. Before `gain`, a tone's partials have the amplitudes
/// that the layer lists, and noise is about as strong as a partial of 1 whatever its filter.
Samples PlayLayer(const Layer& layer, const Note& note, Noise& noise);

}  // namespace corvallen::content
