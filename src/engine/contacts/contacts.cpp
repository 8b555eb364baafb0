/*
 * Keeps a list of the shown colliders and turns their overlaps into enter, stay and exit hooks.
 * Colliders join and leave through their own show and hide hooks. `Step` places the shapes, takes
 * candidates from the broad phase, tests them exactly and compares the result with the pairs it
 * kept from the step before. Each showing has a rising number, by which pairs are ordered and
 * recognised.
 */
#include "engine/contacts/contacts.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/prefetch.h"

namespace corvallen {
namespace {

constexpr std::uint64_t Bit(int index) {
    return std::uint64_t{1} << index;
}

}  // namespace

void Collider::OnShow() {
    Contacts::Current().Add(*this);
}

void Collider::OnHide() {
    Contacts::Current().Remove(*this);
}

bool Contacts::Party::IsCurrent() const {
    // The number tells a collider that has been hidden and shown again from the showing that was
    // paired.
    return collider && collider->IsShown() && collider->m_Showing == showing;
}

void Contacts::IgnoreBetween(std::string_view layer, std::string_view otherLayer) {
    Contacts& self = Current();
    const int a = self.LayerIndex(layer);
    const int b = self.LayerIndex(otherLayer);
    // Set on both sides, because the broad phase asks only one of the two masks.
    self.m_Ignored[a] |= Bit(b);
    self.m_Ignored[b] |= Bit(a);
}

void Contacts::Add(Collider& collider) {
    collider.m_Showing = ++m_Showings;
    collider.m_Slot = static_cast<std::uint32_t>(m_Bodies.size());
    m_Bodies.push_back({&collider, LayerIndex(collider.Layer())});
}

void Contacts::Remove(Collider& collider) {
    // Only cleared, not erased: erasing would shift the bodies behind it and make their slots
    // wrong. `PlaceBodies` closes the gaps.
    m_Bodies[collider.m_Slot].collider = nullptr;
}

void Contacts::Step() {
    const std::vector<Pair> before = std::exchange(m_Pairs, {});
    std::vector<Pair> found = FindPairs();
    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        // Needs both lists in ascending order of key. They are, because bodies stand in the order
        // of showing and `FindPairs` sorts by their indices.
        return std::ranges::binary_search(pairs, pair.Key(), {}, &Pair::Key);
    };

    for (const Pair& pair : before) {
        if (!holds(found, pair)) TellBoth(pair, &Component::OnContactExit);
    }
    for (Pair& pair : found) {
        const bool entered = holds(before, pair);
        // A hook called earlier in this loop may have hidden either collider.
        const bool touching = pair.first.IsCurrent() && pair.second.IsCurrent();
        if (touching) TellBoth(pair, entered ? &Component::OnContactStay : &Component::OnContactEnter);
        // A pair that had entered is kept even if it has just been broken, so that the next step
        // can send its exit. A new pair broken before its enter is dropped, and so gets no exit
        // either.
        if (touching || entered) m_Pairs.push_back(std::move(pair));
    }
}

int Contacts::LayerIndex(std::string_view layer) {
    const auto known = std::ranges::find(m_Layers, layer);
    if (known != m_Layers.end()) return static_cast<int>(known - m_Layers.begin());
    // Each layer needs its own bit in a 64-bit mask.
    assert(m_Layers.size() < std::numeric_limits<std::uint64_t>::digits);
    m_Layers.emplace_back(layer);
    m_Ignored.push_back(0);
    return static_cast<int>(m_Layers.size()) - 1;
}

void Contacts::PlaceBodies() {
    // Keeps the order of the remaining bodies, on which the order of the pairs rests. Bodies,
    // shapes and entries then share one index.
    std::erase_if(m_Bodies, [](const Body& body) { return !body.collider; });
    m_Shapes.clear();
    m_Entries.clear();
    for (std::size_t i = 0; i < m_Bodies.size(); ++i) {
        // The collider further ahead first, so that its node can be asked for when it has come in.
        if (i + kPrefetchAhead < m_Bodies.size()) Prefetch(m_Bodies[i + kPrefetchAhead].collider);
        if (i + kPrefetchAhead / 2 < m_Bodies.size()) Prefetch(&m_Bodies[i + kPrefetchAhead / 2].collider->GetNode());
        const Body& body = m_Bodies[i];
        // With the middle one of three bodies gone, the last moves from slot 2 to slot 1.
        body.collider->m_Slot = static_cast<std::uint32_t>(m_Shapes.size());
        const PlacedShape& shape = m_Shapes.emplace_back(PlacedShape::Of(*body.collider));
        m_Entries.push_back({shape.Bounds(), Bit(body.layer), ~m_Ignored[body.layer]});
    }
}

std::vector<Contacts::Pair> Contacts::FindPairs() {
    PlaceBodies();
    auto& candidates = m_BroadPhase.FindPairs(m_Entries);
    std::ranges::sort(candidates);

    std::vector<Pair> pairs;
    for (const auto& [i, j] : candidates) {
        Collider& a = *m_Bodies[i].collider;
        Collider& b = *m_Bodies[j].collider;
        if (&a.GetNode() == &b.GetNode() || !Overlap(m_Shapes[i], m_Shapes[j])) continue;
        pairs.push_back({{a, a.m_Showing}, {b, b.m_Showing}});
    }
    return pairs;
}

// The second side hears of a contact even if the first has just hidden or destroyed itself, as a bullet does: what a
// contact does must not depend on which of the two was shown first.
void Contacts::TellBoth(const Pair& pair, void (Component::*hook)(Collider&)) {
    // A destroyed collider's memory lasts until the end of the frame, but not until the exit in a later step.
    Collider* first = pair.first.collider;
    Collider* second = pair.second.collider;
    if (!first || !second) return;
    const auto tell = [hook](Collider& own, std::uint64_t showing, Collider& partner) {
        const auto& components = own.GetNode().Components();
        // A hook may change the node, so the size is read anew each time. The loop ends if the
        // collider has been shown again, as that is a new showing.
        for (std::size_t i = 0; i < components.size() && own.m_Showing == showing; ++i) {
            if (components[i]->IsShown()) (components[i].get()->*hook)(partner);
        }
    };
    tell(*first, pair.first.showing, *second);
    tell(*second, pair.second.showing, *first);
}

}  // namespace corvallen
