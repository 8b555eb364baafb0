#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace corvallen {

/// An atlas as it is stored and downloaded: PNG pages and the sprites on them. It holds data only.
/// The content build compiles this file too, so it includes nothing else of the engine.
struct AtlasFile {
    static constexpr int kMaxPageSize = 2048;

    struct Page {
        int width = 0;
        int height = 0;
        std::string png;
    };

    /// Widths of the nine-slice rim, in the sprite's units.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    struct Frame {
        std::string name;
        int page = 0;
        /// Pixels on the page, from its top left. The edge pixels are repeated once around the rectangle.
        int x = 0, y = 0, width = 0, height = 0;
        /// The natural size, in UI or world units.
        glm::vec2 size{0};
        /// The point that sits on the node, as a fraction of the size from the bottom left.
        glm::vec2 pivot{0.5f};
        Border border;
    };

    std::vector<Page> pages;
    std::vector<Frame> frames;

    /// Nothing when the bytes are not an atlas, a page is too large or not the size it claims, or a rectangle leaves
    /// its page.
    static std::optional<AtlasFile> Parse(std::string_view bytes);
    std::string Serialize() const;
};

}  // namespace corvallen
