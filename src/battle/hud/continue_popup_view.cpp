/*
 * Fills the labels of the continue offer and passes the player's choice to its listener. The fixed
 * words are set once at creation, whereas the price and the crystals are read only when the init
 * method is called, so it must run again before a later showing to be up to date.
 */
#include "battle/hud/continue_popup_view.h"

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/text/numbers.h"
#include "foundation/constant_colors.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

constexpr int kTextSunk = 130;
constexpr int kTextOffer = 131;
constexpr int kTextDecline = 135;
constexpr int kTextContinue = 136;
constexpr int kTextOwned = 137;

}  // namespace

void Continue_PopupView::OnCreate() {
    m_TitleLabel->SetText(Constant::COLOR_CONTINUE_TITLE + Text(kTextContinue));
    m_ReviveWordLabel1->SetText(Constant::COLOR_CONTINUE_DESCRIPTION + Text(kTextSunk));
    m_ReviveWordLabel2->SetText(Constant::COLOR_CONTINUE_DESCRIPTION + Text(kTextOffer));
    m_CloseLabel->SetText(Constant::COLOR_CONTINUE_BUTTON + Text(kTextDecline));
    m_ContinueLabel->SetText(Constant::COLOR_CONTINUE_BUTTON + Text(kTextContinue));
    m_GoldPossessLabel->SetText(Constant::COLOR_CONTINUE_GOLD_LABEL + Text(kTextOwned));
}

void Continue_PopupView::Init_Continue_PopupView() {
    const GameBalanceDataManager* balance = Managers::GameBalanceData();
    const UserDataManager* player = Managers::UserData();
    // Without the balance data or the player's data, the number shown is 0.
    _crystalExpend->SetText(GroupedOrZero(balance ? balance->CrystalExpendForContinue() : 0));
    _crystalHave->SetText(GroupedOrZero(player ? player->GetGameJewel() : 0));
}

void Continue_PopupView::Report(int state) {
    // The listener is called before the popup hides, so it still finds it active.
    Continue_PopupViewEvent(*this, state);
    SetActive(false);
}

}  // namespace corvallen
