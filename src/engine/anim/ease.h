#pragma once

namespace corvallen {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    /// Overshoots a little and settles.
    OutBack,
};

/// Maps progress from 0 to 1 onto the curve.
float Eased(Ease ease, float progress);

}  // namespace corvallen
