#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

/// Calls the repeated hooks of the shown components, in the order in which they were shown. Components may come and
/// go during a round: one that leaves is skipped, one that joins waits for the next round.
class HookLists {
public:
    void Join(Component& component);
    void Leave(Component& component);

    /// Gives every newly shown component its first-frame hook, then runs the round.
    void Run(Hook hook);
    void RunFirstFrames();

private:
    void CloseGaps(int hook);

    std::array<std::vector<Component*>, kHookCount> m_Lists;
    std::vector<Handle<Component>> m_Newcomers;
};

}  // namespace corvallen
