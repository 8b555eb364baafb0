/*
 * Turns battle events and the figures of a run into progress on three missions. Each public call
 * names mission types, and the open missions of a type are either tested against a single figure
 * or advanced by an amount. Load must come first, since all later work reads and changes the
 * copies it takes.
 */
#include "battle/mission_progress.h"

#include "foundation/managers.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

// Mission types.
constexpr int kDistanceInOneRun = 11;
constexpr int kDistanceInAll = 12;
constexpr int kCoinsInOneRun = 21;
constexpr int kCoinsInAll = 22;
constexpr int kKillsInOneRun = 31;
constexpr int kKillsInAll = 32;
constexpr int kBossKills = 42;
constexpr int kItemUses = 51;
constexpr int kBattles = 62;

/// The numbers of the missions that count item uses, kind 1 first.
constexpr std::array kUseMissions{501, 511, 521, 531, 541, 551};

// Kind 2 matches mission 511 alone. Kinds 0 and 7 fail the range check before the array is read.
constexpr bool CountsUse(int missionNumber, int useItemType) {
    return useItemType >= 1 && useItemType <= std::ssize(kUseMissions) &&
           missionNumber == kUseMissions[useItemType - 1];
}

// Reaching the condition exactly is enough. The flag on the copy makes later calls pass the
// mission over.
void AttainAt(int slot, GameMissionData& mission, int value) {
    if (value < mission.MissionCondition) return;
    mission.IsAttain = true;
    Managers::UserData()->UpdateGameMissionDataStateAttain(slot, true);
}

void Advance(int slot, GameMissionData& mission, int amount) {
    mission.CumulativeNumber += amount;
    // Tested after the addition, so the new amount counts: 95 plus 10 attains a condition of 100,
    // and the total stays 105.
    AttainAt(slot, mission, mission.CumulativeNumber);
    Managers::UserData()->UpdateGameMissionDataStateCumulativeNumber(slot, mission.CumulativeNumber);
}

}  // namespace

void MissionProgress::Load() {
    int slot = 0;
    for (GameMissionData* mission : Grades()) *mission = Managers::UserData()->GetGameMissionData(++slot);
}

void MissionProgress::ForOpenMissions(int type, auto visit) {
    int slot = 0;
    for (GameMissionData* mission : Grades()) {
        // Counts skipped missions too, which keeps the slot tied to the grade, from 1 to 3 as in
        // Load.
        ++slot;
        if (mission->MissionType == type && !mission->IsAttain) visit(slot, *mission);
    }
}

void MissionProgress::Reach(int type, int value) {
    ForOpenMissions(type, [=](int slot, GameMissionData& mission) { AttainAt(slot, mission, value); });
}

void MissionProgress::Add(int type, int amount) {
    ForOpenMissions(type, [=](int slot, GameMissionData& mission) { Advance(slot, mission, amount); });
}

void MissionProgress::CalculateMissionDataWithPlayTime() {
    Add(kBattles, 1);
}

void MissionProgress::CalculateMissionDataWithUseItem(int useItemType) {
    ForOpenMissions(kItemUses, [=](int slot, GameMissionData& mission) {
        // A use of another kind adds 0, so the total stays the same but is still written.
        Advance(slot, mission, CountsUse(mission.IndexNumber, useItemType) ? 1 : 0);
    });
}

void MissionProgress::CalculateMissionDataWithKillBoss() {
    Add(kBossKills, 1);
}

// Call it once per run: a second call would add the same distance to the running total again.
void MissionProgress::CalculateMissionDataWithGameDataWithDistance(int distance) {
    Reach(kDistanceInOneRun, distance);
    Add(kDistanceInAll, distance);
}

void MissionProgress::CalculateMissionDataWithGameDataWithCoin(int coins) {
    Reach(kCoinsInOneRun, coins);
    Add(kCoinsInAll, coins);
}

void MissionProgress::CalculateMissionDataWithGameDataWithKillEnemy(int kills) {
    Reach(kKillsInOneRun, kills);
    Add(kKillsInAll, kills);
}

}  // namespace corvallen
