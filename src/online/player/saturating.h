#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace corvallen {

/// The sum, or the nearest int to it.
constexpr int SaturatingAdd(std::int64_t left, std::int64_t right) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(left + right, Limits::min(), Limits::max()));
}

}  // namespace corvallen
