/*
 * Adds up weighted speed over time during GamePlay and reports growth of the whole distance.
 */
#include "run/qx_distance_manager.h"

#include <cmath>

namespace corvallen {

void QXDistanceManager::InitializationDistanceManager(float gameSpeed) {
    SpeedWeight = speedWeight;
    CurrentDistance = 0;
    CurrentDistanceFull = 0;
    GameSpeed = gameSpeed;
    StartState(DistanceManagerState::Idle);
}

void QXDistanceManager::UpdateState(DistanceManagerState state) {
    if (state != DistanceManagerState::GamePlay || GameSpeed <= 0) return;
    CurrentDistanceFull += SpeedWeight * (Time::Delta() * GameSpeed);
    const int whole = Truncate(std::floor(CurrentDistanceFull.Get()));
    // A step from 7.9 to 9.2 reports 9 once; one from 7.2 to 7.9 reports nothing.
    if (whole <= CurrentDistance) return;
    CurrentDistance = whole;
    DistanceManagerEvnet(*this, whole, state);
}

}  // namespace corvallen
