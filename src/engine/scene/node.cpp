/*
 * Keeps the scene tree: ownership, activity, destruction and lazily computed world transforms.
 * Structural changes go through Link and Unlink, which leave activity alone, so Adopt and
 * SetParent call RefreshActivity once the node is in place. Activity is pushed down at once and
 * then reported to the components, while moving a node only marks its subtree stale until
 * something reads a world value. Destroyed nodes leave the tree immediately but are handed to
 * Scenes, which frees them at the end of the frame.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/prefetch.h"
#include "engine/scene/scenes.h"

namespace corvallen {

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
    // The scene's root has an empty name, which ends the recursion, so a node directly below it
    // starts the path without a leading slash.
    if (!m_Parent || m_Parent->m_Name.empty()) return m_Name;
    return m_Parent->Path() + '/' + m_Name;
}

Node& Node::AddChild(std::string name, Vec3 localPosition) {
    auto child = std::make_unique<Node>(std::move(name));
    child->m_LocalPosition = localPosition;
    return Adopt(std::move(child));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = Link(std::move(child));
    adopted.RefreshActivity();
    return adopted;
}

// Each call matches one name: for "Arm/Hand" it picks the first child called "Arm" and asks it for
// "Hand". A later sibling of the same name is not tried when that fails.
Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto child = std::ranges::find(m_Children, path.substr(0, slash), &Node::m_Name);
    if (child == m_Children.end()) return nullptr;
    return slash == std::string_view::npos ? child->get() : (*child)->Find(path.substr(slash + 1));
}

void Node::SetParent(Node* parent) {
    if (m_Destroying) return;
    // Both are read before Unlink, because they depend on the old parent. The local scale is
    // carried over unchanged, so the size in the world can differ under a scaled parent.
    const Vec3 position = Position();
    const float angle = Angle();
    (parent ? *parent : SceneRoot()).Link(Unlink());
    SetPosition(position);
    SetAngle(angle);
    // Comes last, so that hooks woken or hidden by the move already see the node at its final
    // place.
    RefreshActivity();
}

void Node::KeepAcrossScenes() {
    Node* kept = Scenes::Current().m_Kept;
    if (m_Parent != kept) SetParent(kept);
}

void Node::Destroy() {
    if (m_Destroying) return;
    // Set before any hook runs: a hook that calls Destroy or SetParent on this node again then
    // returns at once, and MarkActivity counts the node as inactive.
    m_Destroying = true;
    RefreshActivity();
    RunDestroyHooks();
    // Handles are emptied only after all destroy hooks of the subtree have run, and the node keeps
    // its parent until Unlink below.
    EndLives();
    Scenes::Current().m_Destroyed.push_back(Unlink());
}

void Node::DestroyChildren() {
    // Destroy takes each child out of m_Children, so the walk needs its own list. A child that a
    // sibling's hook destroyed first is still in memory and is skipped by its own m_Destroying
    // check.
    std::vector<Node*> children;
    for (const auto& child : m_Children) children.push_back(child.get());
    for (Node* child : children) child->Destroy();
}

void Node::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    RefreshActivity();
}

void Node::Attach(std::unique_ptr<Component> component, HookSet hooks, bool mayShape) {
    component->m_Node = this;
    component->m_Hooks = hooks;
    if (component->m_IsVisual) {
        // The place is the index in m_Components and also the bit in both masks, so other
        // components use up places too. With 64 components present, a visual is refused before
        // anything is added.
        const std::size_t place = m_Components.size();
        if (place >= kVisualPlaces) throw std::length_error(fmt::format("{} has no place left for a visual", Path()));
        component->m_Place = static_cast<std::uint8_t>(place);
        if (mayShape) m_Shapers |= std::uint64_t{1} << place;
    }
    m_Components.emplace_back(std::move(component))->MatchActivity();
}

void Node::MarkShown(std::size_t place, bool shown) {
    const std::uint64_t bit = std::uint64_t{1} << place;
    m_ShownVisuals = shown ? m_ShownVisuals | bit : m_ShownVisuals & ~bit;
}

Node& Node::Link(std::unique_ptr<Node> child) {
    ++s_TreeVersion;
    child->m_Parent = this;
    // The cached world values were computed under the former parent, or under none.
    child->MarkMoved();
    return *m_Children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Unlink() {
    assert(m_Parent && "the root of a template or layout has no place yet");
    ++s_TreeVersion;
    auto& siblings = std::exchange(m_Parent, nullptr)->m_Children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The whole subtree is marked before any hook runs, so that a hook finds every node of it in its new state.
void Node::RefreshActivity() {
    // Every bullet and effect comes through here, so the list is kept. Hooks that switch other nodes stack on its end.
    static std::vector<Component*> changed;
    // This call owns the slots from first to end. If they are 0 to 4 and a hook hides a node with
    // two components, the nested call uses slots 5 and 6 and shrinks the list back to 5. Indexes
    // stay valid when the list reallocates.
    const std::size_t first = changed.size();
    MarkActivity(changed);
    const std::size_t end = changed.size();
    if (!m_ActiveInHierarchy) {
        // All routines of the hidden subtree stop before the first hook is told of the change.
        for (std::size_t i = first; i < end; ++i) changed[i]->StopAllRoutines();
    }
    for (std::size_t i = first; i < end; ++i) changed[i]->MatchActivity();
    changed.resize(first);
}

void Node::MarkActivity(std::vector<Component*>& changed) {
    // A node without a parent counts as inactive, which keeps a subtree dormant while it is being
    // built.
    const bool active = m_ActiveSelf && !m_Destroying && m_Parent && m_Parent->m_ActiveInHierarchy;
    // Descendants depend on this node only through this flag, so an unchanged value ends the walk
    // here.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    for (const auto& component : m_Components) changed.push_back(component.get());
    for (const auto& child : m_Children) child->MarkActivity(changed);
}

// By index: the hooks may add to the tree or destroy parts of it that have not been reached yet.
void Node::RunDestroyHooks() {
    m_Destroying = true;
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        // Clearing the flag before the call keeps OnDestroy from running twice, and a component
        // without it gets no OnDestroy.
        if (std::exchange(m_Components[i]->m_Created, false)) m_Components[i]->OnDestroy();
    }
    for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->RunDestroyHooks();
}

void Node::EndLives() {
    EndLife();
    for (const auto& component : m_Components) component->EndLife();
    for (const auto& child : m_Children) child->EndLives();
}

void Node::SetLocalPosition(Vec3 position) {
    m_LocalPosition = position;
    MarkMoved();
}

void Node::SetLocalAngle(float degrees) {
    m_LocalAngle = degrees;
    MarkMoved();
}

void Node::SetLocalScale(Vec2 scale) {
    m_LocalScale = scale;
    MarkMoved();
}

Vec3 Node::Position() const {
    RefreshWorld();
    return {m_World.origin, m_WorldZ};
}

void Node::SetPosition(Vec3 position) {
    if (!m_Parent) return SetLocalPosition(position);
    const Vec2 local = m_Parent->LocalToWorld().Inverse().Apply(Vec2(position));
    // LocalToWorld above has just refreshed the parent, so its m_WorldZ can be read directly.
    // Under a parent at depth 2, a world z of 5 becomes a local 3.
    SetLocalPosition({local, position.z - m_Parent->m_WorldZ});
}

float Node::Angle() const {
    RefreshWorld();
    return m_WorldAngle;
}

void Node::SetAngle(float degrees) {
    SetLocalAngle(m_Parent ? degrees - m_Parent->Angle() : degrees);
}

const Affine& Node::LocalToWorld() const {
    RefreshWorld();
    return m_World;
}

void Node::PrefetchTransform() const {
    PrefetchLine(&m_WorldIsStale);
    PrefetchLine(&m_WorldAngle);
    PrefetchLine(&m_Children);
}

// A stale node's descendants are all stale already.
void Node::MarkMoved() {
    // This holds because RefreshWorld brings every ancestor up to date first and Link marks what
    // it attaches. Clearing the flag anywhere else would let moves go unnoticed below.
    if (std::exchange(m_WorldIsStale, true)) return;
    for (const auto& child : m_Children) child->MarkMoved();
}

void Node::RefreshWorld() const {
    if (!std::exchange(m_WorldIsStale, false)) return;
    const Vec2 axis = m_LocalAngle == 0 ? Vec2(kRight) : Vec2(Rotated(kRight, m_LocalAngle));
    // The y axis is the x axis turned a quarter: (1, 0) gives (0, 1). Each is then scaled on its
    // own.
    m_World = {axis * m_LocalScale.x, Vec2(-axis.y, axis.x) * m_LocalScale.y, Vec2(m_LocalPosition)};
    m_WorldZ = m_LocalPosition.z;
    m_WorldAngle = m_LocalAngle;
    if (!m_Parent) return;
    // Must precede the next two lines, since this call refreshes the parent's depth and angle that
    // they add.
    m_World = m_Parent->LocalToWorld() * m_World;
    m_WorldZ += m_Parent->m_WorldZ;
    m_WorldAngle += m_Parent->m_WorldAngle;
}

}  // namespace corvallen
