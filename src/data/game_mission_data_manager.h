#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/balance_document.h"
#include "engine/scene/component.h"

namespace corvallen {

/// The mission table of the last installed balance document. A grade from 1 to 6 selects one of its three lists. Any
/// other grade, an unknown id or a draw with nothing to draw gives a row of defaults or no text.
class GameMissionDataManager : public Component, public MissionTables {
public:
    /// The rows of the table.
    using MissionInfoData = ::corvallen::MissionInfoData;
    using MissionMessageData = ::corvallen::MissionMessageData;

    /// Does nothing.
    void Initialize() {}
    MissionInfoData GetMissionInfoData(int indexNumber, int gradeInfo) const;
    MissionInfoData GetRandomMissionInfoData(int currentGradeInfo) const;
    /// A mission that counts something other than the three given types do.
    MissionInfoData GetRandomMissionInfoData(int currentGradeInfo, int grade1MissionType, int grade2MissionType,
                                             int grade3MissionType) const;
    /// A row's language column as stored: absent where the row or the column is missing, and for a code other than
    /// the six.
    RowText GetMissionName(int indexNumber, std::string_view languageCode) const;
    RowText GetMissionMessage(int indexNumber, std::string_view languageCode) const;

    /// Replaces the mission with that id in the list of the row's own grade, or appends it.
    void SetMissionInfoData(const MissionInfoData& row);
    void SetMissionInfoData(int indexNumber, int missionType, int gradeInfo, int missionCondition, int compensationType,
                            int compensationNumber);
    void SetMissionMessageData(const MissionMessageData& row);
    /// The texts: a name and a message for each language, En, Ko, Hant, Hans, Ja and Fr.
    void SetMissionMessageData(int indexNumber, const RowText& missionNameEn, const RowText& missionMessageEn,
                               const RowText& missionNameKo, const RowText& missionMessageKo,
                               const RowText& missionNameHant, const RowText& missionMessageHant,
                               const RowText& missionNameHans, const RowText& missionMessageHans,
                               const RowText& missionNameJa, const RowText& missionMessageJa,
                               const RowText& missionNameFr, const RowText& missionMessageFr);
    /// Adds the built-in missions, as a start for a new balance document.
    void MakeGameMissionData();

    const auto& GetMissionInfoDataGrade1List() const { return _missionInfoDataGrade1List; }
    const auto& GetMissionInfoDataGrade2List() const { return _missionInfoDataGrade2List; }
    const auto& GetMissionInfoDataGrade3List() const { return _missionInfoDataGrade3List; }
    const auto& GetMissionMessageDataList() const { return _missionMessageDataList; }
    void SetMissionInfoDataGrade1List(std::vector<MissionInfoData> rows) {
        _missionInfoDataGrade1List = std::move(rows);
    }
    void SetMissionInfoDataGrade2List(std::vector<MissionInfoData> rows) {
        _missionInfoDataGrade2List = std::move(rows);
    }
    void SetMissionInfoDataGrade3List(std::vector<MissionInfoData> rows) {
        _missionInfoDataGrade3List = std::move(rows);
    }
    void SetMissionMessageDataList(std::vector<MissionMessageData> rows) { _missionMessageDataList = std::move(rows); }
};

}  // namespace corvallen
