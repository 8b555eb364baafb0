#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/balance_document.h"
#include "engine/scene/component.h"

namespace corvallen {

/// The balance store: the settings and tables of the last installed balance document, empty until the login.
///
/// Settings and whole tables are public members. A Get returns a copy of the first row with that key; a miss is a row
/// of defaults, which a caller tells by its key being 0, or an empty text. Lookups are linear and decipher each key,
/// so whoever needs a row at every step keeps a copy. A Set replaces the first row with the same key, or appends.
class GameBalanceDataManager : public Component, public BalanceSettings, public BalanceTables {
public:
    /// The document that fills this store.
    using GameBalanceDataStruct = ::corvallen::GameBalanceDataStruct;
    /// The rows of the item and message tables, and of the submarine run's tables.
    using GameItemBalance = ::corvallen::GameItemBalance;
    using GameItemMessageData = ::corvallen::GameItemMessageData;
    using AchievementInfoData = ::corvallen::AchievementInfoData;
    using AchievementInfoMessageData = ::corvallen::AchievementInfoMessageData;
    using GameEndMessageData = ::corvallen::GameEndMessageData;
    using GameTipInfoMessageData = ::corvallen::GameTipInfoMessageData;
    using SaleSubmarineInfo = ::corvallen::SaleSubmarineInfo;
    using GameSubmarineInfoBalance = ::corvallen::GameSubmarineInfoBalance;
    using GameSubmarineInfoMessageData = ::corvallen::GameSubmarineInfoMessageData;
    using GameSubmarineBulletInfoBalance = ::corvallen::GameSubmarineBulletInfoBalance;
    using GameSubmarineEnergyInfoBalance = ::corvallen::GameSubmarineEnergyInfoBalance;
    using GamePetBalance = ::corvallen::GamePetBalance;
    using GamePetDescription = ::corvallen::GamePetDescription;
    using GameSubweaponBalance = ::corvallen::GameSubweaponBalance;
    using GameSubweaponAttackBalance = ::corvallen::GameSubweaponAttackBalance;
    using GameSubweaponSlotBalance = ::corvallen::GameSubweaponSlotBalance;
    using GameSubweaponPurchaseBalance = ::corvallen::GameSubweaponPurchaseBalance;
    /// The other rows held here: character sales, store shelves, lucky presents, and the run's enemies and stages.
    using SaleCharacterInfo = ::corvallen::SaleCharacterInfo;
    using PaymentBuyInfoBalance = ::corvallen::PaymentBuyInfoBalance;
    using LuckyPresent = ::corvallen::LuckyPresent;
    using LuckyPresentGradeProbability = ::corvallen::LuckyPresentGradeProbability;
    using BossEnemyBalance = ::corvallen::BossEnemyBalance;
    using MidBossEnemyBalance = ::corvallen::MidBossEnemyBalance;
    using EnemyObjectBalance = ::corvallen::EnemyObjectBalance;
    using GameStage = ::corvallen::GameStage;
    using GameStageSections = ::corvallen::GameStageSections;
    using EnemyPatternMap = ::corvallen::EnemyPatternMap;
    using EnemySetGroup = ::corvallen::EnemySetGroup;
    using EnemyGroup = ::corvallen::EnemyGroup;

    /// The submarine run's two prices. A document's own rows are not taken over, so these read their defaults.
    GameSubweaponSlotBalance _gameSubweaponSlotBalance;
    GameSubweaponPurchaseBalance _gameSubweaponPurchaseBalance;

    /// Replaces everything here and in the mission table, and hands the document's texts to the text table.
    void SetGameBalanceDataStruct(GameBalanceDataStruct document);
    GameBalanceDataStruct GetGameBalanceDataStruct() const;
    /// Starts empty: every table without rows, the single rows of defaults; the settings read their defaults.
    void OnCreate() override;
    /// Does nothing.
    void Initialize() {}
    /// Derives the text ids of formations and battle items from their keys.
    void MakeGameBalanceData();
    /// Empties every table but the two of sale offers. The settings and the boss row stay.
    void ClearAllList();

