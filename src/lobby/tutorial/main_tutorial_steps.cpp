/*
 * Runs the single steps of the lobby tour. Most fill their labels from the text table on creation,
 * and those with pages turn them on a tap or, for the escorts, on scrolling. Several steps drive
 * the live lobby screens through GameUIManager, so those screens must exist before the step does
 * its work. The item step shares the player's data with the shop: it equips a Shout, marks the
 * tutorial as finished and can start the battle, where a torpedo is spent before the save and the
 * scene loads after its answer.
 */
#include "lobby/tutorial/main_tutorial_steps.h"

#include <algorithm>

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "lobby/select/stage_buttons.h"
#include "lobby/select/stage_select_ui.h"
#include "lobby/select/sub_ship_scroller.h"
#include "lobby/select/sub_ship_select_ui.h"
#include "lobby/shop/game_shop_manager.h"
#include "lobby/shop/game_shop_parts.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr float kGreetingSeconds = 2;
// Scroll positions count from 0, so the third card stands at 2.
constexpr float kThirdCard = 2;
constexpr int kTutorialStage = 1;

constexpr int kTextWelcome = 215;
constexpr int kTextCaptain = 200;
constexpr int kTextFormations = 201;
constexpr int kTextTapFlagship = 195;
constexpr int kTextFlagship = 202;
constexpr int kTextUpgrades = 203;
constexpr int kTextTapEscorts = 194;
constexpr int kTextOpenDictionary = 236;
constexpr int kTextSwipeEscorts = 204;
constexpr int kTextDeployEscorts = 205;
constexpr int kTextTapToSail = 216;
constexpr int kTextItemShop = 208;
constexpr int kTextTakeGift = 209;
constexpr int kTextGift = 210;
constexpr int kTextShout = 211;
constexpr int kTextItemsInBattle = 212;
constexpr int kTextTorpedoes = 213;

SubShipSelectUI& EscortPanel() {
    return *GameUIManager::Instance()->m_MainUI->m_SubShipSelectUI;
}

GameShopManager& Shop() {
    return *GameUIManager::Instance()->m_GameShopManager;
}

void SetWhite(Label* label, int textId) {
    label->SetText(COLOR_WHITE + Text(textId));
}

}  // namespace

// The tap area stays off until OnFrame has counted out the greeting.
void MainTutorial_StartTutorial::OnCreate() {
    m_Collider->SetActive(false);
    SetWhite(m_Label, kTextWelcome);
}

void MainTutorial_Character::OnCreate() {
    SetWhite(m_CharacterLabel, kTextCaptain);
}

void MainTutorial_Tactic::OnFirstFrame() {
    m_TacticLabel->SetText(Text(kTextFormations));
    m_PressShipLabel->SetText(Text(kTextTapFlagship));
}

// The comparison is strict: with frames of 0.5 seconds the sum is 2.0 at the fourth, which is not
// enough, and the area opens at the fifth, at 2.5. The timer is never set back, so a later showing
// takes taps at once.
void MainTutorial_StartTutorial::OnFrame() {
    timer += Time::Delta();
    if (timer > kGreetingSeconds) m_Collider->SetActive(true);
}

// Exactly one page is left active: ShowPage(3) of four shows pages[2] and hides the others. The
// number must lie between 1 and the page count, as it is used as an index unchecked. Pages() reads
// the node fields at each call, so they must be assigned before the base OnCreate runs.
void MainTutorialPages::ShowPage(int number) {
    const std::vector<Node*> pages = Pages();
    for (Node* page : pages) page->SetActive(page == pages[number - 1]);
}

void MainTutorial_Ship::OnCreate() {
    MainTutorialPages::OnCreate();
    SetWhite(m_ExplainLabel1, kTextFlagship);
    SetWhite(m_ExplainLabel2, kTextUpgrades);
    SetWhite(m_ExplainLabel3, kTextTapEscorts);
}

// Page 2, which is up while the dictionary is open, has no label to fill.
void MainTutorial_SubShip::OnCreate() {
    MainTutorialPages::OnCreate();
    SetWhite(m_ExplainLabel1, kTextOpenDictionary);
    SetWhite(m_ExplainLabel3, kTextSwipeEscorts);
    SetWhite(m_ExplainLabel4, kTextDeployEscorts);
}

void MainTutorial_SubShip::OnFirstFrame() {
    EscortPanel().m_SubShipScroll->SetScrollPointer(0);
}

void MainTutorial_SubShip::OnFrame() {
    // A new player owns only two escorts, whose drag stops at the second: waiting for the third, the step would never
    // move on, and the tour would hold the lobby for good.
    const float goal = std::min(kThirdCard, m_Scroller->LastPosition());
    // With a last position of 1 the goal is 1; with 4 it stays at 2. Testing the page first keeps
    // scrolling on other pages from counting, and ends the check once page 4 is up.
    if (IsOnPage(3) && m_Scroller->m_DestScrollPointer >= goal) ShowPage(4);
}

// Forwards the tap to the escort panel's own handler, so the real dictionary opens under the tour;
// OnClickDictionaryClose closes that same one.
void MainTutorial_SubShip::OnClickDictionary() {
    PlayFX(FX_SOUND::FX_Button_GameReady);
    EscortPanel().OnClickDictionaryClick();
    ShowPage(2);
}

void MainTutorial_SubShip::OnClickDictionaryClose() {
    PlayFX(FX_SOUND::FX_Button_GameReady);
    EscortPanel().m_SubShipDictionary->OnClickCloseButton();
    ShowPage(3);
}

