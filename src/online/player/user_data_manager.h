#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "online/player/save_document.h"

namespace corvallen {

/// The codes bought since the last successful save.
struct PurchaseStruct {
    std::vector<int> PurchaseList;

    CORVALLEN_RECORD(PurchaseList)
};

/// The player's data for the whole run: what the save document carries (see `PlayerProgress` for the plain values and
/// lists), the values that screens hand to each other, the settings kept on the device, and the server's clock.
///
/// A Get returns a copy, and most make and keep a fresh record for a key they do not find. A Set replaces the record
/// with the same key, or appends. Nothing here saves: see `DataStreamManager::Save`.
class UserDataManager : public Component, public PlayerProgress {
public:
    UserDataManager() { PushFlag = VibrateFlag = true; }
    /// Empties the reward queue, the lists and the mission slots, then `Initialize`.
    void OnCreate() override;

    // Profile

    std::string UserID;
    /// Empty while there is none; see `m_HasNickName`.
    std::string UserNickName;
    std::string LanguageCode = "Ko";
    Scrambled<std::string> AppVersionInfo;  // The newest version, as the server reports it.
    Scrambled<int> FirstInAppPurchaseFlag;  // 1 while the first-purchase offer stands.
    Scrambled<int> BestScore;
    Scrambled<int> InboxMessageCount;
    Scrambled<int> InboxMessageCountNew;
    /// Whether the player held that item when the battle began.
    Scrambled<bool> ItemShout, ItemSingijeon, ItemRevive, HaveItemPowerUp, HaveItemHealthUp;

    int SelectedStageIndex = 1;
    int SelectedGameType = 0;
    int ToShopIndex = 0;  // 3 asks the lobby to open the crystal store.
    int PreviousPageIndex = 0;
    bool ReturnToRanking = false;
    bool TutorialIsProcessing = false;
    bool IsGuestMode = false;

    /// Also kept on the device, so that a silenced game starts silent.
    bool SoundFlag() const;
    void SetSoundFlag(bool on);

    // Save document

    UserDataStruct GetUserDataStruct() const;
    /// Renews the mission slots from the mission table, so the balance must be loaded first.
    void SetUserDataStruct(const UserDataStruct& userDataStruct);
    /// A rich test player.
    void MakeUserData();

    // Server clock

    /// Unix seconds on the server's clock; the device's own until the server has told its time.
    int GetSyncServerTime() const;
    /// Takes "ServerTime" from an answer's extension, if it has one.
    void SetServerTime(std::string_view extension);

    // Ships

    void InitializeShipData();
    UserShipData GetUserShipData(int index);
    void SetUserShipData(const UserShipData& ship);
    UserShipData GetCurrentUserShipData();
    void SetSelectedUserShipData(UserShipData ship);

    // Escorts

    void InitializeSubShipData();
    UserSubShipData GetUserSubShipData(int index);
    void SetUserSubShipData(const UserSubShipData& subShip);
    /// 0 for an empty slot, and for one that the current character lacks.
    int GetEquipedSubShipIndex(int equippos) const;
    /// The same for the first `slotCount` slots, in slot order, leaving out the empty ones. It goes over the records
    /// rather than the slots, since a damaged balance document may allow any number of slots.
    std::vector<int> GetEquipedSubShipIndexes(int slotCount) const;
    /// Takes the escorts out of the slots that the current character lacks.
    void CheckSubShip();

    // Stages

    void InitializeStageData();
    UserStageData GetUserStageData(int index);
    void SetUserStageData(const UserStageData& stage);
    /// Also opens the next stage.
    void SetUserStageDataClear(int index);
    /// The highest stage that is open, whether cleared or not.
    int GetUserMaxClearStage() const;
    /// The best scores of all stages together.
    int GetTotalStageScore() const;

    // Characters

    /// Index 0 when none is selected.
    GameCharacter GetCurrentGameCharacter() const;
    GameCharacter GetGameCharacter(int indexNumber);
    void SetGameCharacter(const GameCharacter& character);
    /// Also resets the character's formation.
    void SetGameCharacter(int indexNumber, bool isPurchase, bool isSelect);
    /// False for a character that the player does not own.
    bool SetSelectGameCharacter(int indexNumber);
    /// 1 when done, 0 when owned already.
    int SetPurchaseGameCharacter(int indexNumber);
    const std::vector<GameCharacter>& GetGameCharacterList() const { return _characterList; }
    void ClearGameCharacterList() { _characterList.clear(); }
    void ClearAllList();

    // Battle items

    GameItem GetGameItem(int itemName);
    /// For an item never recorded the first gives 0 and the second -1.
    int GetGameItemCount(int code) const;
    int GetCountGameItem(int code) const;
    void SetGameItem(int code, int count);
    void SetGameItem(const GameItem& item);
    /// Both give 1, even when there are too few to use.
    int SetPurchaseGameItem(int code, int count);
    int SetUseGameItem(int code, int count);
    const std::vector<GameItem>& GetGameItemList() const { return _gameItemList; }
    void ClearGameGameItemList() { _gameItemList.clear(); }
    /// The choice of items for the next battle. It is not saved. A code looked up is entered, unchosen.
    bool GetGameItemEquip(int code) const { return m_ItemEquipDic[code]; }
    void ToggleGameItemEquip(int code) { m_ItemEquipDic[code] = !m_ItemEquipDic[code]; }
    /// The codes stay in the table, unchosen.
    void ResetGameItemEquip();
    void BeforeGameStart();

