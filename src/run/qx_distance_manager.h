#pragma once

#include "foundation/scrambled.h"
#include "run/state_routines.h"

namespace corvallen {

enum class DistanceManagerState { Idle, GamePlay };
/// Each value names the routine that runs it.
inline constexpr std::array kDistanceManagerStateNames{"Idle", "GamePlay"};
constexpr std::string_view StateName(DistanceManagerState state) {
    return NameIn<DistanceManagerState::GamePlay>(kDistanceManagerStateNames, state);
}

/// Counts how far the submarine has come, and reports each time the whole distance has grown: at most once a frame, so
/// a listener may see numbers skipped. Counting begins two frames after a start.
class QXDistanceManager : public StateRoutines<DistanceManagerState> {
public:
    using DistanceManagerDelegate = Slot<QXDistanceManager&, int, DistanceManagerState>;

    QXDistanceManager() : StateRoutines(_distanceManagerState) {}

    /// The weight that a run starts with.
    float speedWeight = 1;

    Scrambled<float> SpeedWeight;
    Scrambled<float> GameSpeed;
    Scrambled<int> CurrentDistance;
    Scrambled<float> CurrentDistanceFull;
    DistanceManagerState _distanceManagerState = DistanceManagerState::Idle;
    DistanceManagerDelegate DistanceManagerEvnet;

    /// These two clear the distance, and wait for a start. A second initialisation replaces the running state
    /// routine rather than adding one beside it, which would count every frame twice.
    void InitializationDistanceManager(float gameSpeed);
    void RestartDistanceManager(float gameSpeed) {
        StopAllRoutines();
        InitializationDistanceManager(gameSpeed);
    }
    void StartDistanceManager() { SetState(DistanceManagerState::GamePlay); }
    void ResumeDistanceManager() { StartDistanceManager(); }
    void StopDistanceManager() { SetState(DistanceManagerState::Idle); }
    void PauseDistanceManager() { StopDistanceManager(); }
    void GameOverDistanceManager() { StopDistanceManager(); }
    void ChangeSpeedDistanceManager(float gameSpeed) { GameSpeed = gameSpeed; }

private:
    void UpdateState(DistanceManagerState state) override;
};

}  // namespace corvallen
