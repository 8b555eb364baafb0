#pragma once

#include <string>

#include "engine/json/record.h"
#include "foundation/scrambled.h"

// The records of a player's progress. Lookups hand out copies: a change counts once it is written back.
namespace corvallen {

struct UserShipData {
    Scrambled<int> IndexNumber;
    Scrambled<bool> IsPurchase;
    Scrambled<bool> IsSelect;
    Scrambled<int> Level;
    Scrambled<bool> IsLocked;  // Follows from the other ships; renewed at every lookup.

    CORVALLEN_RECORD(IndexNumber, IsPurchase, IsSelect, Level, IsLocked)
};

struct UserSubShipData {
    Scrambled<int> IndexNumber;
    Scrambled<bool> IsPurchase;
    Scrambled<int> IsSelect;  // The formation slot it sails in, from 1; 0 for none.
    Scrambled<int> Level;

    CORVALLEN_RECORD(IndexNumber, IsPurchase, IsSelect, Level)
};

struct UserStageData {
    Scrambled<int> IndexNumber;
    Scrambled<bool> IsClear;
    Scrambled<bool> IsOpen;
    Scrambled<int> MaxScore;

    CORVALLEN_RECORD(IndexNumber, IsClear, IsOpen, MaxScore)
};

struct GameCharacter {
    Scrambled<int> IndexNumber;
    Scrambled<bool> IsPurchase;
    Scrambled<bool> IsSelect;
    Scrambled<int> SelectedTactic{1};

    CORVALLEN_RECORD(IndexNumber, IsPurchase, IsSelect, SelectedTactic)
};

struct GameItem {
    Scrambled<int> ItemType;
    Scrambled<int> ItemCount;

    CORVALLEN_RECORD(ItemType, ItemCount)
};

/// One of the three mission slots. The first four values are copied from the mission table; index 0 is no mission.
struct GameMissionData {
    Scrambled<int> IndexNumber;
    Scrambled<int> MissionType;
    Scrambled<int> GradeInfo;
    Scrambled<int> MissionCondition;
    Scrambled<int> CumulativeNumber;
    Scrambled<bool> IsAttain;

    CORVALLEN_RECORD(IndexNumber, MissionType, GradeInfo, MissionCondition, CumulativeNumber, IsAttain)
};

struct AchievementData {
    Scrambled<int> IndexNumber;
    Scrambled<int> AchieveType;
    Scrambled<int> CurValue;
    Scrambled<bool> IsClear;

    CORVALLEN_RECORD(IndexNumber, AchieveType, CurValue, IsClear)
};

/// The notice of a reward that came with the login.
struct RewardChocolateData {
    int ChocolateNum = 0;
    std::string RewardMessage;
};

// The submarine run's records. The save document has no place for them yet.

struct GameSubmarine {
    Scrambled<int> IndexNumber;
    Scrambled<bool> IsPurchase;
    Scrambled<bool> IsSelect;
    Scrambled<int> BulletLevel;
    Scrambled<int> EnergyLevel{1};

    int Level() const { return BulletLevel > 20 ? 3 : BulletLevel > 10 ? 2 : 1; }
};

struct GamePet {
    Scrambled<int> IndexNumber;
    Scrambled<int> IsSelect;
    Scrambled<int> Level{1};
};

struct GameSubweapon {
    Scrambled<int> IndexNumber;
    Scrambled<bool> IsPurchase;
    Scrambled<bool> IsSelect;
};

struct GameSubweaponSlot {
    Scrambled<int> SlotNumber;
    Scrambled<int> SubweaponIndexNumber;
    Scrambled<bool> IsPurchase;
};

// Records as a player first has them.
UserShipData NewShip(int index);
UserShipData StartingShip();
UserSubShipData NewSubShip(int index, bool owned = false);
UserStageData NewStage(int index, bool open = false);
GameCharacter NewCharacter(int index, bool owned = false, bool selected = false);
std::vector<UserSubShipData> StartingSubShips();

}  // namespace corvallen
