#include "engine/scene/hook_lists.h"

#include "engine/core/prefetch.h"

namespace corvallen {
namespace {
constexpr std::array<void (Component::*)(), kHookCount> kMethods{&Component::OnFixedStep, &Component::OnFrame,
                                                                 &Component::OnAnimate, &Component::OnLateFrame};
}  // namespace

void HookLists::Join(Component& component) {
    if (!component.m_HadFirstFrame) m_Newcomers.emplace_back(component);
    for (int hook = 0; hook < kHookCount; ++hook) {
        if (!(component.m_Hooks & HookBit(Hook{hook}))) continue;
        component.m_HookSlots[hook] = static_cast<std::uint32_t>(m_Lists[hook].size());
        m_Lists[hook].push_back({&component, (component.m_RestingHooks & HookBit(Hook{hook})) != 0});
    }
}

void HookLists::Leave(Component& component) {
    for (int hook = 0; hook < kHookCount; ++hook) {
        if (component.m_Hooks & HookBit(Hook{hook})) m_Lists[hook][component.m_HookSlots[hook]].component = nullptr;
    }
}

void HookLists::SetResting(Component& component, Hook hook, bool resting) {
    const auto index = static_cast<int>(hook);
    if (component.m_Hooks & HookBit(hook)) m_Lists[index][component.m_HookSlots[index]].resting = resting;
}

// The gaps that leaving components left close in the same pass, and only a component that moves down is told its
// new slot: renumbering the whole list afterwards would touch every component, resting ones included.
void HookLists::Run(Hook hook) {
    RunFirstFrames();
    const auto index = static_cast<int>(hook);
    auto& list = m_Lists[index];
    std::uint32_t kept = 0;
    const auto keep = [&](std::size_t slot) {
        if (slot != kept) {
            list[kept] = list[slot];
            list[kept].component->m_HookSlots[index] = kept;
        }
        return kept++;
    };
    const std::size_t count = list.size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        // Read afresh each time: a hook may send a later component away or to rest, and the list may grow.
        if (slot + kPrefetchAhead < count && !list[slot + kPrefetchAhead].resting)
            Prefetch(list[slot + kPrefetchAhead].component);
        // Most hooks move or read their node, which lies on an allocation of its own: ask for it once the component
        // that points to it has come in.
        if (slot + kPrefetchAhead / 2 < count && !list[slot + kPrefetchAhead / 2].resting) {
            if (const Component* soon = list[slot + kPrefetchAhead / 2].component) soon->m_Node->PrefetchTransform();
        }
        if (!list[slot].component) continue;
        const std::uint32_t place = keep(slot);
        if (!list[place].resting) (list[place].component->*kMethods[index])();
    }
    // Those that joined during the round follow the ones that stayed, unless they have left again meanwhile.
    for (std::size_t slot = count; slot < list.size(); ++slot) {
        if (list[slot].component) keep(slot);
    }
    list.resize(kept);
}

void HookLists::RunFirstFrames() {
    // By index: a first-frame hook may show more components.
    for (std::size_t i = 0; i < m_Newcomers.size(); ++i) {
        Component* component = m_Newcomers[i];
        if (!component || !component->m_Shown || component->m_HadFirstFrame) continue;
        component->m_HadFirstFrame = true;
        component->OnFirstFrame();
    }
    m_Newcomers.clear();
}

}  // namespace corvallen
