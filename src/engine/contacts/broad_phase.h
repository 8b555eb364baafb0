#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace corvallen {

/// Finds the rectangles that overlap, at a cost that grows with their number and not with its square. Nearly everything
/// moves in every step, so a grid is filled afresh each time rather than a tree kept in balance.
class BroadPhase {
public:
    struct Entry {
        Rect bounds;
        /// Its own layer's bit, and the bits of the layers that it meets.
        std::uint64_t layer;
        std::uint64_t meets;
    };
    using IndexPair = std::pair<std::uint32_t, std::uint32_t>;

    /// Each pair once, the smaller index first, in no particular order. Valid until the next call.
    std::vector<IndexPair>& FindPairs(std::span<const Entry> entries);

private:
    void LayOutGrid(std::span<const Entry> entries);
    void FillCells(std::span<const Entry> entries);
    void PairWithinCell(std::span<const Entry> entries, int cell);
    glm::ivec2 CellOf(Vec2 point) const;
    void ForEachCell(const Rect& bounds, auto visit) const;

    Vec2 m_Origin{0};
    Vec2 m_CellsPerUnit{0};
    int m_Side = 1;
    /// The entries of cell c are m_Members[m_Starts[c]] up to m_Members[m_Starts[c + 1]].
    std::vector<std::uint32_t> m_Starts;
    std::vector<std::uint32_t> m_Members;
    std::vector<IndexPair> m_Pairs;
};

}  // namespace corvallen
