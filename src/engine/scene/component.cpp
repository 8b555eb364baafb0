/*
 * Carries a component through creation, showing and hiding, and runs its routines. MatchActivity
 * compares the enabled flag and the node's activity with what was last shown, then updates the
 * scene's hook lists and calls the matching hooks.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"

namespace corvallen {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame across the wait.
Routine Delayed(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    if (m_Created) MatchActivity();
}

void Component::SetResting(Hook hook, bool resting) {
    const HookSet bit = HookBit(hook);
    if (((m_RestingHooks & bit) != 0) == resting) return;
    m_RestingHooks ^= bit;
    // While hidden it has no list entry to change; Join reads the stored bits when it is shown.
    if (m_Shown) Scenes::Current().Hooks().SetResting(*this, hook, resting);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (!IsActiveInHierarchy()) {
        Log::Debug("no routine starts on the hidden node {}", m_Node->Path());
        return {};
    }
    std::erase_if(m_Routines, [](const auto& task) { return !task->IsRunning(); });
    const auto task = std::make_shared<RoutineTask>(std::move(routine), std::move(name));
    m_Routines.push_back(task);
    Scenes::Current().Routines().Add(task);
    // Listed and scheduled first, so that the routine can already be found and stopped by name
    // during its first stretch.
    task->Resume();
    return RoutineHandle(task);
}

void Component::StopRoutines(std::string_view name) {
    // On a copy: ending a routine destroys its locals, and their destructors may start another.
    for (const auto& task : std::vector(m_Routines)) {
        if (task->Name() == name) task->Stop();
    }
}

void Component::StopAllRoutines() {
    // The list is emptied first, so a routine started by a dying local goes into a fresh one and
    // keeps running.
    for (const auto& task : std::exchange(m_Routines, {})) task->Stop();
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(Delayed(seconds, std::move(action)));
}

// Any hook may change the activity again, so each step looks at the present state.
void Component::MatchActivity() {
    if (IsActiveInHierarchy() && !m_Created) {
        // Set before the hook, so that a nested call from OnCreate does not create it twice.
        m_Created = true;
        OnCreate();
    }
    const bool shown = m_Enabled && IsActiveInHierarchy();
    if (shown == m_Shown) return;
    m_Shown = shown;
    if (m_IsVisual) m_Node->MarkShown(m_Place, shown);
    if (shown) {
        // Joins before OnShow, because that hook may hide the component again, and Leave needs its
        // slots.
        Scenes::Current().Hooks().Join(*this);
        OnShow();
    } else {
        Scenes::Current().Hooks().Leave(*this);
        OnHide();
    }
}

}  // namespace corvallen
