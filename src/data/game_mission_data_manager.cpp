/*
 * Looks up missions and their texts, draws missions at random and writes rows into the table.
 * Grades 1 to 6 fold in pairs onto three lists, and the mission reads and row setters here share
 * that one mapping. Texts sit in a single list of their own, joined to the missions by id alone.
 * The setters that take bare values build a row and hand it to the setter that takes a row.
 */
#include "data/game_mission_data_manager.h"

#include <algorithm>

#include "data/keyed_rows.h"
#include "engine/core/random.h"

namespace corvallen {
namespace {

using Missions = std::vector<MissionInfoData>;

// Kinds of mission that a redraw never hands out.
constexpr int kFirstReservedType = 71;
constexpr int kSecondReservedType = 72;

/// Null for a grade that has no list.
Missions MissionTables::*ListOf(int grade) {
    // A pointer to member names the list without an object, so one mapping serves both the const
    // reads and the setter.
    if (grade == 1 || grade == 2) return &MissionTables::_missionInfoDataGrade1List;
    if (grade == 3 || grade == 4) return &MissionTables::_missionInfoDataGrade2List;
    if (grade == 5 || grade == 6) return &MissionTables::_missionInfoDataGrade3List;
    return nullptr;
}

const Missions& MissionsOf(const MissionTables& tables, int grade) {
    // Static, because the caller gets a reference that must outlive this call.
    static const Missions kNone;
    const auto list = ListOf(grade);
    return list ? tables.*list : kNone;
}

MissionInfoData AnyOf(const Missions& missions) {
    // The index must stay below the size, so this relies on Range leaving out its upper bound. An
    // empty list has no valid index and is settled first.
    return missions.empty() ? MissionInfoData{} : missions[Random::Range(0, static_cast<int>(missions.size()))];
}

}  // namespace

MissionInfoData GameMissionDataManager::GetMissionInfoData(int indexNumber, int gradeInfo) const {
    // Only the list of the given grade is searched, and the row's own grade is not compared. A
    // mission of grade 3 is also found with grade 4, but with grade 1 it gives a row of defaults.
    return FindRow(MissionsOf(*this, gradeInfo), &MissionInfoData::IndexNumber, indexNumber);
}

// Draws from the whole list, reserved types included; only the overload below leaves them out.
MissionInfoData GameMissionDataManager::GetRandomMissionInfoData(int currentGradeInfo) const {
    return AnyOf(MissionsOf(*this, currentGradeInfo));
}

MissionInfoData GameMissionDataManager::GetRandomMissionInfoData(int currentGradeInfo, int grade1MissionType,
                                                                 int grade2MissionType, int grade3MissionType) const {
    const Missions& missions = MissionsOf(*this, currentGradeInfo);
    const auto allowed = [&](const MissionInfoData& mission) {
        // The type is held scrambled, so it is read once for the five comparisons.
        const int type = mission.MissionType;
        return type != grade1MissionType && type != grade2MissionType && type != grade3MissionType &&
               type != kFirstReservedType && type != kSecondReservedType;
    };
    // Drawing again until a mission fits would never end on a list where none does.
    if (std::ranges::none_of(missions, allowed)) return {};
    // An empty list never gets here, since none_of is true for it. The fewer rows fit, the more
    // draws this takes: with 2 fitting rows in 10 and even draws, about five on average.
    for (;;) {
        const MissionInfoData drawn = AnyOf(missions);
        if (allowed(drawn)) return drawn;
    }
}

RowText GameMissionDataManager::GetMissionName(int indexNumber, std::string_view languageCode) const {
    // An unknown id gives a row of defaults, whose columns are all absent, so a missing row needs
    // no check of its own.
    return FindRow(_missionMessageDataList, &MissionMessageData::IndexNumber, indexNumber)
        .MissionName.Column(languageCode);
}

RowText GameMissionDataManager::GetMissionMessage(int indexNumber, std::string_view languageCode) const {
    return FindRow(_missionMessageDataList, &MissionMessageData::IndexNumber, indexNumber)
        .MissionMessage.Column(languageCode);
}

void GameMissionDataManager::SetMissionInfoData(const MissionInfoData& row) {
    // A row with a grade outside 1 to 6 is dropped without notice. Changing a mission from grade 1
    // to 2 replaces it in place, while changing it from 2 to 3 adds it to the second list and
    // leaves the old row in the first.
    if (const auto list = ListOf(row.GradeInfo)) UpsertRow(this->*list, row, &MissionInfoData::IndexNumber);
}

void GameMissionDataManager::SetMissionInfoData(int indexNumber, int missionType, int gradeInfo, int missionCondition,
                                                int compensationType, int compensationNumber) {
    // RowOf fills the members by position, so this order must match the declaration of
    // MissionInfoData. All six are ints, and a swap would still compile.
    SetMissionInfoData(RowOf<MissionInfoData>(indexNumber, missionType, gradeInfo, missionCondition, compensationType,
                                              compensationNumber));
}

void GameMissionDataManager::SetMissionMessageData(const MissionMessageData& row) {
    UpsertRow(_missionMessageDataList, row, &MissionMessageData::IndexNumber);
}

void GameMissionDataManager::SetMissionMessageData(int indexNumber, const RowText& missionNameEn,
                                                   const RowText& missionMessageEn, const RowText& missionNameKo,
                                                   const RowText& missionMessageKo, const RowText& missionNameHant,
                                                   const RowText& missionMessageHant, const RowText& missionNameHans,
                                                   const RowText& missionMessageHans, const RowText& missionNameJa,
                                                   const RowText& missionMessageJa, const RowText& missionNameFr,
                                                   const RowText& missionMessageFr) {
    const auto [name, message] = NameAndMessageOf(
        {missionNameEn, missionMessageEn, missionNameKo, missionMessageKo, missionNameHant, missionMessageHant,
         missionNameHans, missionMessageHans, missionNameJa, missionMessageJa, missionNameFr, missionMessageFr});
    // RowOf wraps the id in Scrambled and passes the two texts through as they are.
    SetMissionMessageData(RowOf<MissionMessageData>(indexNumber, name, message));
}

}  // namespace corvallen
