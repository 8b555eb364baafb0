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
    LayOutTree();
    Walk();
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

void VisualOrder::LayOutTree() {
    const Node& root = Scenes::Root();
    // A new engine moves the count as it makes its scenes; the root is compared as well, only as a guard.
    if (&root == m_TreeRoot && Node::TreeVersion() == m_TreeVersion) return;
    m_Tree.clear();
    LayOut(root);
    m_TreeRoot = &root;
    m_TreeVersion = Node::TreeVersion();
}

void VisualOrder::LayOut(const Node& node) {
    const std::size_t place = m_Tree.size();
    m_Tree.push_back({&node, 0});
    for (const auto& child : node.Children()) LayOut(*child);
    m_Tree[place].end = static_cast<std::uint32_t>(m_Tree.size());
}

// Over the tree laid out, rather than down from node to node: what lies ahead is known without reading what comes
// before it, so its memory can be asked for in time. The tree changes in few frames, its activity in many.
void VisualOrder::Walk() {
    m_Open.assign(1, {static_cast<std::uint32_t>(m_Tree.size()), 0});
    for (std::size_t i = 0; i < m_Tree.size();) {
        if (i + kPrefetchAhead < m_Tree.size()) Prefetch(m_Tree[i + kPrefetchAhead].node);
        const auto [node, end] = m_Tree[i];
        // The root is walked whatever it says of itself.
        if (i != 0 && !node->IsActiveInHierarchy()) {
            i = end;
            continue;
        }
        while (m_Open.back().end <= i) m_Open.pop_back();
        int look = m_Open.back().look;
        if (const std::uint64_t shown = node->ShownVisuals()) look = Add(*node, shown, look);
        if (end > i + 1) m_Open.push_back({end, look});
        ++i;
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
