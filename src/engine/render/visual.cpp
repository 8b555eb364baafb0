#include "engine/render/visual.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/prefetch.h"
#include "engine/scene/scenes.h"

namespace corvallen {
namespace {

/// Beyond so many depths in one frame the entries are merge-sorted instead.
constexpr std::size_t kMostCountedDepths = 64;

std::pair<bool, float> DepthOf(const VisualOrder::Entry& entry) {
    return {entry.inUi, entry.rank};
}

}  // namespace

void VisualOrder::Collect() {
    m_Entries.clear();
    m_Looks.assign(1, Look{});
    Walk(Scenes::Root(), 0);
    if (!SortByCounting()) std::ranges::stable_sort(m_Entries, {}, DepthOf);
}

// A scene's visuals lie at a few depths, so the entries are counted into place, ties in the order of the tree, rather
// than merged over and over.
bool VisualOrder::SortByCounting() {
    m_Depths.clear();
    m_DepthOf.resize(m_Entries.size());
    std::size_t last = 0;
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        const auto depth = DepthOf(m_Entries[i]);
        if (m_Depths.empty() || m_Depths[last].depth != depth) {
            const auto known = std::ranges::find(m_Depths, depth, &Depth::depth);
            if (known == m_Depths.end() && m_Depths.size() == kMostCountedDepths) return false;
            last = static_cast<std::size_t>(known - m_Depths.begin());
            if (known == m_Depths.end()) m_Depths.push_back({depth});
        }
        ++m_Depths[last].count;
        m_DepthOf[i] = static_cast<std::uint8_t>(last);
    }
    // Each depth's first place follows the counts of the depths before it.
    m_ByDepth.resize(m_Depths.size());
    for (std::size_t i = 0; i < m_ByDepth.size(); ++i) m_ByDepth[i] = static_cast<std::uint8_t>(i);
    std::ranges::sort(m_ByDepth, {}, [&](std::uint8_t index) { return m_Depths[index].depth; });
    std::size_t place = 0;
    for (const std::uint8_t index : m_ByDepth) place += std::exchange(m_Depths[index].count, place);
    m_Sorted.resize(m_Entries.size());
    for (std::size_t i = 0; i < m_Entries.size(); ++i) m_Sorted[m_Depths[m_DepthOf[i]].count++] = m_Entries[i];
    std::swap(m_Entries, m_Sorted);
    return true;
}

void VisualOrder::Walk(const Node& node, int look) {
    if (const std::uint64_t shown = node.ShownVisuals()) look = Add(node, shown, look);
    const auto& children = node.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A pool's node may hold thousands of children, each on its own allocation.
        if (i + kPrefetchAhead < children.size()) Prefetch(children[i + kPrefetchAhead].get());
        if (children[i]->IsActiveInHierarchy()) Walk(*children[i], look);
    }
}

int VisualOrder::Add(const Node& node, std::uint64_t shown, int look) {
    const auto& components = node.Components();
    const auto visualAt = [&](std::uint64_t bits) {
        return static_cast<Visual*>(components[std::countr_zero(bits)].get());
    };
    // Most visuals only draw: their node shares the look above it.
    if (std::uint64_t shapers = shown & node.Shapers()) {
        Look own = m_Looks[look];
        for (; shapers; shapers &= shapers - 1) visualAt(shapers)->Shape(own);
        m_Looks.push_back(own);
        look = static_cast<int>(m_Looks.size()) - 1;
    }
    const Look& own = m_Looks[look];
    const float rank = own.inUi ? static_cast<float>(own.depth) : -node.Position().z;
    for (; shown; shown &= shown - 1)
        m_Entries.push_back({visualAt(shown), look, own.inUi, std::isnan(rank) ? 0 : rank});
    return look;
}

Rect Transformed(const Rect& rect, const Affine& transform) {
    const Vec2 size = glm::abs(rect.Size());
    return Rect::Around(transform.Apply(rect.Centre()),
                        glm::abs(transform.x) * size.x + glm::abs(transform.y) * size.y);
}

}  // namespace corvallen
