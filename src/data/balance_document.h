/*
 * Defines the balance document as one flat struct over four bases: the scalar settings and three
 * groups of tables. The settings come from a single list, balance_settings.inc, which is included
 * again under new macro bodies wherever every entry needs a property, a visit, a field or a copy.
 * The mapping to JSON goes through GameBalanceDataStruct::Members, which shows a visitor each key
 * with its field, first the settings and then the tables. CopySettings carries settings between
 * the document's type and the store's, which differ only in how they hold the version.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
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

/// The scalar tuning values that the server sets; balance_settings.inc lists them. Each is a property over a private
/// field that holds it scrambled and reads its default until set, except the version, whose field is a `Version`: the
/// store holds it plain, a document scrambled. Every read deciphers again.
template <class Version>
class BalanceSettingsOf {
public:
// One name serves as getter and setter, told apart by the argument. Each pass over
// balance_settings.inc defines both macros first and undefines them after, so that the next pass
// can give them another body. An entry always carries all four arguments, even for passes that
// ignore some of them.
#define CORVALLEN_SETTING(type, name, field, fallback) \
    type name() const {                                \
        return field;                                  \
    }                                                  \
    void name(type value) {                            \
        field = value;                                 \
    }
// The plain setting differs in its field alone, so here it shares the property.
#define CORVALLEN_PLAIN_SETTING CORVALLEN_SETTING
#include "data/balance_settings.inc"
#undef CORVALLEN_PLAIN_SETTING
#undef CORVALLEN_SETTING

    /// Every setting under its name, in this order, as its field; for the document's mapping.
    void Members(auto& visit) {
// The key is the text of the property's name, not of the field's. Renaming a property therefore
// changes the key in the document, and kDocumentSettingOrder has to follow.
#define CORVALLEN_SETTING(type, name, field, fallback) visit(#name, field);
#define CORVALLEN_PLAIN_SETTING CORVALLEN_SETTING
#include "data/balance_settings.inc"
#undef CORVALLEN_PLAIN_SETTING
#undef CORVALLEN_SETTING
    }

private:
#define CORVALLEN_SETTING(type, name, field, fallback) Scrambled<type> field{fallback};
// The listed type is ignored here in favour of Version, which is int in the store and a scrambled
// int in a document. The property above still takes and gives the listed type, so both sides look
// alike to callers.
#define CORVALLEN_PLAIN_SETTING(type, name, field, fallback) Version field{fallback};
#include "data/balance_settings.inc"
#undef CORVALLEN_PLAIN_SETTING
#undef CORVALLEN_SETTING
};

/// The store's settings.
using BalanceSettings = BalanceSettingsOf<int>;
/// A document's settings.
using BalanceDocumentSettings = BalanceSettingsOf<Scrambled<int>>;

/// Sets each setting of `to` from the getter of `from` to its setter, so that the value is restored and scrambled
/// again, except those that `skip` names.
template <class From, class To>
void CopySettings(const From& from, To& to, auto skip) {
// Getter and setter deal in plain values, so the two sides may hold a setting differently. A skip
// that is true for GameSpeed alone leaves that one as it was in the target and copies the others.
// A setting that was never set in the source still copies its default over the target's value.
#define CORVALLEN_SETTING(type, name, field, fallback) \
    if (!skip(#name)) to.name(from.name());
#define CORVALLEN_PLAIN_SETTING CORVALLEN_SETTING
#include "data/balance_settings.inc"
#undef CORVALLEN_PLAIN_SETTING
#undef CORVALLEN_SETTING
}

/// The tables that the balance store takes over from a document. Rows keep the document's order, which is the order
/// on screen and decides between rows with the same key.
struct BalanceTables {
    std::vector<AchievementInfoData> _achievementInfoDataList;
    std::vector<AchievementInfoMessageData> _achievementInfoMessageDataList;
    std::vector<StageData> _stageDataList;
    std::vector<StageWaveData> _stageWaveDataList;
    std::vector<StageEnemyData> _stageEnemyDataList;
    // A list like the others, though its name lacks the ending. A row's ImageIndex picks the
    // item's template, and its EffectType becomes the StageItemType.
    std::vector<StageItemData> m_StageItemData;
    // A row pairs StageItemIndexList with StageItemRatioList by position. A weight without a key
    // adds to the total and so stands for the chance of no drop: one key with the weights 1 and 3
    // drops its item about one time in four.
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
    // These four lists share one row type, so nothing but the name keeps them apart: a swap of two
    // of them compiles and puts one list's rows in place of the other's.
    std::vector<PaymentBuyInfoBalance> _paymentGoldBuyInfoBalanceList;
    std::vector<PaymentBuyInfoBalance> _paymentJewelBuyInfoBalanceList;
    std::vector<PaymentBuyInfoBalance> _paymentJewelIOSBuyInfoBalanceList;
    std::vector<PaymentBuyInfoBalance> _paymentTorpedoBuyInfoBalanceList;
    // A single record among the lists, with no rows to search.
    BossEnemyBalance _bossEnemyBalance;
    std::vector<MidBossEnemyBalance> _midBossEnemyBalanceList;
    std::vector<GameEndMessageData> _gameEndMessageDataList;
    std::vector<LuckyPresent> _luckyPresentList;
    std::vector<LuckyPresentGradeProbability> _luckyPresentGradeProbabilityList;
    /// A null in the document is a missing text, and is written back as null.
    std::vector<RowText> m_StringTextList;

    // GameBalanceDataStruct::Members names these tables once more, under their keys and among
    // those of the other groups, so a new table goes into both lists.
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
    // The digit in a name counts the lists, not the grades. Grade g lies in list (g + 1) / 2,
    // rounded down: grade 4 gives 5 / 2, so its missions are in the second list.
    std::vector<MissionInfoData> _missionInfoDataGrade1List;
    std::vector<MissionInfoData> _missionInfoDataGrade2List;
    std::vector<MissionInfoData> _missionInfoDataGrade3List;
    // One list, not split by grade.
    std::vector<MissionMessageData> _missionMessageDataList;

    // A table added here also needs its line in GameBalanceDataStruct::Members.
    CORVALLEN_RECORD(_missionInfoDataGrade1List, _missionInfoDataGrade2List, _missionInfoDataGrade3List,
                     _missionMessageDataList)
};

/// Rows of the submarine run that a document may carry. They must be well formed, but nothing takes them over.
struct UninstalledTables {
    // These tables pass through GameBalanceDataStruct::Members like the others, so they are part
    // of what is read and written even though no store keeps them.
    std::vector<GamePetDescription> _gamePetDescriptionList;
    std::vector<GamePetBalance> _gamePetBalanceList;
    std::vector<GameSubweaponBalance> _subweaponBalanceList;
    std::vector<GameSubweaponAttackBalance> _subweaponAttackBalanceList;
    std::vector<EnemyObjectBalance> _enemyObejctBalanceList;
    // This and the next are single records, not lists.
    GameSubweaponSlotBalance _gameSubweaponSlotBalance;
    GameSubweaponPurchaseBalance _gameSubweaponPurchaseBalance;

    CORVALLEN_RECORD(_gamePetDescriptionList, _gamePetBalanceList, _subweaponBalanceList, _subweaponAttackBalanceList,
                     _enemyObejctBalanceList, _gameSubweaponSlotBalance, _gameSubweaponPurchaseBalance)
};

/// The keys of the settings as a document lists them: the whole numbers, then the fractions.
inline constexpr std::string_view kDocumentSettingOrder[] = {
    "ShowAdmob",
    "ShowAdmobAmount",
    "TenthDownloadEventFlag",
    "TenthDownloadEventStartTimer",
    "TenthDownloadEventEndTimer",
    "PVPPlayCost",
    "VersionInfo",
    "SubShipEquipAvailableMaxCount",
    "SubShipUnlockCost2",
    "SubShipUnlockCost3",
    "SubShipUnlockCost4",
    "KakaoInviteMessageID",
    "LuckyGachaPerCoupon",
    "LuckyGachaCouponMax",
    "PetGachaCost",
    "Pet2SlotOpenCost",
    "TorpedoMaxValue",
    "NextRechargeTorpedoBaseTime",
    "TorpedoRechargeCost",
    "ClanRankingListPageLimit",
    "TopRankingListPageLimit",
    "GameLevel",
    "GameWeightLevel",
    "GameSpeedIncreaseBaseDistance",
    "GameLevelIncreaseBaseDistance",
    "GameWeightLevelIncreaseBaseDistance",
    "BoosterProbability",
    "DoubleScoreProbability",
    "MagnetProbability",
    "PowerShotProbability",
    "GoldProbability",
    "BigGoldProbability",
    "SpecialAttackMissileProbability",
    "SpecialAttackLaserProbability",
    "EnergyItemProbability",
    "Enemy1Score",
    "Enemy2Score",
    "Enemy3Score",
    "Enemy4Score",
    "Enemy5Score",
    "Enemy6Score",
    "EnemyMineScore",
    "AllKillScore",
    "BossEnemyHeadPartsScore",
    "BossEnemyFrontPartsScore",
    "BossEnemyLegsPartsScore",
    "BossEnemyAllBrokenScore",
    "EnemyMeteorScore",
    "EnemyMeteorBaseDistance",
    "CoinPatternGold",
    "CoinPatternBigGold",
    "CoinDropItemGold",
    "CoinDropItemBigGold",
    "BossLuncherNextDistance",
    "BossLuncherTermDistance",
    "CrystalExpendForContinue",
    "PVPPlayAttackIncreaseRatio",
    "PVPPlayOppHealthIncreaseRatio",
    "PVPPlayTime",
    "PVPHealthIncreaseRatio",
    "PVPSubshipHealthIncreaseRatio",
    "GamePlayRowSpeed",
    "GamePlayRowResist",
    "GamePlayRowPressAmount",
    "GamePlayTapAmount",
    "GamePlayKillGainCoinAmount",
    "GamePlayMoveResist",
    "GamePlayRotationResist",
    "GamePlayReturnToBattleMaxTime",
    "GamePlayReturnToBattleMaxDistance",
    "GamePlayCharacter2DamageIncreaseRatio",
    "GamePlayCharacter2AttackSpeedIncreaseRatio",
    "GamePlayCharacter3Duration",
    "AttackItemDamageIncreaseRatio",
    "HealthItemIncreaseRatio",
    "GameSpeed",
    "GameSpeedIncrease",
    "EnergyDecreaseByHit",
    "EnergyDecreaseByTime",
    "EnergyAppearByDistance",
    "EnergyAppearByDistanceIncrement",
    "GameSpeedMaxValue",
    "StartBoosterTime",
    "StartBoosterSpeed",
    "LastBoosterTime",
    "LastBoosterSpeed",
    "ReviveBoosterTime",
    "ReviveBoosterSpeed",
    "FeverModeMaxGauge",
    "FeverModeTime",
    "FeverModeSpeed",
    "EnergyHealAmount",
    "MagnetTime",
    "PowerShotTime",
    "DobleScoreTime",
    "BoosterTime",
    "BoosterSpeed",
    "MissileDamage",
    "LaserDamage",
    "LaserDurationTime",
    "MagnetAreaCharacter",
    "MagnetAreaDropItem",
    "GachaGrade1Probability",
    "GachaGrade2Probability",
    "GachaGrade3Probability",
    "GachaGrade4Probability",
    "GachaGrade5Probability",
};

/// The balance document that the server sends at login: one flat JSON object with every setting and table.
struct GameBalanceDataStruct : BalanceDocumentSettings, BalanceTables, MissionTables, UninstalledTables {
    /// Nothing if the text is not an object or any value has the wrong kind. Use these two rather than ReadRecord and
    /// WriteRecord, which would compile the mapping of every record again in the caller's file.
    static std::optional<GameBalanceDataStruct> FromJson(std::string_view text);
    std::string ToJson() const;

    // Shows a visitor one flat run of keys, whichever base holds the field. It hides the Members
    // of the settings base, so code that wants the settings alone must name that base. The order
    // is not that of the bases: the mission tables come before the balance tables, and the tables
    // that nothing takes over stand among the latter.
    void Members(auto& visit) {
        VisitSettings(visit);
        // Key and field are given separately, so a line that pairs a key with another field of the
        // same row type still compiles; compare the two when adding one.
        visit("_missionInfoDataGrade1List", _missionInfoDataGrade1List);
        visit("_missionInfoDataGrade2List", _missionInfoDataGrade2List);
        visit("_missionInfoDataGrade3List", _missionInfoDataGrade3List);
        visit("_missionMessageDataList", _missionMessageDataList);
        visit("_achievementInfoDataList", _achievementInfoDataList);
        visit("_achievementInfoMessageDataList", _achievementInfoMessageDataList);
        visit("_stageDataList", _stageDataList);
        visit("_stageWaveDataList", _stageWaveDataList);
        visit("_stageEnemyDataList", _stageEnemyDataList);
        visit("m_StageItemData", m_StageItemData);
        visit("m_StageItemSpawnDataList", m_StageItemSpawnDataList);
        // This and the next four belong to UninstalledTables, but have their place between the
        // stage tables and the item tables.
        visit("_gamePetDescriptionList", _gamePetDescriptionList);
        visit("_gamePetBalanceList", _gamePetBalanceList);
        visit("_subweaponBalanceList", _subweaponBalanceList);
        visit("_subweaponAttackBalanceList", _subweaponAttackBalanceList);
        // Keys are matched by their exact spelling, so this one has to stay as it is written here.
        visit("_enemyObejctBalanceList", _enemyObejctBalanceList);
        visit("_gameItemBalanceList", _gameItemBalanceList);
        visit("_gameItemMessageDataList", _gameItemMessageDataList);
        visit("_saleSubmarineInfoList", _saleSubmarineInfoList);
        visit("_gameSubmarineInfoBalanceList", _gameSubmarineInfoBalanceList);
        visit("_gameSubmarineInfoMessageDataList", _gameSubmarineInfoMessageDataList);
        visit("_shipDescriptionInfoList", _shipDescriptionInfoList);
        visit("_shipStatInfoList", _shipStatInfoList);
        visit("m_SubShipDescriptionInfoList", m_SubShipDescriptionInfoList);
        visit("m_SubShipStatInfoList", m_SubShipStatInfoList);
        visit("m_SubShipTactic", m_SubShipTactic);
        visit("m_SubShipGachaDataList", m_SubShipGachaDataList);
        visit("_gameSubmarineBulletInfoBalanceList", _gameSubmarineBulletInfoBalanceList);
        visit("_gameSubmarineEnergyInfoBalanceList", _gameSubmarineEnergyInfoBalanceList);
        visit("_saleCharacterInfoList", _saleCharacterInfoList);
        visit("_gameCharacterInfoBalanceList", _gameCharacterInfoBalanceList);
        visit("_gameCharacterInfoMessageDataList", _gameCharacterInfoMessageDataList);
        visit("_gameTipInfoMessageDataList", _gameTipInfoMessageDataList);
        visit("_paymentGoldBuyInfoBalanceList", _paymentGoldBuyInfoBalanceList);
        visit("_paymentJewelBuyInfoBalanceList", _paymentJewelBuyInfoBalanceList);
        visit("_paymentJewelIOSBuyInfoBalanceList", _paymentJewelIOSBuyInfoBalanceList);
        visit("_paymentTorpedoBuyInfoBalanceList", _paymentTorpedoBuyInfoBalanceList);
        // The other two members of UninstalledTables, both single records.
        visit("_gameSubweaponSlotBalance", _gameSubweaponSlotBalance);
        visit("_gameSubweaponPurchaseBalance", _gameSubweaponPurchaseBalance);
        visit("_bossEnemyBalance", _bossEnemyBalance);
        visit("_midBossEnemyBalanceList", _midBossEnemyBalanceList);
        visit("_gameEndMessageDataList", _gameEndMessageDataList);
        visit("_luckyPresentList", _luckyPresentList);
        visit("_luckyPresentGradeProbabilityList", _luckyPresentGradeProbabilityList);
        visit("m_StringTextList", m_StringTextList);
    }

private:
    // The settings base visits its fields in the order of balance_settings.inc, while the document
    // has an order of its own. So the fields are first collected with their names and then visited
    // by kDocumentSettingOrder: ShowAdmob comes first, wherever the included list has it. The
    // variant allows for scrambled whole numbers and fractions; a setting of a third type needs
    // another alternative there.
    void VisitSettings(auto& visit) {
        using Setting = std::variant<Scrambled<int>*, Scrambled<float>*>;
        // Holds pointers to this object's own fields, so what the visitor writes lands in the
        // document itself. The names are views of string literals and outlive the call.
        std::vector<std::pair<std::string_view, Setting>> settings;
        // Needs a name of its own because Members takes its visitor as auto&, which does not bind
        // to a temporary. A document's version field is a scrambled int too, so it fits the
        // variant; the store's plain int would not.
        const auto collect = [&settings](std::string_view name, auto& member) { settings.emplace_back(name, &member); };
        // The base must be named: a bare Members would mean the one of this struct, which calls
        // VisitSettings again.
        BalanceDocumentSettings::Members(collect);
        // Both lists must hold the same names. A setting left out of kDocumentSettingOrder is
        // collected but never visited, so it is neither read nor written.
        for (const std::string_view name : kDocumentSettingOrder) {
            // Compares only the name in each pair. The name must be among the collected settings,
            // since the result is used without a test for the end.
            const auto found = std::ranges::find(settings, name, &std::pair<std::string_view, Setting>::first);
            // Hands the visitor the field itself in its real type, as the visits of the tables do,
            // not the variant or a pointer.
            std::visit([&](auto* member) { visit(name, *member); }, found->second);
        }
    }
};

}  // namespace corvallen
