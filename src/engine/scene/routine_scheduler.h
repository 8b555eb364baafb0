#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace corvallen {

/// One started routine: the stack of coroutines that await each other, and what the innermost waits for.
class RoutineTask {
public:
    enum class Wait { Frame, FixedStep, Time, UnscaledTime, Pending };

    RoutineTask(Routine routine, std::string name);

    const std::string& Name() const { return m_Name; }
    bool IsRunning() const { return !m_Stopped; }
    bool IsDue(bool inFixedStep) const;
    void Resume();
    void Stop();

    void WaitFor(Wait wait, double deadline = 0, const Pending* pending = nullptr);
    void Enter(Routine& inner);

private:
    void Release();

    Routine m_Routine;
    std::string m_Name;
    std::vector<Routine::Coroutine> m_Stack;
    Wait m_Wait = Wait::Frame;
    std::uint64_t m_WaitingSince = 0;
    double m_Deadline = 0;
    const Pending* m_Pending = nullptr;
    bool m_Executing = false;
    bool m_Waiting = false;
    bool m_Stopped = false;
};

/// Resumes the running routines in the order in which they were started.
class RoutineScheduler {
public:
    void Add(std::shared_ptr<RoutineTask> task) { m_Tasks.push_back(std::move(task)); }
    void ResumeDue(bool inFixedStep);

private:
    std::vector<std::shared_ptr<RoutineTask>> m_Tasks;
};

}  // namespace corvallen
