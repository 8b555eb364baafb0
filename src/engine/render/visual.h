#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Drawable;

/// What a node inherits from the visuals at and above it.
struct Look {
    /// Applied after the node's own place in the world. It moves the picture only.
    Affine shift;
    Color tint;
    /// The share of the picture that is added on top of it.
    float glow = 0;
    /// In world or UI units.
    std::optional<Rect> clip;
    int depth = 0;
    bool inUi = false;
};

/// A component with a place in the picture: it is drawn, is touched, or changes how its subtree looks.
class Visual : public Component {
public:
    Visual() { m_IsVisual = true; }

    /// The component as a visual, or null. Drawing asks this of every shown component in every frame, so it casts
    /// nothing.
    static Visual* Of(Component& component) {
        return component.m_IsVisual ? static_cast<Visual*>(&component) : nullptr;
    }
    /// Null for one that only shapes the look or is touched.
    virtual const Drawable* AsDrawable() const { return nullptr; }

    /// Changes the look of its node and all below it.
    virtual void Shape(Look& /*look*/) const {}
};

/// The shown visuals of the scene from back to front. Drawing and touching both follow it, so they cannot disagree.
class VisualOrder {
public:
    struct Entry {
        Visual* visual;
        int look;
        bool inUi;
        /// Greater is nearer.
        float rank;
    };

    void Collect();
    const std::vector<Entry>& Entries() const { return m_Entries; }
    const Look& LookOf(const Entry& entry) const { return m_Looks[entry.look]; }

private:
    /// Lays the scene's tree out in the order of the walk, unless it has not changed since.
    void LayOutTree();
    void LayOut(const Node& node);
    void Walk();
    /// Lists the node's shown visuals and returns the look that they and the node's subtree take.
    int Add(const Node& node, std::uint64_t shown, int look);
    /// False, and nothing changed, when the entries lie at too many depths.
    bool SortByCounting();

    struct Depth {
        std::pair<bool, float> depth;
        /// Of entries at that depth; then the place of the next one.
        std::size_t count = 0;
    };

    /// A node of the tree as the walk meets it, with the place just past its subtree.
    struct Place {
        const Node* node;
        std::uint32_t end;
    };
    /// A node whose subtree the walk is in, with the look that the subtree takes.
    struct Open {
        std::uint32_t end;
        int look;
    };

    std::vector<Place> m_Tree;
    const Node* m_TreeRoot = nullptr;
    std::uint64_t m_TreeVersion = 0;
    std::vector<Open> m_Open;
    std::vector<Entry> m_Entries;
    std::vector<Look> m_Looks;
    // Kept from frame to frame for their memory.
    std::vector<Depth> m_Depths;
    std::vector<std::uint8_t> m_DepthOf;
    std::vector<std::uint8_t> m_ByDepth;
    std::vector<Entry> m_Sorted;
};

/// The upright rectangle around a transformed one.
Rect Transformed(const Rect& rect, const Affine& transform);
/// It has no area, or a negative one, when the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}
inline Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}
inline bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

}  // namespace corvallen
