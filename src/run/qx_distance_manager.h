#pragma once

#include "foundation/scrambled.h"
#include "run/state_routines.h"

namespace corvallen {

enum class DistanceManagerState { Idle, GamePlay };

/// Counts how far the submarine has come, and reports each time the whole distance has grown: at most once a frame, so
/// a listener may see numbers skipped. Counting begins two frames after a start.
class QXDistanceManager : public StateRoutines<DistanceManagerState> {
public:
    using DistanceManagerDelegate = Slot<QXDistanceManager&, int, DistanceManagerState>;

    /// The weight that a run starts with.
    float speedWeight = 1;
    // The state, `_distanceManagerState`, is the field of the state routines.

    Scrambled<float> SpeedWeight;
    Scrambled<float> GameSpeed;
    Scrambled<int> CurrentDistance;
    Scrambled<float> CurrentDistanceFull;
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
