#include "engine/scene/hook_lists.h"

namespace corvallen {
namespace {
constexpr std::array<void (Component::*)(), kHookCount> kMethods{&Component::OnFixedStep, &Component::OnFrame,
                                                                 &Component::OnAnimate, &Component::OnLateFrame};
}

void HookLists::Join(Component& component) {
    if (!component.m_HadFirstFrame) m_Newcomers.emplace_back(component);
    for (int hook = 0; hook < kHookCount; ++hook) {
        if (!(component.m_Hooks & HookBit(Hook{hook}))) continue;
        component.m_HookSlots[hook] = static_cast<std::uint32_t>(m_Lists[hook].size());
        m_Lists[hook].push_back(&component);
    }
}

void HookLists::Leave(Component& component) {
    for (int hook = 0; hook < kHookCount; ++hook) {
        if (component.m_Hooks & HookBit(Hook{hook})) m_Lists[hook][component.m_HookSlots[hook]] = nullptr;
    }
}

void HookLists::Run(Hook hook) {
    RunFirstFrames();
    const int index = static_cast<int>(hook);
    CloseGaps(index);
    const auto& list = m_Lists[index];
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]) (list[i]->*kMethods[index])();
    }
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

void HookLists::CloseGaps(int hook) {
    auto& list = m_Lists[hook];
    if (std::erase(list, nullptr) == 0) return;
    for (std::uint32_t slot = 0; slot < list.size(); ++slot) list[slot]->m_HookSlots[hook] = slot;
}

}  // namespace corvallen