    // Stages.
    StageData GetStageData(int index) const;
    StageWaveData GetStageWaveData(int index) const;
    StageEnemyData GetStageEnemyData(int index) const;
    StageItemData GetStageItemData(int index) const;
    StageItemSpawnData GetStageItemSpawnData(int index) const;
    void SetStageData(const StageData& row);
    void SetStageWaveData(const StageWaveData& row);
    void SetStageEnemyData(const StageEnemyData& row);
    void SetStageItemData(const StageItemData& row);
    void SetStageItemSpawnData(const StageItemSpawnData& row);

    // Flagships and escorts.
    ShipStatInfo GetShipStatInfo(int index, int level) const;
    SubShipStatInfo GetSubShipStatInfo(int index, int level) const;
    ShipDescriptionInfo GetShipDescriptionInfo(int index) const;
    ShipDescriptionInfo GetShipDescriptionInfoByDisplayIndex(int index) const;
    SubShipDescriptionInfo GetSubShipDescriptionInfo(int index) const;
    SubShipTacTic GetSubShipTactic(int index) const;
    SubShipGachaData GetSubShipGachaData(int index) const;
    void SetShipStatInfo(const ShipStatInfo& row);
    void SetSubShipStatInfo(const SubShipStatInfo& row);
    void SetSubShipDescriptionInfo(const SubShipDescriptionInfo& row);
    void SetSubShipTactic(const SubShipTacTic& row);
    void SetSubShipGachaData(const SubShipGachaData& row);

    // Characters.
    GameCharacterInfoBalance GetGameCharacterInfoBalance(int indexNumber) const;
    GameCharacterInfoMessageData GetGameCharacterInfoMessage(int _index) const;
    SaleCharacterInfo GetSaleCharacterInfoBalance(int indexNumber) const;
    /// A row's language column as stored: absent where the row or the column is missing, and for a code other than
    /// the six.
    RowText GetGameCharacterName(int indexNumber, std::string_view languageCode) const;
    RowText GetGameCharacterMessage(int indexNumber, std::string_view languageCode) const;
    /// Korean for every one of the six language codes.
    RowText GetGameCharacterSpecialMessage(int indexNumber, std::string_view languageCode) const;
    const auto& GetGameCharacterInfoBalanceList() const { return _gameCharacterInfoBalanceList; }
    const auto& GetSaleCharacterInfoBalanceList() const { return _saleCharacterInfoList; }
    void SetGameCharacterInfoBalance(const GameCharacterInfoBalance& row);
    void SetGameCharacterInfoMessageData(const GameCharacterInfoMessageData& row);

    // Battle items, achievements and messages.
    GameItemBalance GetGameItemBalance(int itemType) const;
    GameItemMessageData GetGameItemMessage(int itemType) const;
    /// The texts of a row's language column as stored: absent where the row or the column is missing, and for a code
    /// other than the six.
    std::optional<std::string> GetGameItemName(int itemType, std::string_view languageCode) const;
    std::optional<std::string> GetGameItemMessage(int itemType, std::string_view languageCode) const;
    AchievementInfoData GetAchievementInfoData(int index) const;
    /// Empty, not absent, for anything but an achievement of the boss kind.
    std::string GetAchievementInfoMessage(int index) const;
    std::optional<std::string> GetRandomGameEndMessage(std::string_view languageCode) const;
    std::optional<std::string> GetRandomGameTipInfoMessage(std::string_view languageCode) const;
    void SetGameItemBalance(const GameItemBalance& row);
    void SetGameItemMessageData(const GameItemMessageData& row);
    void SetGameEndMessageData(const GameEndMessageData& row);
    void SetGameTipInfoMessageData(const GameTipInfoMessageData& row);

    // The currency store.
    PaymentBuyInfoBalance GetPaymentGoldBuyInfoBalance(int paymentItemIndex) const;
    PaymentBuyInfoBalance GetPaymentJewelBuyInfoBalance(int paymentItemIndex) const;
    PaymentBuyInfoBalance GetPaymentJewelIOSBuyInfoBalance(int paymentItemIndex) const;
    PaymentBuyInfoBalance GetPaymentTorpedoBuyInfoBalance(int paymentItemIndex) const;
    void SetPaymentGoldBuyInfoBalance(const PaymentBuyInfoBalance& row);
    void SetPaymentJewelBuyInfoBalance(const PaymentBuyInfoBalance& row);
    void SetPaymentJewelIOSBuyInfoBalance(const PaymentBuyInfoBalance& row);
    void SetPaymentTorpedoBuyInfoBalance(const PaymentBuyInfoBalance& row);

