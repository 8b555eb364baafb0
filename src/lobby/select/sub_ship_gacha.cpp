/*
 * Draws a random escort for a price and shows the result. The draw picks a grade by weight among
 * those that still have an escort to give, then an escort of that grade with equal chances.
 * RunGacha draws before it charges, and inside the payment callback it logs, stores the escort or
 * its new level, plays the animation and redraws the lobby. An escort index of 0 means that the
 * draw gave nothing.
 */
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

// The plain OK that the battle's duel results also show.
constexpr int kTextPvpOk = 41;
constexpr int kTextLevelUp = 234;

/// A grade that a draw can give, and its escorts that can still gain a level.
struct Pool {
    GachaGrade grade;
    std::vector<int> escorts;
};

std::vector<int> DrawableEscorts(int grade) {
    std::vector<int> escorts;
    for (const auto& row : Managers::GameBalanceData()->m_SubShipDescriptionInfoList) {
        const int escort = row.ShipIndex;
        if (!HasNextLevel(escort) || row.Grade != grade) continue;
        // An escort may have several rows in the list; entering it once keeps its chance equal to
        // the others'.
        if (std::ranges::find(escorts, escort) == escorts.end()) escorts.push_back(escort);
    }
    return escorts;
}

std::vector<Pool> PoolsOf(const SubShipGachaData& draw) {
    std::vector<Pool> pools;
    const std::vector<int> grades = draw.GradeList();
    const std::vector<float> ratios = draw.GradeRatioList();
    // The two lists are read in step, so entries past the end of the shorter one have no partner
    // and are left out.
    for (std::size_t i = 0; i < std::min(grades.size(), ratios.size()); ++i) {
        const int grade = grades[i];
        if (std::ranges::find(pools, grade, [](const Pool& pool) { return pool.grade.grade; }) != pools.end()) continue;
        pools.push_back({{grade, ratios[i]}, DrawableEscorts(grade)});
    }
    // Only now: a grade that is listed twice keeps its first weight, even when it has nothing left to give.
    std::erase_if(pools, [](const Pool& pool) { return pool.escorts.empty(); });
    return pools;
}

/// True when the player had it already, and it has gained a level instead.
bool GiveEscort(int escort) {
    UserSubShipData record = Managers::UserData()->GetUserSubShipData(escort);
    const bool owned = record.IsPurchase;
    // The level does not run past the table here, since DrawableEscorts leaves out escorts without
    // a next level. A new escort keeps the level that its record has.
    if (owned) ++record.Level;
    record.IsPurchase = true;
    Managers::UserData()->SetUserSubShipData(record);
    return owned;
}

std::string PriceText(int draw) {
    return GroupedOrZero(Managers::GameBalanceData()->GetSubShipGachaData(draw).CostValue);
}

}  // namespace

// Walks the running total: with weights 70, 25 and 5 a roll of 80 passes 70 but stays under 95, so
// the second grade wins. A roll equal to or above the sum gives 0.
int GachaGradeAt(std::span<const GachaGrade> grades, float roll) {
    float total = 0;
    for (const GachaGrade& grade : grades) {
        total += grade.weight;
        if (roll < total) return grade.grade;
    }
    return 0;
}

void GachaAnimation::OnCreate() {
    m_OkLabel->SetText(Text(kTextPvpOk));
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
    std::vector<GachaGrade> grades;
    float sum = 0;
    for (const Pool& pool : pools) {
        grades.push_back(pool.grade);
        sum += pool.grade.weight;
    }
    if (grades.empty()) return 0;
    // The sum covers only the pools that remain, so no roll is lost on an empty grade: with
    // weights 70, 25 and 5 and the first used up, the second has 25 chances in 30.
    const int grade = GachaGradeAt(grades, Random::Range(0.0f, sum));
    if (grade == 0) return 0;
    const auto& escorts = std::ranges::find(pools, grade, [](const Pool& pool) { return pool.grade.grade; })->escorts;
    return escorts[Random::Range(0, static_cast<int>(escorts.size()))];
}

void SubShipGachaButton::RunGacha(int draw) {
    // Drawn before paying, so that a player with nothing left to gain gets the alert and is not
    // charged.
    const int escort = GetGachaShipIndex(draw);
    if (escort == 0) return ShowLobbyAlert(Constant::m_VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_GACHA);
    if (!Managers::UserData() || !Managers::GameBalanceData()) return;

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
