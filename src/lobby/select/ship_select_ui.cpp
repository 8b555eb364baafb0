/*
 * Runs the flagship tab and its upgrade popup. The tab makes a card for each ship once, sorted by
 * display place, and afterwards only redraws them. The popup remembers the ship it was opened for,
 * shows what the next level adds and costs, and on OK pays and raises the level. It then turns to
 * the tab, which starts the effect on that ship's card and redraws them all.
 */
#include "lobby/select/ship_select_ui.h"

#include <algorithm>

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_colors.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/main_ui.h"
#include "lobby/select/ship_select_ui_object.h"
#include "lobby/select/sub_ship_scroller.h"
#include "online/player/saturating.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextUpgradeTitle = 218;
constexpr int kTextAttack = 219;
constexpr int kTextDefence = 220;
constexpr int kTextMovement = 221;
constexpr int kTextGainUnit = 222;
constexpr int kTextUpgrade = 223;
constexpr int kTextCancelUpgrade = 224;
constexpr int kTextLevelStep = 2300;

// The gain is cut to a whole number, so 3.7 reads as +3.
std::string GainText(float gain) {
    return COLOR_RED + fmt::format("+{}{}", Truncate(gain), Text(kTextGainUnit));
}

}  // namespace

void ShipSelectUI_UpgradeConfirm_PopUp::OnCreate() {
    m_TitleText->SetText(COLOR_WHITE + Text(kTextUpgradeTitle));
    m_ContentText_Attack->SetText(COLOR_BLACK + Text(kTextAttack));
    m_ContentText_Defend->SetText(COLOR_BLACK + Text(kTextDefence));
    m_ContentText_Movement->SetText(COLOR_BLACK + Text(kTextMovement));
    m_OkLabel->SetText(COLOR_WHITE + Text(kTextUpgrade));
    m_CancleLabel->SetText(COLOR_WHITE + Text(kTextCancelUpgrade));
}

void ShipSelectUI_UpgradeConfirm_PopUp::ShowPopup(int shipIndex) {
    // OnClickOk buys for this ship, so it is set each time the popup opens.
    m_ShipIndex = shipIndex;
    SetActive(true);

    const int level = Managers::UserData()->GetUserShipData(shipIndex).Level;
    const ShipStatInfo next = Managers::GameBalanceData()->GetShipStatInfo(shipIndex, SaturatingAdd(level, 1));
    // The grades come as attack, defence and movement in x, y and z, so one subtraction gives all
    // three gains.
    const Vec3 gain = GradesOf(next) - GradesOf(Managers::GameBalanceData()->GetShipStatInfo(shipIndex, level));
    m_ContentValue_Attack->SetText(GainText(gain.x));
    m_ContentValue_Defend->SetText(GainText(gain.y));
    m_ContentValue_Movement->SetText(GainText(gain.z));
    m_ShipImage->SetSprite(ImageResourceManager::GetMainUIShipImageName(shipIndex));
    m_LevelLabel->SetText(Text(kTextLevelStep, level, SaturatingAdd(level, 1)));
    m_CostIcon->SetSprite(next.ValueType == ValueType::kGold ? "icon_gold" : "icon_crystal");
    m_CostLabel->SetText(GroupedOrZero(next.Cost));
}

void ShipSelectUI_UpgradeConfirm_PopUp::OnClickOk() {
    PlayButtonFX();
    UserShipData ship = Managers::UserData()->GetUserShipData(m_ShipIndex);
    // Level and price are read again at the click rather than kept from ShowPopup, so the payment
    // goes by the present record.
    const ShipStatInfo next = Managers::GameBalanceData()->GetShipStatInfo(m_ShipIndex, SaturatingAdd(ship.Level, 1));
    const bool upgraded = PayFor({next.ValueType, next.Cost}, [&] {
        ++ship.Level;
        Managers::UserData()->SetSelectedUserShipData(ship);
    });
    // The effect starts before the redraw, which shows the new bars until its next step counts them up from the old.
    if (upgraded) m_ShipSelectUI->DisplayUpgradeEffect(m_ShipIndex);
    // The popup closes and the cards are redrawn after a refused payment too.
    HidePopup();
    m_ShipSelectUI->UpdateUI();
}

void ShipSelectUI_UpgradeConfirm_PopUp::OnClickCancle() {
    CloseIfShown(GetNode());
}

bool ShipSelectUI_UpgradeConfirm_PopUp::OnEscapePress() {
    // Closes just as the cancel button does; the result is passed on by
    // ShipSelectUI::OnEscapePress.
    return CloseIfShown(GetNode());
}

void ShipSelectUI::InitUI() {
    // Read on every call, so the carousel turns to a ship selected since the last one, while the
    // cards are made only once.
    m_CurShipIndex = Managers::UserData()->GetCurrentUserShipData().IndexNumber;
    m_CurShipDisplayIndex = Managers::GameBalanceData()->GetShipDescriptionInfo(m_CurShipIndex).ShipDisplayIndex;
    if (!std::exchange(m_InitFlag, true)) CreateCards();
    // Display places count from 1 and the scroller's from 0, so place 3 is pointer 2. This finds
    // the right card as long as the places run without gaps.
    m_SubShipScroller->SetScrollPointer(static_cast<float>(m_CurShipDisplayIndex) - 1);
    UpdateUI();
}

void ShipSelectUI::CreateCards() {
    // A copy is sorted, which leaves the balance's own list in its order.
    auto ships = Managers::GameBalanceData()->_shipDescriptionInfoList;
    std::ranges::stable_sort(ships, {}, [](const ShipDescriptionInfo& ship) { return ship.ShipDisplayIndex.Get(); });
    for (const ShipDescriptionInfo& ship : ships) {
        ShipSelectUI_Object& card = Instantiate(m_ShipUIObject, m_SubShipScroller->GetNode());
        // Cards join the scroller in display order, which is what lets InitUI find one by its
        // place. The template's node must carry a SubShipScrollObject.
        m_SubShipScroller->AddScrollObject(*card.GetNode().Get<SubShipScrollObject>());
        card.InitUI(*this, ship.ShipIndex);
        m_ShipUIObjectList.push_back(&card);
    }
}

void ShipSelectUI::UpdateUI() {
    for (ShipSelectUI_Object* card : m_ShipUIObjectList) card->UpdateUI();
}

void ShipSelectUI::DisplayUpgradeEffect(int shipIndex) {
    for (ShipSelectUI_Object* card : m_ShipUIObjectList) {
        // A ship that has no card gets no effect.
        if (card->ShipIndex() == shipIndex) card->DisplayUpgradeEffect();
    }
}

void ShipSelectUI::OnClickClose() {
    PlayButtonFX();
    MainLobby().ChangePanel(MainUI::kCharacterPanel);
}

}  // namespace corvallen