    // Lucky presents.
    /// Different presents: the first by the grade weights, the others evenly from the rest. There is always a first,
    /// a row of defaults if the drawn grade has no present; a short table gives fewer than `number`.
    std::vector<LuckyPresent> GetLuckyPresentGachaList(int _number) const;
    /// The picture and the amount text of a present code; empty for a code that has none.
    static std::string GetItemImageName(int itemtype);
    static std::string GetItemAmount(int itemtype, int amount);

    // The submarine run.
    SaleSubmarineInfo GetSaleSubmarineInfoBalance(int indexNumber) const;
    GameSubmarineInfoBalance GetGameSubmarineInfoBalance(int indexNumber) const;
    std::optional<std::string> GetGameSubmarineName(int indexNumber, std::string_view languageCode) const;
    std::optional<std::string> GetGameSubmarineMessage(int indexNumber, std::string_view languageCode) const;
    GameSubmarineBulletInfoBalance GetGameSubmarineBulletInfoBalance(int submarineIndexNumber,
                                                                     int bulletIndexNumber) const;
    GameSubmarineEnergyInfoBalance GetGameSubmarineEnergyInfoBalance(int submarineIndexNumber, int level) const;
    MidBossEnemyBalance GetMidBossEnemyBalance(int indexNumber) const;
    int GetMidBossEnemyBalanceListCount() const { return static_cast<int>(_midBossEnemyBalanceList.size()); }
    BossEnemyBalance GetBossEnemyBalance() const { return _bossEnemyBalance; }
    const auto& GetSaleSubmarineInfoList() const { return _saleSubmarineInfoList; }
    const auto& GetGameSubmarinInfoList() const { return _gameSubmarineInfoBalanceList; }
    void SetGameSubmarineInfoBalance(const GameSubmarineInfoBalance& row);
    void SetGameSubmarineInfoMessageData(const GameSubmarineInfoMessageData& row);
    void SetGameSubmarineBulletInfoBalance(const GameSubmarineBulletInfoBalance& row);
    void SetGameSubmarineEnergyInfoBalance(const GameSubmarineEnergyInfoBalance& row);
    void SetMidBossEnemyBalance(const MidBossEnemyBalance& row);
    void SetBossEnemyBalance(const BossEnemyBalance& row) { _bossEnemyBalance = row; }
    /// Sprite names of a submarine's bullets.
    static std::string GetMainBulletName(int submarine, int level);
    static std::string GetSubBulletName(int submarine, int level);

