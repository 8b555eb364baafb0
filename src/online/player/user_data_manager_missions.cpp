/*
 * Holds the player's three graded missions and the running counts of their achievements. The
 * mission methods share one lookup from slot number to stored record, then read, replace or edit
 * that record in place. Progress on achievements comes in by mission type, fans out to the balance
 * rows of that type, and is added to one stored row per achievement, made on first use. The
 * balance data must therefore be present before progress is reported.
 */
#include "data/game_balance_data_manager.h"
#include "data/keyed_rows.h"
#include "foundation/managers.h"
#include "online/player/saturating.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

constexpr int kBossClearAchievement = 1;

// Null for a slot outside 1 to 3, so callers test the result before they use it. The `auto`
// parameter lets const and mutable callers share the lookup: a const manager yields a pointer to
// const.
auto* MissionSlot(auto& progress, int slot) {
    return slot == 1   ? &progress._gameMissionGrade1Data
           : slot == 2 ? &progress._gameMissionGrade2Data
           : slot == 3 ? &progress._gameMissionGrade3Data
                       : nullptr;
}

}  // namespace

GameMissionData UserDataManager::GetGameMissionData(int slot) const {
    const GameMissionData* mission = MissionSlot(*this, slot);
    return mission ? *mission : GameMissionData{};
}

void UserDataManager::SetGameMissionData(int slot, const GameMissionData& mission) {
    if (GameMissionData* held = MissionSlot(*this, slot)) *held = mission;
}

void UserDataManager::SetGameMissionData(int slot, int indexNumber, int missionType, int gradeInfo,
                                         int missionCondition, int cumulativeNumber, bool isAttain) {
    GameMissionData mission;
    mission.IndexNumber = indexNumber;
    mission.MissionType = missionType;
    mission.GradeInfo = gradeInfo;
    mission.MissionCondition = missionCondition;
    mission.CumulativeNumber = cumulativeNumber;
    mission.IsAttain = isAttain;
    SetGameMissionData(slot, mission);
}

// Returns a copy of what is held after the change. With slot 4, say, nothing changes and the
// answer is a default record.
GameMissionData UserDataManager::UpdateGameMissionDataStateAttain(int slot, bool isAttain) {
    if (GameMissionData* mission = MissionSlot(*this, slot)) mission->IsAttain = isAttain;
    return GetGameMissionData(slot);
}

GameMissionData UserDataManager::UpdateGameMissionDataStateCumulativeNumber(int slot, int cumulativeNumber) {
    if (GameMissionData* mission = MissionSlot(*this, slot)) mission->CumulativeNumber = cumulativeNumber;
    return GetGameMissionData(slot);
}

AchievementData UserDataManager::GetAchievementData(int index) const {
    return FindRow(_achievementDataList, &AchievementData::IndexNumber, index);
}

// One event can advance several achievements, since each balance row of this type gets the whole
// value.
void UserDataManager::UpdateAchievementData(int type, int value) {
    for (const AchievementInfoData& row : Managers::GameBalanceData()->_achievementInfoDataList) {
        if (row.MissionType == type) CheckAchievementData(row.IndexNumber, type, value);
    }
}

void UserDataManager::CheckAchievementData(int index, int type, int value) {
    AchievementData* entry = RowWith(_achievementDataList, &AchievementData::IndexNumber, index);
    if (!entry) {
        entry = &_achievementDataList.emplace_back();
        entry->IndexNumber = index;
        // `type` serves only to fill a new row; a row that exists is judged below by the type
        // stored in it.
        entry->AchieveType = type;
    }
    entry->CurValue = SaturatingAdd(entry->CurValue, value);

    const int required = Managers::GameBalanceData()->GetAchievementInfoData(index).RequireNumber;
    // Boss achievements are judged by the player's `MaxBossClear`, not by the count kept in the
    // row, although that count rises too.
    const bool reached =
        entry->AchieveType == kBossClearAchievement ? MaxBossClear >= required : entry->CurValue > required;
    // Set but not unset here, so an achievement once cleared stays cleared.
    if (reached) entry->IsClear = true;
}

}  // namespace corvallen
