/*
 * Runs small coroutines on components and counts how often each gets past its waits. They start
 * through StartRoutine and are then resumed by the engine's frames and steps, until they end or
 * their owner is hidden, destroyed or told to stop them. The counters are locals of the tests,
 * reached by pointer, so they must outlive the routines' last run.
 */
#include "support/engine_test.h"

namespace corvallen {
namespace {

template <class Wait>
Routine Count(int* count, Wait wait) {
    for (;;) {
        ++*count;
        co_await wait;
    }
}

// The coroutine keeps its own copy of held for as long as it exists, so the use count tells when
// it is freed. The inner routine never ends, so the last line is not reached.
Routine CountInside(int* count, std::shared_ptr<int> held) {
    auto inner = Count(count, NextFrame{});
    co_await inner;
    ++*held;
}

Routine ActThenCount(std::function<void()> act, int* count) {
    co_await NextFrame{};
    act();
    auto inner = Count(count, NextFrame{});
    co_await inner;
}

Routine AwaitThenCount(RoutineHandle other, int* count) {
    co_await other;
    ++*count;
}

class Starter : public Component {
public:
    int m_Count = 0;

    void OnFirstFrame() override { StartRoutine(Count(&m_Count, NextFrame{})); }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, RunsAtOnceAndIsNotResumedInTheSameFrame) {
    auto& starter = Spawn<Starter>();
    RunFrames();
    EXPECT_EQ(starter.m_Count, 1);
    RunFrames();
    EXPECT_EQ(starter.m_Count, 2);
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextWaitAndNoFurther) {
    const std::function<void(Component&)> endings[] = {
        [](Component& owner) { owner.SetActive(false), owner.SetActive(true); },
        [](Component& owner) { owner.GetNode().Destroy(); },
        [](Component& owner) { owner.StopRoutines("Named"); },
        [](Component& owner) { owner.StopAllRoutines(); },
    };
    for (const auto& end : endings) {
        auto& owner = Spawn<Component>();
        int count = 0;
        const RoutineHandle routine = owner.StartRoutine(ActThenCount([&] { end(owner); }, &count), "Named");
        RunFrames(3);
        // The routine ends itself inside act, yet its body runs on into Count, which adds one
        // before its first wait. It is not resumed after that.
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(RoutineTest, HidingAnAncestorEndsNestedRoutinesAndFreesWhatTheyHold) {
    Node& parent = SceneRoot().AddChild("Parent");
    auto& owner = parent.AddChild("Child").Add<Component>();
    const auto held = std::make_shared<int>();
    int count = 0;
    int afterwards = 0;
    const RoutineHandle routine = owner.StartRoutine(CountInside(&count, held));
    Spawn<Component>().StartRoutine(AwaitThenCount(routine, &afterwards));
    RunFrames(2);
    EXPECT_EQ(afterwards, 0);

    parent.SetActive(false);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(owner.StartRoutine(Count(&count, NextFrame{})).IsRunning());
    parent.SetActive(true);
    RunFrames(2);
    // One at the start and one for each of the two frames. Neither the refused start nor showing
    // the parent again adds to it.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(afterwards, 1);
}

TEST_F(RoutineTest, TimeScaleZeroStopsStepsAndTimedWaitsButNotFrames) {
    auto& owner = Spawn<Component>();
    // Count adds one as it starts, so from -1 the counters show completed waits.
    int frames = -1, steps = -1, timed = -1, unscaled = -1;
    owner.StartRoutine(Count(&frames, NextFrame{}));
    owner.StartRoutine(Count(&steps, NextFixedStep{}));
    // Slightly under half a second, so that 30 frames surely complete a wait and two fit into a
    // second.
    owner.StartRoutine(Count(&timed, Seconds{0.49f}));
    owner.StartRoutine(Count(&unscaled, UnscaledSeconds{0.49f}));
    RunSeconds(1);
    EXPECT_EQ(std::tuple(frames, steps, timed, unscaled), std::tuple(60, 50, 2, 2));

    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(std::tuple(frames, steps, timed, unscaled), std::tuple(120, 50, 2, 4));

    Time::SetScale(1);
    // A frame of 30 seconds runs just five steps, a tenth of a second's worth.
    m_Engine->RunFrame(30);
    EXPECT_EQ(steps, 55) << "a stall is not caught up";
}

}  // namespace
}  // namespace corvallen
