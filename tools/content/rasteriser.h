#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvallen::content {

/// The PNG file of an SVG document, one pixel to the unit, drawn by `rsvg-convert`. Nothing when that cannot be run or
/// refuses the document.
std::optional<std::string> Rasterise(std::string_view svg);

}  // namespace corvallen::content
