/*
 * Runs coroutines in steps. Awaiting a plain wait records on the task what it waits for and
 * suspends, while awaiting another routine pushes it on the task's stack. The scheduler asks each
 * task whether it is due and resumes the innermost coroutine, and a finished one gives way to the
 * one that awaited it within the same call.
 */
#include "engine/scene/routine_scheduler.h"
#include "engine/time/time.h"

namespace corvallen {

using Wait = RoutineTask::Wait;

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    m_Task->WaitFor(Wait::Frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFixedStep) {
    m_Task->WaitFor(Wait::FixedStep);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    m_Task->WaitFor(Wait::Time, Time::Now() + seconds.value);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(UnscaledSeconds seconds) {
    m_Task->WaitFor(Wait::UnscaledTime, Time::UnscaledNow() + seconds.value);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Pending& pending) {
    // Only the address is kept, so the awaited object must outlive the wait.
    m_Task->WaitFor(Wait::Pending, 0, &pending);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine& inner) {
    // No wait is recorded, so the loop in Resume goes straight on into the inner routine without
    // losing a frame.
    m_Task->Enter(inner);
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_Task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = m_Task.lock()) task->Stop();
}

RoutineTask::RoutineTask(Routine routine, std::string name) : m_Routine(std::move(routine)), m_Name(std::move(name)) {
    Enter(m_Routine);
}

void RoutineTask::Enter(Routine& inner) {
    // The awaits inside the routine report through this pointer, so it must be set before the
    // first resume.
    inner.m_Coroutine.promise().m_Task = this;
    m_Stack.push_back(inner.m_Coroutine);
}

void RoutineTask::WaitFor(Wait wait, double deadline, const Pending* pending) {
    m_Waiting = true;
    m_Wait = wait;
    m_WaitingSince = wait == Wait::FixedStep ? Time::StepCount() : Time::FrameCount();
    m_Deadline = deadline;
    m_Pending = pending;
}

bool RoutineTask::IsDue(bool inFixedStep) const {
    if (m_Stopped || inFixedStep != (m_Wait == Wait::FixedStep)) return false;
    if (inFixedStep) return Time::StepCount() > m_WaitingSince;
    // A wait begun in frame 10 is due in frame 11 at the earliest, even for zero seconds.
    if (Time::FrameCount() == m_WaitingSince) return false;
    switch (m_Wait) {
        case Wait::Time: return Time::Now() >= m_Deadline;
        case Wait::UnscaledTime: return Time::UnscaledNow() >= m_Deadline;
        case Wait::Pending: return m_Pending->IsDone();
        default: return true;
    }
}

void RoutineTask::Resume() {
    m_Executing = true;
    m_Waiting = false;
    while (!m_Waiting && !m_Stack.empty()) {
        // Copied, because resuming may push an inner routine and reallocate the stack.
        const auto innermost = m_Stack.back();
        if (innermost.done()) {
            m_Stack.pop_back();
        } else {
            innermost.resume();
        }
    }
    m_Executing = false;
    if (m_Stopped || m_Stack.empty()) Release();
}

void RoutineTask::Stop() {
    m_Stopped = true;
    // A routine that stops itself is still executing, and destroying its frame now would pull it
    // away underneath. Resume releases it afterwards.
    if (!m_Executing) Release();
}

void RoutineTask::Release() {
    // Set first, and the routine is moved out before it is destroyed, so a destructor in its frame
    // that calls Stop again finds nothing left to release.
    m_Stopped = true;
    m_Stack.clear();
    // The inner routines are locals of the outermost one and go with it.
    const Routine finished = std::move(m_Routine);
}

void RoutineScheduler::ResumeDue(bool inFixedStep) {
    // By index: a routine may start others.
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        RoutineTask& task = *m_Tasks[i];
        if (task.IsDue(inFixedStep)) task.Resume();
    }
    // Erasing waits until the loop is over, as it would shift the indexes.
    std::erase_if(m_Tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace corvallen
