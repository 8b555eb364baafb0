#include "lobby/select/sub_ship_gacha.h"

#include <algorithm>

#include "data/game_balance_data_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/render/label.h"
#include "engine/text/numbers.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/main_ui.h"
#include "lobby/select/escort_rules.h"
#include "lobby/select/sub_ship_info_object.h"
#include "lobby/select/sub_ship_select_ui.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

constexpr int kTextOk = 41;
constexpr int kTextLevelUp = 234;

/// A grade that a draw can give, and its escorts that can still gain a level.
struct Pool {
    int grade;
    float weight;
    std::vector<int> escorts;
};

std::vector<int> DrawableEscorts(int grade) {
    std::vector<int> escorts;
    for (const auto& row : Managers::GameBalanceData()->m_SubShipDescriptionInfoList) {
        const int escort = row.ShipIndex;
        if (row.Grade != grade || !HasNextLevel(escort)) continue;
        if (std::ranges::find(escorts, escort) == escorts.end()) escorts.push_back(escort);
    }
    return escorts;
}

std::vector<Pool> PoolsOf(const SubShipGachaData& draw) {
    std::vector<Pool> pools;
    for (std::size_t i = 0; i < std::min(draw.GradeList.size(), draw.GradeRatioList.size()); ++i) {
        const int grade = draw.GradeList[i];
        if (std::ranges::find(pools, grade, &Pool::grade) != pools.end()) continue;
        pools.push_back({grade, draw.GradeRatioList[i], DrawableEscorts(grade)});
    }
    // Only now: a grade that is listed twice keeps its first weight, even one of 0.
    std::erase_if(pools, [](const Pool& pool) { return pool.escorts.empty() || pool.weight <= 0; });
    return pools;
}

const Pool& PickByWeight(const std::vector<Pool>& pools) {
    float sum = 0;
    for (const Pool& pool : pools) sum += pool.weight;
    const float roll = Random::Range(0.0f, sum);
    float total = 0;
    for (const Pool& pool : pools) {
        total += pool.weight;
        if (roll < total) return pool;
    }
    // The roll may equal the sum.
    return pools.back();
}

/// True when the player had it already, and it has gained a level instead.
bool GiveEscort(int escort) {
    UserSubShipData record = Managers::UserData()->GetUserSubShipData(escort);
    const bool owned = record.IsPurchase;
    if (owned) ++record.Level;
    record.IsPurchase = true;
    Managers::UserData()->SetUserSubShipData(record);
    return owned;
}

std::string PriceText(int draw) {
    return GroupedOrZero(Managers::GameBalanceData()->GetSubShipGachaData(draw).CostValue);
}

}  // namespace

void GachaAnimation::OnCreate() {
    m_OkLabel->SetText(Text(kTextOk));
    m_UpgradeLabel->SetText(Text(kTextLevelUp));
}

void GachaAnimation::UseChest(bool premium) {
    m_NormalChest->SetActive(!premium);
    m_PremiumChest->SetActive(premium);
}

void GachaAnimation::PlayAnimation(int index, bool isUpgrade) {
    ShowUI();
    m_UpgradeGameObject->SetActive(isUpgrade);
    m_NewGameObject->SetActive(!isUpgrade);
    m_SubshipInfoObject->Init(nullptr, index);
}

void GachaAnimation::ShowUI() {
    SetActive(true);
    m_Light->Restart();
}

void GachaAnimation::OnClickCloseButton() {
    CloseIfShown(GetNode());
}

bool GachaAnimation::OnEscapePress() {
    return CloseIfShown(GetNode());
}

void SubShipGachaButton::OnCreate() {
    m_NormalCostLabel->SetText(PriceText(kNormalDraw));
    m_PremiumCostLabel->SetText(PriceText(kPremiumDraw));
}

int SubShipGachaButton::GetGachaShipIndex(int draw) {
    const std::vector<Pool> pools = PoolsOf(Managers::GameBalanceData()->GetSubShipGachaData(draw));
    if (pools.empty()) return 0;
    const Pool& pool = PickByWeight(pools);
    if (pool.grade == 0) return 0;
    return pool.escorts[Random::Range(0, static_cast<int>(pool.escorts.size()))];
}

void SubShipGachaButton::RunGacha(int draw) {
    const int escort = GetGachaShipIndex(draw);
    if (escort == 0) return ShowLobbyAlert(Constant::VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_GACHA);

    const SubShipGachaData row = Managers::GameBalanceData()->GetSubShipGachaData(draw);
    PayFor({row.CostType, row.CostValue}, [&] {
        VX730KLogManager::Instance()->SaveGacha(draw, escort, row.CostType, row.CostValue);
        const bool levelUp = GiveEscort(escort);
        GachaAnimation& result = *m_SubShipSelectUI->m_GachaAnimation;
        result.UseChest(draw == kPremiumDraw);
        result.PlayAnimation(escort, levelUp);
        MainLobby().UpdateUI();
    });
}

}  // namespace corvallen