    // Missions. A slot is 1, 2 or 3; any other changes nothing and gives an empty record.

    GameMissionData GetGameMissionData(int missionDataGrade) const;
    void SetGameMissionData(int slot, const GameMissionData& mission);
    void SetGameMissionData(int slot, int indexNumber, int missionType, int gradeInfo, int missionCondition,
                            int cumulativeNumber, bool isAttain);
    /// These take either form of `SetGameMissionData`'s values.
    void SetGameMissionGrade1Data(const auto&... mission) { SetGameMissionData(1, mission...); }
    void SetGameMissionGrade2Data(const auto&... mission) { SetGameMissionData(2, mission...); }
    void SetGameMissionGrade3Data(const auto&... mission) { SetGameMissionData(3, mission...); }
    GameMissionData UpdateGameMissionDataStateAttain(int missionDataGrade, bool isAttain);
    /// Takes the new total.
    GameMissionData UpdateGameMissionDataStateCumulativeNumber(int missionDataGrade, int cumulativeNumber);

    // Achievements

    AchievementData GetAchievementData(int _index) const;
    void UpdateAchievementData(int _type, int _value);
    void CheckAchievementData(int _index, int _type, int _value);

    // Currencies. Sums saturate, where an int would wrap to a debt. A spend that is negative (a price from the server
    // that would pay the player) or more than the balance is refused.

    /// What the item shop shows while the player picks. Every change of a balance resets its copy.
    Scrambled<int> ShopDisplayGameCoin, ShopDisplayGameJewel;

    int GameCoin() const { return m_GameCoin; }
    void SetGameCoin(int gold);
    int GetGameGold() const { return m_GameCoin; }
    int GetCoinDisplayGold() const { return ShopDisplayGameCoin; }
    void SetGainGold(int amount);
    void SetPurchaseGold(int amount) { SetGainGold(amount); }
    bool SetSpendGold(int amount);

    int GameJewel() const { return m_GameJewel; }
    void SetGameJewel(int crystals);
    int GetGameJewel() const { return m_GameJewel; }
    int GetJewelDisplay() const { return ShopDisplayGameJewel; }
    void SetGainJewel(int amount);
    /// Also gives lucky coupons, and is logged.
    void SetPurchaseJewel(int amount);
    bool SetSpendJewel(int amount);

    void AddLuckyCoupon(int count);
    /// Takes a present code (`ITEM_CODE_`), not an item code.
    void GivePresent(int itemtype, int itemamount);

    // What the next save reports as bought

    std::vector<int> PurchaseList;
    void AddPurchaseList(int code) { PurchaseList.push_back(code); }
    void RemovePurchaseList(int code);
    PurchaseStruct GetPurchaseData() const { return {PurchaseList}; }

    // Settings on the device

    void Initialize();
    void InitializeSetNoticeNumberInfo();
    void SaveNoticeNumberInfo(std::string_view number);
    bool CompareNoticeNumberInfo(std::string_view number) const;
    void InitializeSetEventNumberInfo();
    void SaveEventNumberInfo(std::string_view number);
    bool CompareEventNumberInfo(std::string_view number) const;
    void InitializeSetLangueCode() { LanguageCode = "Ko"; }
    void SaveLangueCode(std::string_view code);
    /// Whether the battle's tutorial is done.
    bool GetTutorialState() const;
    void SetTutorlalState(bool done);
    bool GetTutorialSkipState() const;
    void SetTutorialSkipState(bool skipped);
    void SaveFriendMessageCheckTime();
    int GetFriendMessageCheckTime() const;
    void InitializeSetVibrate();
    void SaveVibrate(bool on);
    bool GetVibrateFlag() const { return VibrateFlag; }
    void Vibrate() const;

    // Notices in an answer's extension. One that lacks the member changes nothing.

    void SetMessageCount(std::string_view extension);
    void SetMessageNewCount(std::string_view extension);
    void SetChocolateRewardMessageQueue(std::string_view extension);
    /// Takes out the oldest; an empty record when there is none.
    RewardChocolateData GetChocolateRewardMessageQueue();
    int GetChocolateRewardMessageQueueCount() const { return static_cast<int>(_chocolateRewardMessageQueue.size()); }
    void ClearChocolateRewardMessageQueue() { _chocolateRewardMessageQueue.clear(); }

    /// True when this program is at least as new as that version.
    static bool CheckAppVersionInfo(std::string_view appVersion);

private:
    bool IsShipLocked(int index);
    int AvailableSlots() const;

    Scrambled<int> m_GameCoin;
    Scrambled<int> m_GameJewel;
    /// Server clock minus device clock. Wider than an int, so that a server time far from the device's cannot wrap it.
    Scrambled<std::int64_t> ServerTimeToLocalTimeGap;
    bool m_SoundFlag = true;
    /// The document loaded last named a nickname, if only an empty one, which the next save writes back as it came.
    bool m_HasNickName = false;
    mutable std::map<int, bool> m_ItemEquipDic;
    std::deque<RewardChocolateData> _chocolateRewardMessageQueue;
};

}  // namespace corvallen
