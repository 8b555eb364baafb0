/*
 * Moves the player's data between its live form and the save document, and sets up an empty or a
 * test player. Loading copies the shared progress in one go, passes values with side effects
 * through their setters, and then refreshes the mission slots from the mission table. Server time
 * is kept as an offset, so it runs on with the device's clock between answers.
 */
#include "online/player/user_data_manager.h"

#include "data/game_mission_data_manager.h"
#include "engine/device/device.h"
#include "foundation/managers.h"
#include "online/player/saturating.h"

namespace corvallen {
namespace {

constexpr int kMissionSlots = 3;
constexpr int kHighestGrade = 6;

MissionInfoData DefaultMission(int slot) {
    const GameMissionDataManager& table = *Managers::GameMissionData();
    if (slot == 1) return table.GetMissionInfoData(701, 1);
    if (slot == 2) return table.GetMissionInfoData(702, 3);
    return table.GetRandomMissionInfoData(5);
}

/// The saved progress under the table's present terms, or the slot's default mission if none was saved.
GameMissionData Renewed(GameMissionData mission, int slot) {
    // Index 0 or a grade outside 1 to 6 marks the slot as unsaved, so a stored grade of 7 is never
    // looked up.
    const bool saved = mission.IndexNumber != 0 && mission.GradeInfo >= 1 && mission.GradeInfo <= kHighestGrade;
    const MissionInfoData row =
        saved ? Managers::GameMissionData()->GetMissionInfoData(mission.IndexNumber, mission.GradeInfo)
              : DefaultMission(slot);
    // A saved mission keeps the fields not set below; an unsaved one must not carry stray values
    // into its default.
    if (!saved) mission = {};
    mission.IndexNumber = row.IndexNumber;
    mission.MissionType = row.MissionType;
    mission.GradeInfo = row.GradeInfo;
    mission.MissionCondition = row.MissionCondition;
    return mission;
}

}  // namespace

void UserDataManager::OnCreate() {
    _chocolateRewardMessageQueue.clear();
    ClearAllList();
    for (int slot = 1; slot <= kMissionSlots; ++slot) SetGameMissionData(slot, GameMissionData{});
    Initialize();
}

UserDataStruct UserDataManager::GetUserDataStruct() const {
    UserDataStruct document;
    static_cast<PlayerProgress&>(document) = *this;
    document.SoundFlag = SoundFlag();
    // The name is left out only if the loaded document had none and the present one is empty.
    if (m_HasNickName || !UserNickName.empty()) document.UserNickName = UserNickName;
    document.GameCoin = m_GameCoin;
    document.GameJewel = m_GameJewel;
    return document;
}

void UserDataManager::SetUserDataStruct(const UserDataStruct& userDataStruct) {
    static_cast<PlayerProgress&>(*this) = userDataStruct;
    // The setters also store the sound setting on the device and reset the shop's copies of both
    // balances.
    SetSoundFlag(userDataStruct.SoundFlag);
    UserNickName = userDataStruct.UserNickName.value_or("");
    m_HasNickName = userDataStruct.UserNickName.has_value();
    SetGameCoin(userDataStruct.GameCoin);
    SetGameJewel(userDataStruct.GameJewel);
    // Must follow the copy of the base above, since each slot is renewed from the progress just
    // loaded.
    for (int slot = 1; slot <= kMissionSlots; ++slot) SetGameMissionData(slot, Renewed(GetGameMissionData(slot), slot));
}

void UserDataManager::MakeUserData() {
    constexpr int kLastItem = 7;
    constexpr int kLastOpenStage = 14;

    VersionInfo = 1;
    SetGameCharacter(1, true, true);
    SetGameCharacter(2, false, false);
    SetGameCharacter(3, false, false);
    // Character 1 must be entered as owned first, or the selection is refused.
    SetSelectGameCharacter(1);
    for (int code = 1; code <= kLastItem; ++code) SetGameItem(code, 0);
    SetGameCoin(1'000'000);
    SetGameJewel(10'000);
    InitializeShipData();
    InitializeSubShipData();
    // Changes only stages already in the list: up to 14 they open, later ones close, and none is
    // added.
    for (UserStageData& stage : m_UserStageDataList) stage.IsOpen = stage.IndexNumber <= kLastOpenStage;
}

void UserDataManager::ClearAllList() {
    _achievementDataList.clear();
    m_UserShipDataList.clear();
    m_UserSubShipDataList.clear();
    m_UserStageDataList.clear();
    _characterList.clear();
    _gameItemList.clear();
}

int UserDataManager::GetSyncServerTime() const {
    return SaturatingAdd(Device::UnixTime(), ServerTimeToLocalTimeGap);
}

void UserDataManager::SetServerTime(std::string_view extension) {
    if (const auto time = Json::ParseOrNull(extension)["ServerTime"].ToInt()) {
        ServerTimeToLocalTimeGap = *time - Device::UnixTime();
    }
}

}  // namespace corvallen
