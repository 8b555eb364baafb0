/*
 * Holds the root of the tree with two kinds of content below it: the nodes kept across scenes and
 * the running scene. Loads and timed destroys are only noted when asked for, and EndFrame carries
 * them out: first the nodes that are due, then the load, then the freeing of everything destroyed.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/time/time.h"

namespace corvallen {
namespace {

void CollectShown(const Node& node, std::vector<Component*>& shown) {
    if (!node.IsActiveInHierarchy()) return;
    for (const auto& component : node.Components()) shown.push_back(component.get());
    for (const auto& child : node.Children()) CollectShown(*child, shown);
}

}  // namespace

Node& SceneRoot() {
    return *Scenes::Current().m_Scene;
}

Scenes::Scenes(std::vector<SceneLayout> layouts)
    : m_Layouts(std::move(layouts)),
      m_Hooks(std::make_unique<HookLists>()),
      m_Routines(std::make_unique<RoutineScheduler>()),
      m_Root(std::make_unique<Node>("")) {
    // The root has no parent to make it active, so it is set by hand, before its children are
    // added and take their activity from it.
    m_Root->m_ActiveInHierarchy = true;
    m_Kept = &m_Root->AddChild("Kept");
    m_Scene = &m_Root->AddChild("Empty");
}

Scenes::~Scenes() {
    // The scene goes first, because its destroy hooks may still use what is kept across scenes.
    m_Scene->Destroy();
    m_Kept->Destroy();
}

void Scenes::Load(std::string_view name) {
    const auto& layouts = Current().m_Layouts;
    const auto layout = std::ranges::find(layouts, name, &SceneLayout::name);
    // An unknown name leaves an earlier request standing.
    if (layout == layouts.end()) return Log::Missing("scene", name);
    Load(static_cast<int>(layout - layouts.begin()));
}

void Scenes::Load(int buildPosition) {
    Scenes& self = Current();
    if (buildPosition < 0 || buildPosition >= std::ssize(self.m_Layouts)) {
        return Log::Missing("scene", std::to_string(buildPosition));
    }
    self.m_Requested = buildPosition;
}

bool Scenes::Has(std::string_view name) {
    return std::ranges::count(Current().m_Layouts, name, &SceneLayout::name) > 0;
}

void Scenes::Broadcast(void (Component::*hook)()) {
    // The list is complete before the first hook runs, because hooks may change the tree.
    // Components destroyed meanwhile stay in memory until EndFrame, and IsShown is asked again
    // just before each call.
    std::vector<Component*> components;
    CollectShown(*m_Root, components);
    for (Component* component : components) {
        if (component->IsShown()) (component->*hook)();
    }
}

void Scenes::DestroyAfter(Node& node, float seconds) {
    Current().m_TimedDestroys.push_back({node, Time::Now() + seconds});
}

void Scenes::EndFrame() {
    std::vector<Handle<Node>> due;
    std::erase_if(m_TimedDestroys, [&due](const TimedDestroy& timed) {
        // With a deadline of 12 the entry stays while the time is below 12. An entry whose node is
        // already gone is dropped at once.
        if (timed.node && Time::Now() < timed.deadline) return false;
        due.push_back(timed.node);
        return true;
    });
    // Destroying runs hooks, which may ask for more, or destroy another node that is due.
    for (const Handle<Node>& node : due) {
        if (node) node->Destroy();
    }
    // The request is cleared before Enter, so a load asked for by the hooks of either scene
    // survives until the next frame's end.
    if (const auto position = std::exchange(m_Requested, std::nullopt)) Enter(m_Layouts[*position]);
    m_Destroyed.clear();
}

void Scenes::Enter(const SceneLayout& layout) {
    m_Scene->Destroy();
    auto scene = std::make_unique<Node>(layout.name);
    // Set before the build, so that SceneRoot already names the new top. The tree stays dormant
    // until Adopt links it under the root and wakes it as a whole.
    m_Scene = scene.get();
    layout.build(*scene);
    m_Root->Adopt(std::move(scene));
}

}  // namespace corvallen
