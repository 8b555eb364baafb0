#include "engine/render/visual.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/prefetch.h"
#include "engine/scene/scenes.h"

namespace corvallen {

void VisualOrder::Collect() {
    m_Entries.clear();
    m_Looks.assign(1, Look{});
    Walk(Scenes::Root(), 0);
    std::ranges::stable_sort(m_Entries, {}, [](const Entry& entry) { return std::pair(entry.inUi, entry.rank); });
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
