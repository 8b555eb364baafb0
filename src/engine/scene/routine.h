#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <utility>

namespace corvallen {

class RoutineTask;

// The plain waits: `co_await NextFrame{};`, `co_await Seconds{0.5f};`.
struct NextFrame {};
struct NextFixedStep {};
/// Scaled time: it stands still at time scale 0.
struct Seconds {
    float value;
};
struct UnscaledSeconds {
    float value;
};

/// Something a routine can wait for, such as an HTTP transfer. It is asked once a frame, from the next frame on.
class Pending {
public:
    virtual bool IsDone() const = 0;

protected:
    ~Pending() = default;
};

/// A frame-stepped routine: a coroutine that does nothing until a component starts it or another routine awaits it.
///
/// Take arguments by value, and never make a capturing lambda a coroutine: both would dangle at the first wait.
/// Besides the plain waits only named variables can be awaited, because g++ 12 destroys some temporaries of a
/// `co_await` expression twice:
///
///     auto fade = FadeOut(0.5f);  // runs inside the awaiting routine, and ends with it
///     co_await fade;
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(NextFixedStep);
        std::suspend_always await_transform(Seconds seconds);
        std::suspend_always await_transform(UnscaledSeconds seconds);
        std::suspend_always await_transform(const Pending& pending);
        std::suspend_always await_transform(Routine& inner);
        void await_transform(const Pending&&) = delete;
        void await_transform(Routine&&) = delete;

    private:
        friend class RoutineTask;
        RoutineTask* m_Task = nullptr;
    };

    Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_Coroutine, other.m_Coroutine);
        return *this;
    }
    ~Routine() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

private:
    friend class RoutineTask;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

/// Names one started routine. Awaiting it waits until that routine has ended.
class RoutineHandle final : public Pending {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_Task(std::move(task)) {}

    bool IsRunning() const;
    bool IsDone() const override { return !IsRunning(); }
    /// Does nothing when the routine has ended. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> m_Task;
};

}  // namespace corvallen
