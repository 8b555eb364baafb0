#pragma once

#include <span>
#include <vector>

#include "engine/render/label.h"
#include "engine/render/markup.h"

namespace corvallen {

/// Letters in their places around a label's node, whatever the window's resolution.
struct TextLayout {
    struct Placed {
        Letter letter;
        /// On the baseline.
        Vec2 pen;
    };

    /// Without blanks.
    std::vector<Placed> letters;
    /// The style's size, or less where the text had to shrink.
    float size = 0;
    Rect bounds;
    /// The pen behind the last letter.
    Vec2 end{0};
};

TextLayout LayOutText(std::span<const Letter> letters, const TextStyle& style);

}  // namespace corvallen
