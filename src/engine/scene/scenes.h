#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace corvallen {

class HookLists;
class RoutineScheduler;

/// A layout builds a scene under its top node. Create hooks then run in the order of the tree.
struct SceneLayout {
    std::string name;
    std::function<void(Node& root)> build;
};

/// The running scene, the nodes that outlive scenes, and the list of scenes that can be loaded.
class Scenes : public Service<Scenes> {
public:
    /// A layout's place in the list is its build position. An empty scene runs until the first load.
    explicit Scenes(std::vector<SceneLayout> layouts);
    ~Scenes();

    /// Takes effect at the end of the frame: the old scene is destroyed, then the new one is built. The last call wins.
    static void Load(std::string_view name);
    static void Load(int buildPosition);
    static bool Has(std::string_view name);
    static const std::string& CurrentName() { return Current().m_Scene->Name(); }
    /// Holds the nodes that are kept across scenes and, last, the top of the running scene.
    static Node& Root() { return *Current().m_Root; }
    /// Destroys the node once that much scaled time has passed, at the end of a frame, whether it is shown meanwhile
    /// or not. One destroyed sooner is let go.
    static void DestroyAfter(Node& node, float seconds);

    /// The first component of that type on a node that is active in the hierarchy. It walks the whole tree.
    template <class T>
    static T* Find(const Node& node = Root()) {
        if (!node.IsActiveInHierarchy()) return nullptr;
        if (T* own = node.Get<T>()) return own;
        for (const auto& child : node.Children()) {
            if (T* match = Find<T>(*child)) return match;
        }
        return nullptr;
    }

    HookLists& Hooks() { return *m_Hooks; }
    RoutineScheduler& Routines() { return *m_Routines; }
    /// Calls a hook on every shown component.
    void Broadcast(void (Component::*hook)());
    /// Performs a requested load and frees what was destroyed.
    void EndFrame();

private:
    friend class Node;
    friend Node& SceneRoot();

    void Enter(const SceneLayout& layout);

    std::vector<SceneLayout> m_Layouts;
    std::optional<int> m_Requested;
    std::unique_ptr<HookLists> m_Hooks;
    std::unique_ptr<RoutineScheduler> m_Routines;
    std::unique_ptr<Node> m_Root;
    Node* m_Kept;
    Node* m_Scene;
    std::vector<std::unique_ptr<Node>> m_Destroyed;
    struct TimedDestroy {
        Handle<Node> node;
        double deadline;
    };
    std::vector<TimedDestroy> m_TimedDestroys;
};

/// Gives a component `T::Instance()`: the first active one, looked up on first use and forgotten when it is destroyed.
///
///     class GameManager : public Component, public SceneSingleton<GameManager> { ... };
template <class T>
class SceneSingleton {
public:
    static T* Instance() {
        if (!instance) instance = Scenes::Find<T>();
        return instance;
    }

protected:
    /// For a create hook: `self` becomes the one, unless one is known already.
    static void CacheInstance(T& self) {
        if (!instance) instance = &self;
    }
    /// For a destroy hook that forgets the one, whichever is destroyed.
    static void ClearInstance() { instance = Handle<T>{}; }

private:
    static inline Handle<T> instance;
};

}  // namespace corvallen
