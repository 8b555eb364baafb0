#pragma once

#include <array>

#include "online/player/player_records.h"

namespace corvallen {

/// Advances the player's three missions. It works on copies taken at `Load` and writes each change through to the
/// player's data at once. A mission that is attained stays as it is.
class MissionProgress {
public:
    /// Kinds of item use.
    static constexpr int kUseShout = 2;
    static constexpr int kUseRevive = 6;

    void Load();

    void CalculateMissionDataWithPlayTime();
    void CalculateMissionDataWithUseItem(int useItemType);
    void CalculateMissionDataWithKillBoss();
    /// These take the figure of one run.
    void CalculateMissionDataWithGameDataWithDistance(int distance);
    void CalculateMissionDataWithGameDataWithCoin(int coins);
    void CalculateMissionDataWithGameDataWithKillEnemy(int kills);

private:
    void ForOpenMissions(int type, auto visit);
    void Reach(int type, int value);
    void Add(int type, int amount);

    /// The grades in the order in which they are walked.
    std::array<GameMissionData*, 3> Grades() {
        return {&_gameMissionGrade1Data, &_gameMissionGrade2Data, &_gameMissionGrade3Data};
    }

    GameMissionData _gameMissionGrade1Data;
    GameMissionData _gameMissionGrade2Data;
    GameMissionData _gameMissionGrade3Data;
};

}  // namespace corvallen
