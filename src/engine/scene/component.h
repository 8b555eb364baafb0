#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/time/time.h"

namespace corvallen {

class Collider;

/// A behaviour on a node. Override the hooks you need; methods may be called before the first activation.
/// The constructor cannot reach the node yet: set-up that needs it belongs in `OnCreate`.
class Component : public Watched {
public:
    virtual ~Component();

    Node& GetNode() const { return *m_Node; }

    // Shorthands for the node.
    void SetActive(bool active) { m_Node->SetActive(active); }
    bool IsActiveSelf() const { return m_Node->IsActiveSelf(); }
    bool IsActiveInHierarchy() const { return m_Node->IsActiveInHierarchy(); }
    Vec3 Position() const { return m_Node->Position(); }
    void SetPosition(Vec3 position) { m_Node->SetPosition(position); }

    /// A disabled component is created with its node and keeps its routines, but is not shown and gets no frame hooks.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    /// Enabled, on a node that is active in the hierarchy.
    bool IsShown() const { return m_Shown; }

    /// Runs the routine at once, up to its first wait. Deactivating or destroying the node ends it for good, and on a
    /// node that is not active in the hierarchy it does not start.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();
    /// Calls `action` after that much scaled time, as a routine of this component.
    RoutineHandle After(float seconds, std::function<void()> action);

    /// Once, at the first activation.
    virtual void OnCreate() {}
    /// At each activation, after `OnCreate`; and at each deactivation.
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// Once, before the first frame or fixed-step hook.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After the frame's routines: for clips, tweens and the like.
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}
    /// For a collider on the same node.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}
    /// The program goes to the background, comes back, ends.
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}
    /// Only after `OnCreate` has run.
    virtual void OnDestroy() {}

protected:
    /// While it rests, the component keeps its place among the repeated hook's others but the hook is not called: for
    /// one that has nothing to do, such as a finished tween, so that thousands of them cost next to nothing.
    void SetResting(Hook hook, bool resting);

private:
    friend class Node;
    friend class HookLists;
    friend class Visual;

    void MatchActivity();

    // What the hooks' rounds and the drawing's walk read of every component comes first, on its first cache line.
    HookSet m_Hooks = 0;
    HookSet m_RestingHooks = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Shown = false;
    bool m_HadFirstFrame = false;
    bool m_IsVisual = false;
    /// Among its node's components.
    std::uint8_t m_Place = 0;
    Node* m_Node = nullptr;
    std::array<std::uint32_t, kHookCount> m_HookSlots{};
    std::vector<std::shared_ptr<RoutineTask>> m_Routines;
};

}  // namespace corvallen
