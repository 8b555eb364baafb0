#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/contacts/broad_phase.h"
#include "engine/contacts/collider.h"
#include "engine/contacts/overlap.h"
#include "engine/core/service.h"

namespace corvallen {

/// Finds the overlapping colliders in each fixed step and tells their nodes. Pairs are served in the order in which
/// their colliders were shown, exits first.
class Contacts : public Service<Contacts> {
public:
    /// Colliders on these two layers never meet. A collider's layer is read when it is shown.
    static void IgnoreBetween(std::string_view layer, std::string_view otherLayer);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Step();

private:
    struct Body {
        /// Null once it has been hidden.
        Collider* collider;
        int layer;
    };
    struct Party {
        Handle<Collider> collider;
        std::uint64_t showing;

        bool IsCurrent() const;
    };
    struct Pair {
        Party first;
        Party second;

        auto Key() const { return std::pair(first.showing, second.showing); }
    };

    int LayerIndex(std::string_view layer);
    void PlaceBodies();
    std::vector<Pair> FindPairs();
    static void TellBoth(const Pair& pair, void (Component::*hook)(Collider&));

    /// In the order of showing; the next two are made from it in each step.
    std::vector<Body> m_Bodies;
    std::vector<PlacedShape> m_Shapes;
    std::vector<BroadPhase::Entry> m_Entries;
    BroadPhase m_BroadPhase;
    std::vector<Pair> m_Pairs;
    std::vector<std::string> m_Layers;
    /// For each layer, a bit for every layer that it ignores.
    std::vector<std::uint64_t> m_Ignored;
    std::uint64_t m_Showings = 0;
};

}  // namespace corvallen
