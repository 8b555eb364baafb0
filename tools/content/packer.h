#pragma once

#include <vector>

namespace corvallen::content {

struct Size {
    int width = 0;
    int height = 0;
};

/// Rectangles laid out on pages without overlap. Each page is only as large as what lies on it.
struct Packing {
    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    std::vector<Size> pages;
    /// One for each rectangle, in the order given.
    std::vector<Place> places;
};

/// No page is wider or higher than `limit`, except that a rectangle which exceeds it gets a page to itself.
Packing Pack(const std::vector<Size>& rectangles, int limit);

}  // namespace corvallen::content
