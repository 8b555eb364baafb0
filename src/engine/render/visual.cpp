#include "engine/render/visual.h"

#include <algorithm>
#include <cmath>
#include <span>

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
    const std::size_t first = m_Entries.size();
    // All at once, so that the waits for their memory overlap.
    for (const auto& component : node.Components()) Prefetch(component.get());
    for (const auto& component : node.Components()) {
        auto* visual = component->IsShown() ? Visual::Of(*component) : nullptr;
        if (visual) m_Entries.push_back({visual});
    }
    if (m_Entries.size() > first) {
        Look& own = m_Looks.emplace_back(Look(m_Looks[look]));
        look = static_cast<int>(m_Looks.size()) - 1;
        const std::span added = std::span(m_Entries).subspan(first);
        for (const Entry& entry : added) entry.visual->Shape(own);
        const float rank = own.inUi ? static_cast<float>(own.depth) : -node.Position().z;
        for (Entry& entry : added) entry = {entry.visual, look, own.inUi, std::isnan(rank) ? 0 : rank};
    }
    const auto& children = node.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A pool's node may hold thousands of children, each on its own allocation.
        if (i + kPrefetchAhead < children.size()) Prefetch(children[i + kPrefetchAhead].get());
        if (children[i]->IsActiveInHierarchy()) Walk(*children[i], look);
    }
}

Rect Transformed(const Rect& rect, const Affine& transform) {
    const Vec2 size = glm::abs(rect.Size());
    return Rect::Around(transform.Apply(rect.Centre()),
                        glm::abs(transform.x) * size.x + glm::abs(transform.y) * size.y);
}

}  // namespace corvallen
