#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/character_records.h"
#include "data/item_records.h"
#include "data/message_records.h"
#include "data/mission_records.h"
#include "data/run_enemy_records.h"
#include "data/ship_records.h"
#include "data/stage_records.h"
#include "data/submarine_records.h"

namespace corvallen {

/// The scalar tuning values that the server sets; balance_settings.inc lists them.
struct BalanceSettings {
    int VersionInfo = 0;
#define CORVALLEN_SETTING(type, name, fallback) Scrambled<type> name{fallback};
#include "data/balance_settings.inc"
#undef CORVALLEN_SETTING

    void Members(auto& visit) {
        visit("VersionInfo", VersionInfo);
#define CORVALLEN_SETTING(type, name, fallback) visit(#name, name);
#include "data/balance_settings.inc"
#undef CORVALLEN_SETTING
    }
};

/// The tables that the balance store takes over from a document. Rows keep the document's order, which is the order
/// on screen and decides between rows with the same key.
struct BalanceTables {
    std::vector<AchievementInfoData> _achievementInfoDataList;
    std::vector<AchievementInfoMessageData> _achievementInfoMessageDataList;
    std::vector<StageData> _stageDataList;
    std::vector<StageWaveData> _stageWaveDataList;
    std::vector<StageEnemyData> _stageEnemyDataList;
    std::vector<StageItemData> m_StageItemData;
    std::vector<StageItemSpawnData> m_StageItemSpawnDataList;
    std::vector<GameItemBalance> _gameItemBalanceList;
    std::vector<GameItemMessageData> _gameItemMessageDataList;
    std::vector<SaleSubmarineInfo> _saleSubmarineInfoList;
    std::vector<GameSubmarineInfoBalance> _gameSubmarineInfoBalanceList;
    std::vector<GameSubmarineInfoMessageData> _gameSubmarineInfoMessageDataList;
    std::vector<ShipDescriptionInfo> _shipDescriptionInfoList;
    std::vector<ShipStatInfo> _shipStatInfoList;
    std::vector<SubShipDescriptionInfo> m_SubShipDescriptionInfoList;
    std::vector<SubShipStatInfo> m_SubShipStatInfoList;
    std::vector<SubShipTacTic> m_SubShipTactic;
    std::vector<SubShipGachaData> m_SubShipGachaDataList;
    std::vector<GameSubmarineBulletInfoBalance> _gameSubmarineBulletInfoBalanceList;
    std::vector<GameSubmarineEnergyInfoBalance> _gameSubmarineEnergyInfoBalanceList;
    std::vector<SaleCharacterInfo> _saleCharacterInfoList;
    std::vector<GameCharacterInfoBalance> _gameCharacterInfoBalanceList;
    std::vector<GameCharacterInfoMessageData> _gameCharacterInfoMessageDataList;
    std::vector<GameTipInfoMessageData> _gameTipInfoMessageDataList;
    std::vector<PaymentBuyInfoBalance> _paymentGoldBuyInfoBalanceList;
    std::vector<PaymentBuyInfoBalance> _paymentJewelBuyInfoBalanceList;
    std::vector<PaymentBuyInfoBalance> _paymentJewelIOSBuyInfoBalanceList;
    std::vector<PaymentBuyInfoBalance> _paymentTorpedoBuyInfoBalanceList;
    BossEnemyBalance _bossEnemyBalance;
    std::vector<MidBossEnemyBalance> _midBossEnemyBalanceList;
    std::vector<GameEndMessageData> _gameEndMessageDataList;
    std::vector<LuckyPresent> _luckyPresentList;
    std::vector<LuckyPresentGradeProbability> _luckyPresentGradeProbabilityList;
    std::vector<std::string> m_StringTextList;

    CORVALLEN_RECORD(_achievementInfoDataList, _achievementInfoMessageDataList, _stageDataList, _stageWaveDataList,
                     _stageEnemyDataList, m_StageItemData, m_StageItemSpawnDataList, _gameItemBalanceList,
                     _gameItemMessageDataList, _saleSubmarineInfoList, _gameSubmarineInfoBalanceList,
                     _gameSubmarineInfoMessageDataList, _shipDescriptionInfoList, _shipStatInfoList,
                     m_SubShipDescriptionInfoList, m_SubShipStatInfoList, m_SubShipTactic, m_SubShipGachaDataList,
                     _gameSubmarineBulletInfoBalanceList, _gameSubmarineEnergyInfoBalanceList, _saleCharacterInfoList,
                     _gameCharacterInfoBalanceList, _gameCharacterInfoMessageDataList, _gameTipInfoMessageDataList,
                     _paymentGoldBuyInfoBalanceList, _paymentJewelBuyInfoBalanceList,
                     _paymentJewelIOSBuyInfoBalanceList, _paymentTorpedoBuyInfoBalanceList, _bossEnemyBalance,
                     _midBossEnemyBalanceList, _gameEndMessageDataList, _luckyPresentList,
                     _luckyPresentGradeProbabilityList, m_StringTextList)
};

/// The tables that the mission table takes over. Each list holds two grades: 1 and 2, 3 and 4, 5 and 6.
struct MissionTables {
    std::vector<MissionInfoData> _missionInfoDataGrade1List;
    std::vector<MissionInfoData> _missionInfoDataGrade2List;
    std::vector<MissionInfoData> _missionInfoDataGrade3List;
    std::vector<MissionMessageData> _missionMessageDataList;

    CORVALLEN_RECORD(_missionInfoDataGrade1List, _missionInfoDataGrade2List, _missionInfoDataGrade3List,
                     _missionMessageDataList)
};

/// Rows of the submarine run that a document may carry. They must be well formed, but nothing takes them over.
struct UninstalledTables {
    std::vector<GamePetDescription> _gamePetDescriptionList;
    std::vector<GamePetBalance> _gamePetBalanceList;
    std::vector<GameSubweaponBalance> _subweaponBalanceList;
    std::vector<GameSubweaponAttackBalance> _subweaponAttackBalanceList;
    std::vector<EnemyObjectBalance> _enemyObejctBalanceList;
    GameSubweaponSlotBalance _gameSubweaponSlotBalance;
    GameSubweaponPurchaseBalance _gameSubweaponPurchaseBalance;

    CORVALLEN_RECORD(_gamePetDescriptionList, _gamePetBalanceList, _subweaponBalanceList, _subweaponAttackBalanceList,
                     _enemyObejctBalanceList, _gameSubweaponSlotBalance, _gameSubweaponPurchaseBalance)
};

/// The balance document that the server sends at login: one flat JSON object with every setting and table.
struct GameBalanceDataStruct : BalanceSettings, BalanceTables, MissionTables, UninstalledTables {
    /// Nothing if the text is not an object or any value has the wrong kind. Use these two rather than ReadRecord and
    /// WriteRecord, which would compile the mapping of every record again in the caller's file.
    static std::optional<GameBalanceDataStruct> FromJson(std::string_view text);
    std::string ToJson() const;

    void Members(auto& visit) {
        BalanceSettings::Members(visit);
        BalanceTables::Members(visit);
        MissionTables::Members(visit);
        UninstalledTables::Members(visit);
    }
};

}  // namespace corvallen
