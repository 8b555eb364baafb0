/*
 * Installs and reassembles whole balance documents, derives text ids from row keys, and draws
 * lucky presents. An install spreads one document over the mission manager, this store and the
 * text table; the reverse call gathers missions and tables into a new document. Tables are moved
 * and reset as one slice through the BalanceTables base, so members outside that base need their
 * own handling. A draw works on a copy and leaves the store unchanged.
 */
#include "data/game_balance_data_manager.h"

#include "data/game_mission_data_manager.h"
#include "engine/core/random.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"

namespace corvallen {
namespace {

/// -1 when there are no weights.
int DrawGrade(const std::vector<LuckyPresentGradeProbability>& weights) {
    // Walks the running total until it reaches the drawn number. With weights 50, 30 and 20, a
    // draw of 65 passes 50 and stops at 80, giving the second row's grade. Weights need not add up
    // to 100.
    float sum = 0;
    for (const auto& weight : weights) sum += weight.Probability;
    const float drawn = Random::Range(0.0f, sum);
    float total = 0;
    for (const auto& weight : weights) {
        total += weight.Probability;
        if (drawn <= total) return weight.Grade;
    }
    // Both loops add in the same order, so the last total equals sum and a draw within the range
    // finds its row before this point.
    return -1;
}

template <class T>
int AnyIndex(const std::vector<T>& list) {
    // The result is used directly as an index, so the list must not be empty; both uses test that
    // first.
    return Random::Range(0, static_cast<int>(list.size()));
}

LuckyPresent Take(std::vector<LuckyPresent>& presents, int index) {
    // Copied before the erase, which shifts the later rows down into this place.
    const LuckyPresent taken = presents[index];
    presents.erase(presents.begin() + index);
    return taken;
}

/// Removes the first present equal to `present` in all four values, which may stand before the one picked.
void RemoveFirstEqual(std::vector<LuckyPresent>& presents, const LuckyPresent& present) {
    // Only one match goes, so a duplicate row stays in the pool and can still be drawn.
    const auto found = std::ranges::find_if(presents, [&](const LuckyPresent& row) {
        return row.IndexNumber == present.IndexNumber && row.Grade == present.Grade &&
               row.ItemType == present.ItemType && row.ItemAmount == present.ItemAmount;
    });
    if (found != presents.end()) presents.erase(found);
}

bool IsLuckyDrawSetting(std::string_view name) {
    // These names must match the settings that SetGameBalanceDataStruct assigns by hand after the
    // texts.
    return name == "KakaoInviteMessageID" || name == "LuckyGachaPerCoupon" || name == "LuckyGachaCouponMax";
}

}  // namespace

void GameBalanceDataManager::OnCreate() {
    // Assigning through the base resets the tables alone; the two price rows lie outside it and
    // are reset separately.
    static_cast<BalanceTables&>(*this) = {};
    _gameSubweaponSlotBalance = {};
    _gameSubweaponPurchaseBalance = {};
}

void GameBalanceDataManager::SetGameBalanceDataStruct(GameBalanceDataStruct document) {
    GameMissionDataManager& missions = *Managers::GameMissionData();
    missions.SetMissionInfoDataGrade1List(std::move(document._missionInfoDataGrade1List));
    missions.SetMissionInfoDataGrade2List(std::move(document._missionInfoDataGrade2List));
    missions.SetMissionInfoDataGrade3List(std::move(document._missionInfoDataGrade3List));
    missions.SetMissionMessageDataList(std::move(document._missionMessageDataList));

    // The lucky draw's lists and its three settings arrive only after the texts have gone to the text table.
    std::vector<LuckyPresent> presents = std::move(document._luckyPresentList);
    // Both lists leave the document before the bulk move, so the store holds them empty until the
    // end.
    std::vector<LuckyPresentGradeProbability> grades = std::move(document._luckyPresentGradeProbabilityList);
    // Moves only the table part, so the document's settings can still be read below.
    static_cast<BalanceTables&>(*this) = static_cast<BalanceTables&&>(document);
    CopySettings(document, *this, IsLuckyDrawSetting);
    // Has to follow the table move, so that the new document's texts are handed on.
    if (TextManager* texts = TextManager::Instance()) texts->SetTextList(m_StringTextList);
    KakaoInviteMessageID(document.KakaoInviteMessageID());
    LuckyGachaPerCoupon(document.LuckyGachaPerCoupon());
    LuckyGachaCouponMax(document.LuckyGachaCouponMax());
    _luckyPresentList = std::move(presents);
    _luckyPresentGradeProbabilityList = std::move(grades);
}

GameBalanceDataStruct GameBalanceDataManager::GetGameBalanceDataStruct() const {
    const BalanceTables& tables = *this;
    const GameMissionDataManager& mission = *Managers::GameMissionData();
    MissionTables missions;
    missions._missionInfoDataGrade1List = mission.GetMissionInfoDataGrade1List();
    missions._missionInfoDataGrade2List = mission.GetMissionInfoDataGrade2List();
    missions._missionInfoDataGrade3List = mission.GetMissionInfoDataGrade3List();
    missions._missionMessageDataList = mission.GetMissionMessageDataList();
    UninstalledTables prices;
    prices._gameSubweaponSlotBalance = _gameSubweaponSlotBalance;
    prices._gameSubweaponPurchaseBalance = _gameSubweaponPurchaseBalance;
    GameBalanceDataStruct document{{}, tables, missions, prices};
    // The filter rejects no name, so the lucky draw's settings are copied too.
    CopySettings(*this, document, [](std::string_view) { return false; });
    return document;
}

void GameBalanceDataManager::MakeGameBalanceData() {
    for (SubShipTacTic& tactic : m_SubShipTactic) {
        tactic.TacticNameTextIndex = (Constant::VX730_ITEM_SUBSHIP_TACTIC_STARTCODE + tactic.Index) * 10 + 1;
    }
    for (GameItemMessageData& item : _gameItemMessageDataList) {
        // Each key owns a block of ten ids: item type 12 gives name 121 and description 122.
        // Repeating the call gives the same ids.
        item.ItemNameTextIndex = item.ItemType * 10 + 1;
        item.ItemDescriptionTextIndex = item.ItemType * 10 + 2;
    }
}

void GameBalanceDataManager::ClearAllList() {
    // Whatever is not carried over into this fresh set is cleared, including any table added
    // later.
    BalanceTables kept;
    kept._saleSubmarineInfoList = std::move(_saleSubmarineInfoList);
    kept._saleCharacterInfoList = std::move(_saleCharacterInfoList);
    kept._bossEnemyBalance = _bossEnemyBalance;
    static_cast<BalanceTables&>(*this) = std::move(kept);
}

std::vector<LuckyPresent> GameBalanceDataManager::GetLuckyPresentGachaList(int _number) const {
    std::vector<LuckyPresent> left = _luckyPresentList;
    const int grade = DrawGrade(_luckyPresentGradeProbabilityList);
    std::vector<int> ofGrade;
    for (int i = 0; i < std::ssize(left); ++i) {
        if (left[i].Grade == grade) ofGrade.push_back(i);
    }

    // A grade without presents gives a present of defaults first, and takes nothing from the rest.
    std::vector<LuckyPresent> drawn{ofGrade.empty() ? LuckyPresent{} : left[ofGrade[AnyIndex(ofGrade)]]};
    // This shifts the rows, so the indices in ofGrade no longer apply afterwards.
    if (!ofGrade.empty()) RemoveFirstEqual(left, drawn.front());
    while (std::ssize(drawn) < _number && !left.empty()) drawn.push_back(Take(left, AnyIndex(left)));
    return drawn;
}

}  // namespace corvallen
