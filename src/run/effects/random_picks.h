#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace corvallen {

/// A point between two corners; x is drawn first.
inline Vec2 RandomPoint(Vec2 min, Vec2 max) {
    const float x = Random::Range(min.x, max.x);
    return {x, Random::Range(min.y, max.y)};
}

/// The template for the clone with that index: a random one, or each in turn. The list must not be empty.
template <class T>
const Template<T>& PickTemplate(const std::vector<Template<T>>& templates, int index, bool random) {
    const int count = static_cast<int>(templates.size());
    return templates[random ? Random::Range(0, count) : index % count];
}

}  // namespace corvallen
