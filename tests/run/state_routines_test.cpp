#include "run/state_routines.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/engine_test.h"

namespace corvallen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class ProbeState { Idle, Move, Dead, Gone };
constexpr std::array kProbeStateNames{"Idle", "Move", "Dead", "Gone"};
constexpr std::string_view StateName(ProbeState state) {
    return NameIn<ProbeState::Gone>(kProbeStateNames, state);
}

/// Writes down every step of its states, with the frame. Dead moves on to Gone at once, as a killed enemy does.
class Probe : public StateRoutines<ProbeState> {
public:
    Probe() : StateRoutines(_probeState) {}

    using StateRoutines::SetState;
    using StateRoutines::StartState;

    ProbeState _probeState = ProbeState::Idle;
    std::vector<std::string> m_Steps;

private:
    void Note(std::string_view step, ProbeState state) {
        m_Steps.push_back(fmt::format("{} {} {}", Time::FrameCount(), step, StateName(state)));
    }
    void EnterState(ProbeState state) override {
        Note("enter", state);
        if (state == ProbeState::Dead) StartState(ProbeState::Gone);
    }
    void UpdateState(ProbeState state) override { Note("update", state); }
    void ExitState(ProbeState state) override { Note("exit", state); }
};

class StateRoutinesTest : public EngineTest {
protected:
    Probe& m_Probe = Spawn<Probe>();

    /// The steps since the last call.
    std::vector<std::string> Steps() { return std::exchange(m_Probe.m_Steps, {}); }
};

TEST_F(StateRoutinesTest, AChangeExitsAndEntersTheNextStateInTheFrameItIsSeen) {
    const auto start = Time::FrameCount();
    auto at = [start](int frame, std::string_view step) { return fmt::format("{} {}", start + frame, step); };
    m_Probe.StartState(ProbeState::Idle);
    RunFrames();
    m_Probe.SetState(ProbeState::Move);
    RunFrames(2);
    EXPECT_THAT(Steps(), ElementsAre(at(0, "enter Idle"), at(1, "update Idle"), at(2, "exit Idle"), at(2, "enter Move"),
                                     at(3, "update Move")));

    // A state overwritten within a frame is never entered.
    m_Probe.SetState(ProbeState::Idle);
    m_Probe.SetState(ProbeState::Move);
    RunFrames();
    EXPECT_THAT(Steps(), ElementsAre(at(4, "update Move")));
}

TEST_F(StateRoutinesTest, StoppingTheRoutineByItsStateNameStopsTheState) {
    m_Probe.StartState(ProbeState::Move);
    RunFrames();
    Steps();

    // Another state's name stops nothing.
    m_Probe.StopRoutines("Idle");
    RunFrames();
    EXPECT_EQ(Steps().size(), 1);

    m_Probe.StopRoutines("Move");
    m_Probe.SetState(ProbeState::Gone);
    RunFrames(3);
    EXPECT_THAT(Steps(), IsEmpty());
    m_Probe.StartState(ProbeState::Idle);
    EXPECT_THAT(Steps(), ElementsAre(fmt::format("{} enter Idle", Time::FrameCount())));
}

// Started from an entry, the next state replaces the entered one: a routine left running beside it would do each
// frame's work twice.
TEST_F(StateRoutinesTest, AStateStartedByAnEntryIsTheOnlyOneThatRuns) {
    m_Probe.StartState(ProbeState::Idle);
    m_Probe.SetState(ProbeState::Dead);
    RunFrames(3);
    const auto frame = Time::FrameCount();
    auto at = [frame](int ago, std::string_view step) { return fmt::format("{} {}", frame - ago, step); };
    EXPECT_THAT(Steps(), ElementsAre(at(3, "enter Idle"), at(2, "exit Idle"), at(2, "enter Dead"), at(2, "enter Gone"),
                                     at(1, "update Gone"), at(0, "update Gone")));
    EXPECT_EQ(m_Probe.GetState(), ProbeState::Gone);
}

}  // namespace
}  // namespace corvallen
