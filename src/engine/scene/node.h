#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/hooks.h"

namespace corvallen {

class Component;

/// An object of the scene: a name, a transform, components and children, which it owns.
///
/// A node is active in the hierarchy when it and all its ancestors are active; only then do its components' hooks run.
/// What a layout or template builds stays dormant until it is complete. What is added to a live node wakes at once.
class Node final : public Watched {
public:
    explicit Node(std::string name);
    ~Node();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the top of the scene down to this node, joined by '/'.
    std::string Path() const;

    /// The contact role, by layer name in the plane and by tag in space.
    const std::string& Layer() const { return m_Layer; }
    void SetLayer(std::string layer) { m_Layer = std::move(layer); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    // Tree

    Node* Parent() const { return m_Parent; }
    /// Not to be changed while it is walked: see `DestroyChildren`.
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    /// Changes whenever any node gains or loses a child, so that what is laid out from the tree knows when to lay it
    /// out again.
    static std::uint64_t TreeVersion() { return s_TreeVersion; }
    Node& AddChild(std::string name, Vec3 localPosition = kZero);
    Node& AddChild(std::string name, Vec2 localPosition) { return AddChild(std::move(name), Vec3(localPosition, 0)); }
    /// Takes a finished subtree as the last child and wakes it.
    Node& Adopt(std::unique_ptr<Node> child);
    /// The descendant at a '/'-separated path.
    Node* Find(std::string_view path) const;
    /// Becomes the last child of `parent`, or of the scene's top for null. The place in the world is kept.
    void SetParent(Node* parent);
    /// Moves the node out of its scene, so that no scene load destroys it. A node kept already stays where it is.
    void KeepAcrossScenes();
    /// Hides the subtree, runs its destroy hooks and empties its handles now. The memory lasts until the frame ends.
    void Destroy();
    void DestroyChildren();

    // Activity

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HooksOf<T>(), MayShape<T>());
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    /// Bits by place in `Components`: the shown visuals, and those that may shape the look below them. Drawing reads
    /// these every frame rather than every component.
    std::uint64_t ShownVisuals() const { return m_ShownVisuals; }
    std::uint64_t Shapers() const { return m_Shapers; }
    /// A visual takes one of the first so many places.
    static constexpr std::size_t kVisualPlaces = 64;
    /// The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Searches this node, then its descendants depth first, hidden ones included.
    template <class T>
    T* GetInChildren() const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : m_Children) {
            if (T* match = child->GetInChildren<T>()) return match;
        }
        return nullptr;
    }
    /// Searches this node, then its ancestors.
    template <class T>
    T* GetInParents() const {
        if (T* own = Get<T>()) return own;
        return m_Parent ? m_Parent->GetInParents<T>() : nullptr;
    }

    // Transform. Nodes turn about z only; z itself is a depth that adds up along the tree and is never scaled.

    Vec3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 position);
    float LocalAngle() const { return m_LocalAngle; }
    void SetLocalAngle(float degrees);
    Vec2 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    float Angle() const;
    void SetAngle(float degrees);
    /// The node's own y and x axes in the world, as unit vectors.
    Vec3 Up() const { return Rotated(kUp, Angle()); }
    Vec3 Right() const { return Rotated(kRight, Angle()); }
    /// Turns the node so that `Up` points along the direction; a zero direction turns it upright.
    void SetUp(Vec3 direction) { SetAngle(SignedPlaneAngle(kUp, direction)); }
    const Affine& LocalToWorld() const;
    /// Asks for the memory that reading and moving the node touch, for a walk that reaches it soon.
    void PrefetchTransform() const;

private:
    friend class Scenes;
    friend class Component;

    void Attach(std::unique_ptr<Component> component, HookSet hooks, bool mayShape);
    void MarkShown(std::size_t place, bool shown);
    Node& Link(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Unlink();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& changed);
    void RunDestroyHooks();
    void EndLives();
    void MarkMoved();
    void RefreshWorld() const;

    static inline std::uint64_t s_TreeVersion = 0;

    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::uint64_t m_ShownVisuals = 0;
    std::uint64_t m_Shapers = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroying = false;
    mutable bool m_WorldIsStale = true;

    Vec3 m_LocalPosition{0};
    float m_LocalAngle = 0;
    Vec2 m_LocalScale{1};
    mutable Affine m_World;
    mutable float m_WorldZ = 0;
    mutable float m_WorldAngle = 0;

    std::string m_Name;
    std::string m_Layer;
    std::string m_Tag;
};

/// A template builds a subtree on the given root, names it, and returns its main component (or the root itself).
template <class T = Node>
using Template = std::function<T&(Node& root)>;

/// The top of the running scene.
Node& SceneRoot();

/// Clones a template under `parent`. The clone's create hooks have run when this returns.
template <class T>
T& Instantiate(const Template<T>& build, Node& parent = SceneRoot()) {
    auto root = std::make_unique<Node>("Clone");
    T& built = build(*root);
    parent.Adopt(std::move(root));
    return built;
}

}  // namespace corvallen
