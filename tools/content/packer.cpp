/*
 * Packs rectangles by trying several page widths and keeping the cheapest result. Pack sorts them
 * once; for each width PackInOrder hands them to Place, which asks the Skyline of each open page
 * for room and opens another page if none has any.
 */
#include "content/packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace corvallen::content {
namespace {

/// The page widths tried are this far apart.
constexpr int kWidthStep = 64;

/// One page being filled from the top: it knows how far down each column is taken.
class Skyline {
public:
    explicit Skyline(Size room) : m_Depths(room.width), m_Height(room.height) {}

    /// Takes the highest free place, the leftmost of equals.
    std::optional<Packing::Place> Add(Size size) {
        std::optional<Packing::Place> best;
        for (int x = 0; x + size.width <= std::ssize(m_Depths); ++x) {
            // Beside a column of equal depth, a start one further left lies no lower, so this one
            // cannot be better.
            if (x > 0 && m_Depths[x] == m_Depths[x - 1]) continue;
            const int y = *std::max_element(m_Depths.begin() + x, m_Depths.begin() + x + size.width);
            if (y + size.height <= m_Height && (!best || y < best->y)) best = {.x = x, .y = y};
        }
        // Whatever was free above the rectangle is given up. With depths 5 5 2 2 2, a size of 2 by
        // 3 goes to x 2, y 2 and leaves 5 5 5 5 2.
        if (best) std::fill_n(m_Depths.begin() + best->x, size.width, best->y + size.height);
        return best;
    }

private:
    std::vector<int> m_Depths;
    int m_Height;
};

Packing::Place Place(std::vector<Skyline>& pages, Size size, Size room) {
    for (int page = 0; page < std::ssize(pages); ++page) {
        if (const auto place = pages[page].Add(size)) return {page, place->x, place->y};
    }
    // The room may be narrower than the limit, so a rectangle 100 wide also gets a page of its own
    // when the width tried is 64.
    const bool fits = size.width <= room.width && size.height <= room.height;
    pages.emplace_back(fits ? room : size).Add(size);
    // The first rectangle on an empty page lies at its top left, so x and y stay 0.
    return {.page = static_cast<int>(pages.size()) - 1};
}

Packing PackInOrder(const std::vector<Size>& rectangles, const std::vector<int>& order, Size room) {
    Packing packing{.places = std::vector<Packing::Place>(rectangles.size())};
    std::vector<Skyline> skylines;
    for (const int index : order) {
        const Size size = rectangles[index];
        const Packing::Place place = packing.places[index] = Place(skylines, size, room);
        packing.pages.resize(skylines.size());
        Size& page = packing.pages[place.page];
        // The page grows to cover what lies on it: 50 by 40 with a 20 by 30 rectangle added at x
        // 50 becomes 70 by 40.
        page = {std::max(page.width, place.x + size.width), std::max(page.height, place.y + size.height)};
    }
    return packing;
}

/// Fewer pages first, since each is a change of texture when drawing; then less memory.
std::pair<std::size_t, long> Cost(const Packing& packing) {
    long area = 0;
    for (const Size page : packing.pages) area += page.width * page.height;
    return {packing.pages.size(), area};
}

}  // namespace

Packing Pack(const std::vector<Size>& rectangles, int limit) {
    std::vector<int> tallestFirst(rectangles.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Tallest first, then widest. The stable sort keeps equal sizes in the given order, so the
    // same input always gives the same layout.
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [&](int index) { return std::pair(rectangles[index].height, rectangles[index].width); });

    Packing best = PackInOrder(rectangles, tallestFirst, {limit, limit});
    // Only the width varies: a limit of 256 tries 256, 192, 128 and 64. At equal cost the wider
    // layout stays.
    for (int width = limit - kWidthStep; width > 0; width -= kWidthStep) {
        Packing narrower = PackInOrder(rectangles, tallestFirst, {width, limit});
        if (Cost(narrower) < Cost(best)) best = std::move(narrower);
    }
    return best;
}

}  // namespace corvallen::content
