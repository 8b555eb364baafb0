/*
 * Lays a square grid over the area of all entries, lists each entry in every cell that its
 * rectangle touches, and compares only entries that share a cell. The steps in `FindPairs` must
 * run in this order, since each reads the members that the one before has filled. The vectors are
 * kept between calls, so their memory is used again.
 */
#include "engine/contacts/broad_phase.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace corvallen {
namespace {

constexpr float kEntriesPerCell = 1;

// Rectangles that only touch at an edge count as overlapping.
bool Intersect(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

void BroadPhase::ForEachCell(const Rect& bounds, auto visit) const {
    const glm::ivec2 first = CellOf(bounds.min);
    const glm::ivec2 last = CellOf(bounds.max);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) visit(y * m_Side + x);
    }
}

std::vector<BroadPhase::IndexPair>& BroadPhase::FindPairs(std::span<const Entry> entries) {
    m_Pairs.clear();
    if (entries.size() < 2) return m_Pairs;
    LayOutGrid(entries);
    FillCells(entries);
    for (int cell = 0; cell < m_Side * m_Side; ++cell) PairWithinCell(entries, cell);
    return m_Pairs;
}

void BroadPhase::LayOutGrid(std::span<const Entry> entries) {
    Rect area = entries.front().bounds;
    for (const Entry& entry : entries) {
        area = {glm::min(area.min, entry.bounds.min), glm::max(area.max, entry.bounds.max)};
    }
    // Gives about one cell per entry: 10 entries make a side of 3, so 9 cells.
    m_Side = std::max(1, Truncate(std::sqrt(static_cast<float>(entries.size()) / kEntriesPerCell)));
    m_Origin = area.min;
    m_CellsPerUnit = {Ratio(m_Side, area.Size().x), Ratio(m_Side, area.Size().y)};
}

// A counting sort. It fills each cell from its end, which leaves the members in ascending order.
void BroadPhase::FillCells(std::span<const Entry> entries) {
    // One slot more than there are cells. It counts nothing, so the sums turn it into the total,
    // which is the end of the last cell.
    m_Starts.assign(m_Side * m_Side + 1, 0);
    for (const Entry& entry : entries) ForEachCell(entry.bounds, [&](int cell) { ++m_Starts[cell]; });
    // Each slot now holds the end of its cell, and filling moves it down to the start. Counts of
    // 2, 0, 1 become 2, 2, 3, 3 and finish as 0, 2, 2, 3.
    std::partial_sum(m_Starts.begin(), m_Starts.end(), m_Starts.begin());
    m_Members.resize(m_Starts.back());
    for (auto index = static_cast<std::uint32_t>(entries.size()); index-- > 0;) {
        ForEachCell(entries[index].bounds, [&](int cell) { m_Members[--m_Starts[cell]] = index; });
    }
}

void BroadPhase::PairWithinCell(std::span<const Entry> entries, int cell) {
    const std::uint32_t end = m_Starts[cell + 1];
    for (std::uint32_t i = m_Starts[cell]; i < end; ++i) {
        const Entry& a = entries[m_Members[i]];
        for (std::uint32_t j = i + 1; j < end; ++j) {
            const Entry& b = entries[m_Members[j]];
            // Only the first entry's mask is asked, so the masks must agree in both directions.
            if (!(a.meets & b.layer) || !Intersect(a.bounds, b.bounds)) continue;
            // Two rectangles may share several cells. The one that holds the corner of their overlap reports them.
            const glm::ivec2 corner = CellOf(glm::max(a.bounds.min, b.bounds.min));
            if (corner.y * m_Side + corner.x == cell) m_Pairs.emplace_back(m_Members[i], m_Members[j]);
        }
    }
}

// Holds the far edge of the area inside the grid: with a side of 3, a place of 3.0 falls in cell
// 2.
glm::ivec2 BroadPhase::CellOf(Vec2 point) const {
    const Vec2 place = (point - m_Origin) * m_CellsPerUnit;
    const auto last = static_cast<float>(m_Side - 1);
    // Written so that NaN lands in cell 0.
    const auto clamp = [last](float value) { return value > 0 ? static_cast<int>(std::min(value, last)) : 0; };
    return {clamp(place.x), clamp(place.y)};
}

}  // namespace corvallen
