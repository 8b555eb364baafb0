#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

/// Calls the repeated hooks of the shown components, in the order in which they were shown. Components may come and
/// go during a round: one that leaves is skipped, one that joins waits for the next round. One that rests from a hook
/// keeps its place but is passed by without being touched, so that a crowd of idle components costs only its list.
class HookLists {
public:
    void Join(Component& component);
    void Leave(Component& component);
    void SetResting(Component& component, Hook hook, bool resting);

    /// Gives every newly shown component its first-frame hook, then runs the round.
    void Run(Hook hook);
    void RunFirstFrames();

private:
    struct Entry {
        /// Null once it has left; the gap closes in the next round.
        Component* component;
        bool resting;
    };

    std::array<std::vector<Entry>, kHookCount> m_Lists;
    std::vector<Handle<Component>> m_Newcomers;
};

}  // namespace corvallen
