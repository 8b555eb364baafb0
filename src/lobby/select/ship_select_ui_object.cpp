/*
 * Draws one flagship's card from the player's record and the balance row for the ship's level, and
 * carries out the card's taps. InitUI comes first, since it stores the panel and the ship index
 * that the other methods use. Buying and selecting write to the player data and then ask the lobby
 * to redraw, so the card is not patched by hand. The upgrade effect is a routine over several
 * steps that draws grades between the old and the new level and ends in the same redraw.
 */
#include "lobby/select/ship_select_ui_object.h"

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/main_ui.h"
#include "lobby/select/ship_attack_preview.h"
#include "lobby/select/ship_select_ui.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/saturating.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextAttack = 56;
constexpr int kTextDefence = 57;
constexpr int kTextMovement = 58;

constexpr float kFullGrade = 100;
constexpr float kUpgradeEffectSeconds = 1;

ShipStatInfo StatsAt(int ship, int level) {
    return Managers::GameBalanceData()->GetShipStatInfo(ship, level);
}

void ExplainLock(int ship) {
    if (ship == 3) ShowLobbyAlert(VX730_POPUP_MESSAGE_SHIP3_LOCKED);
    if (ship == 4) ShowLobbyAlert(VX730_POPUP_MESSAGE_SHIP4_LOCKED);
    if (ship == 8) ShowLobbyAlert(VX730_POPUP_MESSAGE_SHIP8_LOCKED);
}

}  // namespace

Vec3 GradesOf(const ShipStatInfo& stats) {
    return {stats.AttackGrade.Get(), stats.DefenseGrade.Get(), stats.MovementGrade.Get()};
}

void ShipSelectUI_StatDisplay::Init(std::string_view title) {
    m_TitleText->SetText(title);
}

// The figure drops the fraction but the gauge does not: a value of 72.9 reads 72 while the bar is
// filled from 72.9 out of the maximum. This matters while an upgrade counts up in small steps.
void ShipSelectUI_StatDisplay::UpdateUI(float value, float maximum) {
    m_ValueLabel->SetText(COLOR_MAIN_SHIP_INFO + std::to_string(Truncate(value)));
    m_GaugeSprite->SetFillAmount(Ratio(value, maximum));
}

void ShipSelectUI_Object::InitUI(ShipSelectUI& panel, int shipIndex) {
    m_Panel = &panel;
    m_CurShipIndex = shipIndex;
    GetNode().SetName(fmt::format("Ship{}", shipIndex));
    UpdateUI();

    m_AttackStatDisplay->Init(COLOR_MAIN_SHIP_INFO + Text(kTextAttack));
    m_DefendStatDisplay->Init(COLOR_MAIN_SHIP_INFO + Text(kTextDefence));
    m_MovementStatDisplay->Init(COLOR_MAIN_SHIP_INFO + Text(kTextMovement));
}

void ShipSelectUI_Object::UpdateUI() {
    const UserShipData ship = Managers::UserData()->GetUserShipData(m_CurShipIndex);
    const ShipStatInfo stats = StatsAt(m_CurShipIndex, ship.Level);
    const ShipDescriptionInfo info = Managers::GameBalanceData()->GetShipDescriptionInfo(m_CurShipIndex);
    m_PlayerShipImage->SetSprite(ImageResourceManager::GetMainUIShipImageName(m_CurShipIndex));
    m_PlayerShipNameLabel->SetText(COLOR_MAIN_NAME + Text(info.ShipNameTextIndex));
    m_PlayerShipDescriptionLabel->SetText(COLOR_MAIN_SHIP_DESCRIPTION + Text(info.ShipDescriptionTextIndex));
    m_PlayerShipSpecialDescriptionLabel->SetText(COLOR_MAIN_SHIP_SPECIAL_DESCRIPTION +
                                                 Text(info.ShipSpecialDescriptionTextIndex));
    m_PlayerShipLevelLabel->SetText(COLOR_MAIN_SHIP_LEVEL + fmt::format("LV.{}", ship.Level.Get()));
    ShowActions(ship, stats);
    ShowGrades(GradesOf(stats));
    for (ShipSelectShipAttackDisplayer* preview : m_ShipAttackDisplayerList) preview->SetActive(false);
    // Index 3 shows element 2. Index 0 wraps round to the largest size_t, so the bound check below
    // turns it away together with ships that have no preview.
    const std::size_t shown = static_cast<std::size_t>(ship.IndexNumber.Get()) - 1;
    if (shown < m_ShipAttackDisplayerList.size()) m_ShipAttackDisplayerList[shown]->SetActive(true);
}