    // The same Sets from bare values, for code that writes a document. What they do not name keeps its default.
    void SetGameCharacterInfoBalance(int indexNumber, int valueType, int characterValue, int characterPreviousValue,
                                     bool isDiscount);
    /// The texts: a name and a message for each language, En, Ko, Hant, Hans, Ja and Fr, then the special message.
    void SetGameCharacterMessageData(int indexNumber, const RowText& gameCharacterNameEn,
                                     const RowText& gameCharacterMessageEn, const RowText& gameCharacterNameKo,
                                     const RowText& gameCharacterMessageKo, const RowText& gameCharacterNameHant,
                                     const RowText& gameCharacterMessageHant, const RowText& gameCharacterNameHans,
                                     const RowText& gameCharacterMessageHans, const RowText& gameCharacterNameJa,
                                     const RowText& gameCharacterMessageJa, const RowText& gameCharacterNameFr,
                                     const RowText& gameCharacterMessageFr,
                                     const RowText& GameCharacterSpecialMessageKo);
    void SetGameItemBalance(int itemType, int valueType, int itemValue, int itemPreviousValue, bool isDiscount);
    /// The texts: a name and a message for each language, En, Ko, Hant, Hans, Ja and Fr. An absent one stays absent.
    void SetGameItemMessageData(int itemType, const RowText& gameItemNameEn, const RowText& gameItemMessageEn,
                                const RowText& gameItemNameKo, const RowText& gameItemMessageKo,
                                const RowText& gameItemNameHant, const RowText& gameItemMessageHant,
                                const RowText& gameItemNameHans, const RowText& gameItemMessageHans,
                                const RowText& gameItemNameJa, const RowText& gameItemMessageJa,
                                const RowText& gameItemNameFr, const RowText& gameItemMessageFr);
    void SetGameEndMessageData(int indexNumber, const RowText& gameEndMessageEn, const RowText& gameEndMessageKo,
                               const RowText& gameEndMessageHant, const RowText& gameEndMessageHans,
                               const RowText& gameEndMessageJa, const RowText& gameEndMessageFr);
    void SetGameTipInfoMessageData(int indexNumber, const RowText& gameTipMessageEn, const RowText& gameTipMessageKo,
                                   const RowText& gameTipMessageHant, const RowText& gameTipMessageHans,
                                   const RowText& gameTipMessageJa, const RowText& gameTipMessageFr);
    void SetPaymentGoldBuyInfoBalance(int paymentItemIndex, int paymentItemValueType, float paymentItemValue,
                                      int productValueType, int productValue, int bonusPercent, int chocolateCount);
    void SetPaymentJewelBuyInfoBalance(int paymentItemIndex, int paymentItemValueType, float paymentItemValue,
                                       int productValueType, int productValue, int bonusPercent, int chocolateCount);
    void SetPaymentJewelIOSBuyInfoBalance(int paymentItemIndex, int paymentItemValueType, float paymentItemValue,
                                          int productValueType, int productValue, int bonusPercent, int chocolateCount);
    void SetPaymentTorpedoBuyInfoBalance(int paymentItemIndex, int paymentItemValueType, float paymentItemValue,
                                         int productValueType, int productValue, int bonusPercent, int chocolateCount);
    void SetGameSubmarineInfoBalance(int indexNumber, int submarineGrade, int valueType, int submarineValue,
                                     int submarinePreviousValue, bool isDiscount, int _requiredAchievement);
    void SetGameSubmarineInfoMessageData(int indexNumber, const RowText& gameSubmarineNameEn,
                                         const RowText& gameSubmarineMessageEn, const RowText& gameSubmarineNameko,
                                         const RowText& gameSubmarineMessageKo, const RowText& gameSubmarineNameHant,
                                         const RowText& gameSubmarineMessageHant, const RowText& gameSubmarineNameHans,
                                         const RowText& gameSubmarineMessageHans, const RowText& gameSubmarineNameJa,
                                         const RowText& gameSubmarineMessageJa, const RowText& gameSubmarineNameFr,
                                         const RowText& gameSubmarineMessageFr);
    void SetGameSubmarineBulletInfoBalance(int submarineIndexNumber, int bulletIndexNumber, int valueType,
                                           int bulletValue, int bulletPreviousValue, bool isDiscount, int bulletType,
                                           float bulletDelayTime, float bulletDamage, float bulletSpeed,
                                           float sloweffect);
    void SetGameSubmarineEnergyInfoBalance(int submarineIndexNumber, int level, int valueType, int costvalue,
                                           int costpreviousvalue, bool isDiscount, float energyamount,
                                           float _hitdamageamount);
    void SetMidBossEnemyBalance(int indexNumber, int midBossType, int midBossEnemyInitHealth,
                                int midBossEnemyWeightHealth, int midBossEnemyAttackNumber, int midBossEnemyAttackCount,
                                float midBossEnemyAttackGap, int midBossEnemyKillScore, const std::string& midbossname,
                                const std::string& midbossdescription);
    void SetBossEnemyBalance(int bossEnemyFrontInitHealth, int bossEnemyFrontWeightHealth, int bossEnemyHeadInitHealth,
                             int bossEnemyHeadWeightHealth, int bossEnemyLegInitHealth, int bossEnemyLegWeightHealth);
};

}  // namespace corvallen
