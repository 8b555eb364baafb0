#include "engine/render/visual.h"

#include <algorithm>
#include <cmath>
#include <span>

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
    for (const auto& component : node.Components()) {
        auto* visual = component->IsShown() ? dynamic_cast<Visual*>(component.get()) : nullptr;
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
    for (const auto& child : node.Children()) {
        if (child->IsActiveInHierarchy()) Walk(*child, look);
    }
}

Rect Transformed(const Rect& rect, const Affine& transform) {
    const Vec2 size = glm::abs(rect.Size());
    return Rect::Around(transform.Apply(rect.Centre()),
                        glm::abs(transform.x) * size.x + glm::abs(transform.y) * size.y);
}

}  // namespace corvallen