// Opens page 1 itself instead of calling the base OnCreate, which would do the same.
void MainTutorial_REady::OnCreate() {
    m_ReadyLabel1->SetText(Text(kTextTapToSail));
    m_ReadyLabel2->SetText(Text(kTextTapToSail));
    ShowReadyObject1();
}

void MainTutorial_StageSelect::OnCreate() {
    m_Label->SetText(Text(kTextTapToSail));
    m_StageSelectUIObject->InitUI(*GameUIManager::Instance()->m_StageSelectUI,
                                  Managers::GameBalanceData()->GetStageData(kTutorialStage));
}

// Written anew at each frame, so a drag of the map is undone at the next one.
void MainTutorial_StageSelect::OnFrame() {
    GameUIManager::Instance()->m_StageSelectUI->SetScrollPosition(0);
}

// The base OnCreate is not called, as it would open page 1. The coin label starts from the
// player's balance, and OnFrame replaces it with the figure that the shop displays.
void MainTutorial_ItemBuy::OnCreate() {
    m_CoinLabel->SetText(GroupedOrZero(Managers::UserData()->GameCoin()));
    SetWhite(m_Explain1Label1, kTextItemShop);
    SetWhite(m_Explain1Label2, kTextTakeGift);
    SetWhite(m_Explain1Label3, kTextGift);
    SetWhite(m_Explain2Label1, kTextShout);
    SetWhite(m_Explain3Label1, kTextItemsInBattle);
    SetWhite(m_Explain3Label2, kTextTorpedoes);
    ShowPage(2);
    DrawShout(false);
}

// Drawn without the shop's refresh, which would put the Shout on the bill.
void MainTutorial_ItemBuy::DrawShout(bool active) const {
    m_ShoutButton->UpdateUI(true, active, Managers::UserData()->GetGameItemCount(VX730_ITEM_SHOUT));
}

void MainTutorial_ItemBuy::OnFrame() {
    m_CoinLabel->SetText(GroupedOrZero(Managers::UserData()->ShopDisplayGameCoin));
}

void MainTutorial_ItemBuy::OnClickBuy() {
    PlayButtonFX();
    Managers::UserData()->SetPurchaseGameItem(VX730_ITEM_SHOUT, 1);
    ShowPage(2);
    DrawShout(false);
}

void MainTutorial_ItemBuy::OnClickItem() {
    UserDataManager& player = *Managers::UserData();
    if (player.TutorialFlagV119) {
        // A replay taps the shop's own button: it prices the whole bill, and will not equip what cannot be paid for.
        Shop().OnClickShoutButton();
    } else {
        // On the first run the item is equipped directly, past the shop's button and its pricing.
        // This is a toggle, so it must run once per showing; turning to page 3 right after takes
        // the item's page away.
        PlayButtonFX();
        player.ToggleGameItemEquip(VX730_ITEM_SHOUT);
        DrawShout(true);
    }
    ShowPage(3);
}

void MainTutorial_ItemBuy::OnClickToGameStart() {
    PlayButtonFX();
    ShowPage(4);
}

// The flag is set before the shop is switched in, so the shop already finds the tutorial finished.
void MainTutorial_ItemBuy::OnClickEndTutorial() {
    PlayButtonFX();
    Finish();
    GameUIManager::Instance()->SwitchToGameShopManager();
}

void MainTutorial_ItemBuy::OnClickGameStartButton() {
    PlayFX(FX_SOUND::FX_Button_GameStart);
    // Must be read before Finish, which sets the flag: read afterwards, a first run would look
    // like a replay.
    const bool replay = Managers::UserData()->TutorialFlagV119;
    Finish();
    // By now the step is closed and the tutorial counts as finished. Without a torpedo the player
    // gets the alert, and nothing has been bought or spent.
    if (!Managers::Torpedo()->HaveTorpedo())
        return GameUIManager::Instance()->LoadUIRootAlertView(VX730_POPUP_RECHARGE_HEART);
    // A replay may have passed through the store, which wipes the bill off the top bar.
    if (replay) Shop().UpdateUI();
    // The purchases, the torpedo and the balances are settled ahead of Save, so that the one
    // request covers them all.
    GameShopManager::BuyEquippedZeroCountItems(false);
    Managers::Torpedo()->ConsumeTorpedo();
    GameShopManager::PayShownBalances();
    if (!Managers::DataStream() || !Managers::UserData()) return;
    // The shop's own start lies open below once the step is gone: it stays covered until the answer, lest a second
    // press spend a second torpedo on the same battle.
    Shop()._dontTouchPanel->SetActive(true);
    // Finish has already hidden this step when the answer arrives, so OnGameStartSaved works on
    // the shop and the managers, not on the step's own nodes.
    Managers::DataStream()->Save({*this, &MainTutorial_ItemBuy::OnGameStartSaved});
}

// The cover is lifted first, whatever the result, so a failed save leaves the shop usable.
void MainTutorial_ItemBuy::OnGameStartSaved(int resultCode) {
    Shop()._dontTouchPanel->SetActive(false);
    if (resultCode == NETWORK_RESULTCODE_OK) {
        // The log entry is recorded and then sent, both before the scene change.
        VX730KLogManager::Instance()->SaveGameStart();
        VX730KLogManager::Instance()->SendToServer();
        Scenes::Load(SCENE_GameMainLoadingScene);
        return;
    }
    // The torpedo goes back, as at the shop's own start: a battle that was never sailed costs none.
    Managers::Torpedo()->AddTorpedo(1);
    GameUIManager::Instance()->LoadUIRootAlertView(VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
}

// Both ways out of the step pass through here; on a replay the flag is simply set again.
void MainTutorial_ItemBuy::Finish() {
    SetActive(false);
    Managers::UserData()->TutorialFlagV119 = true;
}

}  // namespace corvallen
