#pragma once

#include "content/files.h"
#include "engine/render/atlas_file.h"

namespace corvallen::content {

/// How the drawings of an atlas are measured.
struct Measure {
    /// Game units to an SVG unit.
    float unit;
    /// Pixels to a game unit.
    float density;
};

inline constexpr Measure kUiMeasure{.unit = 1, .density = 1.5f};
inline constexpr Measure kWorldMeasure{.unit = 0.01f, .density = 64};

/// Pixels repeated around each sprite on a finished page.
inline constexpr int kRim = 1;

/// Draws the sprites of an SVG sheet. The result is a rough atlas, for `PackGroup` to finish.
AtlasFile DrawSheet(const Path& sheet, Measure measure);

}  // namespace corvallen::content
