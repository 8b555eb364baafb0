#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/label.h"

/// The system's fonts, opened on first use. They need no display. A letter that a font lacks comes from another.
namespace corvallen::Fonts {

/// How much of each pixel a letter covers, row by row downward.
struct Bitmap {
    /// From the pen on the baseline to the top left pixel, y down.
    glm::ivec2 offset{0};
    glm::ivec2 size{0};
    std::vector<std::uint8_t> coverage;
};

/// The path of a font that cannot be opened; empty when all are there.
std::string FindMissing();

/// In units of the text's size.
float Advance(Font font, char32_t code);
float Kerning(Font font, char32_t left, char32_t right);

/// Sizes are drawn in steps of this many pixels.
inline constexpr float kSizeStep = 0.5f;
/// A letter can be drawn at this many places within a pixel's width; `phase` counts them from the left.
inline constexpr int kPhases = 3;
Bitmap Rasterize(Font font, char32_t code, float pixelSize, int phase);

}  // namespace corvallen::Fonts