void ShipSelectUI_Object::ShowActions(const UserShipData& ship, const ShipStatInfo& stats) {
    // The sum saturates so that a level at the top of its range cannot overflow. A row with ship
    // index 0 stands for a level that the balance does not have.
    const ShipStatInfo next = StatsAt(m_CurShipIndex, SaturatingAdd(ship.Level, 1));
    const bool owned = ship.IsPurchase;
    const bool sails = owned && ship.IsSelect;
    const bool hasNextLevel = next.ShipIndex != 0;

    m_PlayerShipLockedSprite->SetActive(!owned && ship.IsLocked);
    BuyButtons().Show(!owned, {stats.ValueType, stats.Cost});
    m_SelectShipButton->SetActive(owned && !sails);
    // Only the selected ship can be upgraded, which fits the effect routine's reading of the
    // current ship. At the last level the label and icon are still written, but on a hidden
    // button.
    m_UpgradeShipButton->SetActive(sails && hasNextLevel);
    m_UpgradeShipLabel->SetText(COLOR_MAIN_SHIP_COST + GroupedOrZero(next.Cost));
    m_UpgradeShipIcon->SetSprite(next.ValueType == ValueType::kGold ? "icon_gold" : "icon_crystal");
    m_MaxUpgradeShipButton->SetActive(sails && !hasNextLevel);
}

void ShipSelectUI_Object::ShowGrades(Vec3 grades) {
    m_AttackStatDisplay->UpdateUI(grades.x, kFullGrade);
    m_DefendStatDisplay->UpdateUI(grades.y, kFullGrade);
    m_MovementStatDisplay->UpdateUI(grades.z, kFullGrade);
}

void ShipSelectUI_Object::OnClickShipBuyButton() {
    PlayButtonFX();
    if (!Managers::UserData() || !Managers::GameBalanceData()) return;
    const UserShipData ship = Managers::UserData()->GetUserShipData(m_CurShipIndex);
    if (ship.IsLocked) {
        ExplainLock(m_CurShipIndex);
    } else if (!ship.IsPurchase) {
        Buy(ship);
    }
    MainLobby().UpdateUI();
}

// The ship comes by value, so the purchase mark goes on a copy and reaches the player data only
// through the callback. That callback holds references to locals, so PayFor must be done with it
// before it returns.
void ShipSelectUI_Object::Buy(UserShipData ship) {
    const ShipStatInfo row = StatsAt(m_CurShipIndex, 1);
    const bool bought = PayFor({row.ValueType, row.Cost}, [&] {
        VX730KLogManager::Instance()->SaveShopSubmarinePurchase(m_CurShipIndex, row.ValueType, row.Cost);
        ship.IsPurchase = true;
        Managers::UserData()->SetSelectedUserShipData(ship);
        // Ship 1 takes the start code itself, and ship 4 the start code plus 3.
        Managers::UserData()->AddPurchaseList(VX730_ITEM_SHIP_STARTCODE + m_CurShipIndex - 1);
    });
    if (bought) ShowLobbyAlert(VX730_POPUP_PURCHASE_OK);
}

void ShipSelectUI_Object::OnClickShipSelectButton() {
    PlayButtonFX();
    Managers::UserData()->SetSelectedUserShipData(Managers::UserData()->GetUserShipData(m_CurShipIndex));
    MainLobby().UpdateUI();
}

void ShipSelectUI_Object::OnClickShipUpgradeButton() {
    PlayButtonFX();
    if (Managers::UserData() && Managers::GameBalanceData()) m_Panel->m_UpgradeConfirmPopUp->ShowPopup(m_CurShipIndex);
}

void ShipSelectUI_Object::OnHide() {
    // A routine that is cut short never reaches its own decrement, and a count left over would
    // keep the banner up after the next effect.
    m_UpgradeEffectsRunning = 0;
    m_UpgradeBanner->SetActive(false);
}

void ShipSelectUI_Object::DisplayUpgradeEffect() {
    // A second upgrade while one counts up runs beside it; the later one draws last in each step.
    StartRoutine(IEUpgradeEffectAnimation());
}

Routine ShipSelectUI_Object::IEUpgradeEffectAnimation() {
    m_UpgradeParticleSystem->Stop();
    m_UpgradeParticleSystem->Play();
    ++m_UpgradeEffectsRunning;
    m_UpgradeBanner->SetActive(false);
    m_UpgradeBanner->SetActive(true);

    const UserShipData ship = Managers::UserData()->GetCurrentUserShipData();
    const int level = ship.Level;
    // The new level must be stored before the effect starts, because the bars count from the level
    // below the stored one. Stored level 5, with attack 40 at level 4 and 44 at level 5, draws 42
    // halfway.
    const Vec3 before = GradesOf(StatsAt(ship.IndexNumber, level - 1));
    const Vec3 after = GradesOf(StatsAt(ship.IndexNumber, level));
    for (float timer = 0; timer < kUpgradeEffectSeconds;) {
        timer += Time::Delta();
        // Not clamped: the last step may draw a little past the new grades, until the redraw below.
        ShowGrades(before + (after - before) * (timer / kUpgradeEffectSeconds));
        co_await NextFixedStep{};
    }
    if (--m_UpgradeEffectsRunning == 0) m_UpgradeBanner->SetActive(false);
    MainLobby().UpdateUI();
}

}  // namespace corvallen
