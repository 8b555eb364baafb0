/*
 * Runs the lobby: opens the first screen, switches between screens, and turns the answers of the
 * alert box and the store popup into purchases or further popups. A purchase for crystals comes in
 * as an alert type, which UIRootAlertViewDelegate maps to an event method; that spends, grants,
 * saves and redraws. The balances live in the shared user data. The top bar holds no copy of them
 * but reads them again on each screen switch and after a purchase, and the torpedoes once a second
 * as well.
 */
#include "lobby/game_ui_manager.h"

#include "data/game_balance_data_manager.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/numbers.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/free_charge_notice_window.h"
#include "lobby/main_ui.h"
#include "lobby/pop_up_manager.h"
#include "lobby/select/stage_select_ui.h"
#include "lobby/shop/game_shop_manager.h"
#include "lobby/shop/payment_popup_view.h"
#include "lobby/tutorial/main_tutorial.h"
#include "online/bridges/tapjoy_manager.h"
#include "online/player/torpedo_displayer.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "social/pvp/pvp_ui.h"
#include "social/rewards/coupon_alerts.h"

namespace corvallen {
namespace {

using namespace Constant;

/// From this many torpedoes on the top bar shows no countdown, whatever the balance's cap.
constexpr int kTorpedoesShownFull = 5;
constexpr int kTextInviteTitle = 305;
constexpr int kTextInviteMessage = 306;
constexpr int kTextInviteData = 307;

}  // namespace

void GameUIManager::OnCreate() {
    CacheInstance(*this);
    PlayBGM(BGM_SOUND::BGM_GAMEPLAY1);
    // A given node replaces the popup set in the pointer. Either way there must be a popup from
    // here on, as the next lines use it untested.
    if (_paymentPopupViewObject) _paymentPopupView = _paymentPopupViewObject->Get<PaymentPopupView>();
    // Cleared first, so that the lobby is the only listener once it has added itself.
    _paymentPopupView->PaymentPopupViewEvent.Clear();
    _paymentPopupView->PaymentPopupViewEvent.Add(*this, &GameUIManager::PaymentPopupViewDelegate);
    _paymentPopupView->InitLoadPaymentPopupView();
    m_UIRootAlertView->UIRootAlertViewEvent.Set(*this, &GameUIManager::UIRootAlertViewDelegate);
    InitializeGameTorpedoInfo();
    if (Managers::CountryCode() != "kr") m_FreeGoldButton->SetActive(false);

    if (Managers::UserData()->SelectedGameType == VX730_GAMEMODE_PVP) {
        // Back from a PVP battle: the screen opens at once, and starts over when its lists are fresh.
        DataStreamManager* stream = Managers::DataStream();
        stream->RetryPVP(
            [stream] {
                // Read inside the lambda, so the name and stage are those of the moment the
                // request is sent.
                const UserDataManager& player = *Managers::UserData();
                stream->PVP_Request_Recommend(player.UserNickName, player.GetUserMaxClearStage());
            },
            {*this, &GameUIManager::PVPRecommendListDelegate});
        SwitchToPVPUI();
    } else {
        SwitchToGameMainUI();
    }
    m_FacebookLink.SetData(Text(kTextInviteTitle), Text(kTextInviteMessage), Text(kTextInviteData));
    TapjoyManager::InitPlacementEvent({}, {*this, &GameUIManager::TapJoyFailed}, {}, {}, {});
}

// A failed request is tried again a few times, after a pause, and then alerted. Sent again at once and for ever, a
// refusal that lasts (a server that is down, a checksum or sequence error) would have the lobby send a request each
// frame for as long as it stays open, and never say why the duel lists are missing.
void GameUIManager::PVPRecommendListDelegate(int resultCode, const std::string&) {
    // A failure ends the chain: the friends are not asked for, and the screen is not started over.
    if (resultCode != NETWORK_RESULTCODE_OK) return AlertOnFailure(resultCode);
    DataStreamManager* stream = Managers::DataStream();
    stream->RetryPVP(
        [stream] {
            const UserDataManager& player = *Managers::UserData();
            stream->PVP_Request_FriendList(player.UserNickName, player.GetUserMaxClearStage());
        },
        {*this, &GameUIManager::PVPFriendListDelegate});
}

// A player who has left the PVP screen by then is not taken back to it.
void GameUIManager::PVPFriendListDelegate(int resultCode, const std::string&) {
    if (resultCode != NETWORK_RESULTCODE_OK) return AlertOnFailure(resultCode);
    if (m_PVPUI->IsActiveSelf()) SwitchToPVPUI();
}

void GameUIManager::OnFrame() {
    if (Input::KeyDown(Key::Back)) OnEscapePress();
}

bool GameUIManager::OnEscapePress() {
    // The first panel to take the key ends the chain, so one press closes one thing and the order
    // here is the priority.
    const bool taken = m_FreeChargeNoticeWindow->OnEscapePress() || m_MainUI->OnEscapePress() ||
                       m_PVPUI->OnEscapePress() || m_UIRootAlertView->OnEscapePress() ||
                       m_GameShopManager->OnEscapePress() || _paymentPopupView->OnEscapePress();
    if (!taken) LoadUIRootAlertView(VX730_POPUP_MESSAGE_EXIT);
    return taken;
}

// The four switches share an order: show the panel, fill it, then redraw the top bar. Filling
// comes second so that it works on a panel that is already active.
void GameUIManager::SwitchToGameMainUI() {
    ShowOnly(Screen::Main);
    m_MainUI->InitUI();
    RefreshTopBar();
}

void GameUIManager::SwitchToGameShopManager() {
    ShowOnly(Screen::Shop);
    m_GameShopManager->UpdateUI();
    RefreshTopBar();
}

void GameUIManager::SwitchToStageSelectManager() {
    ShowOnly(Screen::StageSelect);
    m_StageSelectUI->InitUI();
    RefreshTopBar();
}

void GameUIManager::SwitchToPVPUI() {
    ShowOnly(Screen::PVP);
    m_PVPUI->ShowUI();
    m_PVPUI->Init();
    RefreshTopBar();
}

void GameUIManager::ShowOnly(Screen screen) {
    m_DisplayTopBarSprite->SetSprite(ImageResourceManager::GetTopBG(screen == Screen::Main ? 0 : 1));
    m_MainUI->SetActive(screen == Screen::Main);
    m_GameShopManager->SetActive(screen == Screen::Shop);
    // Skipped for the shop, so a stage select that was open stays open beneath it, and one that
    // was closed stays closed.
    if (screen != Screen::Shop) m_StageSelectUI->SetActive(screen == Screen::StageSelect);
    // The PVP screen is only closed here; SwitchToPVPUI opens it through the screen's own ShowUI.
    if (screen != Screen::PVP) m_PVPUI->RemoveUI();
}

void GameUIManager::LoadPVPLists(Listener<bool> done) {
    DataStreamManager* stream = Managers::DataStream();
    // Copied once, so both requests ask for the same player and stage even if the user data
    // changes in between.
    const std::string name = Managers::UserData()->UserNickName;
    const int stage = Managers::UserData()->GetUserMaxClearStage();

    // Both paths end here. The alert is raised before `done` hears the outcome, and an OK code
    // raises none.
    const auto finish = [this, done](int code, const std::string&) {
        AlertOnFailure(code);
        done(code == NETWORK_RESULTCODE_OK);
    };
    // Captures by value, since an answer can come after LoadPVPLists has returned and its locals
    // are gone.
    const auto onOpponents = [=, this](int code, const std::string& text) {
        // Without opponents the friends are not fetched, and `done` hears false at once.
        if (code != NETWORK_RESULTCODE_OK) return finish(code, text);
        stream->RetryPVP([=] { stream->PVP_Request_FriendList(name, stage); }, {*this, finish});
    };
    stream->RetryPVP([=] { stream->PVP_Request_Recommend(name, stage); }, {*this, onOpponents});
}

void GameUIManager::LoadUIRootAlertView(int alertType, const std::vector<std::string>& words) {
    m_UIRootAlertView->LoadUIRootAlertView(alertType, words);
}

void GameUIManager::AlertOnFailure(int resultCode) {
    if (resultCode != NETWORK_RESULTCODE_OK) LoadUIRootAlertView(AlertForResult(resultCode));
}

// The type of the alert that was answered is all that says what the player agreed to, so an alert
// that should lead to an action needs its own type and a case here.
void GameUIManager::UIRootAlertViewDelegate(UIRootAlertView&, int alertType) {
    switch (alertType) {
        case VX730_POPUP_RECHARGE_COIN:
        // The alert type doubles as the tab: the gold alert opens the gold tab, the crystal alert
        // the crystal tab.
        case VX730_POPUP_RECHARGE_JEWEL: return LoadPaymentPopupView(alertType);
        case VX730_POPUP_MESSAGE_EXIT:
        case VX730_POPUP_ERROR_USERSEQUENCE_ERROR: return Device::Quit();
        case VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT2: return Event_Purchase_SubShipSlot2();
        case VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT3: return Event_Purchase_SubShipSlot3();
        case VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT4: return Event_Purchase_SubShipSlot4();
        case VX730_POPUP_RECHARGE_HEART: return Event_Recharge_Heart();
        default: return;
    }
}

void GameUIManager::LoadPaymentPopupView(int tab) {
    _paymentPopupView->LoadPaymentPopupView(tab);
}

void GameUIManager::PaymentPopupViewDelegate(PaymentPopupView&, int state) {
    if (state == PaymentPopupView::kPurchaseTried) LoadGameGoldAndGameJewelInfo();
}

void GameUIManager::ShowLuckyCouponAlert() {
    m_LuckyCouponAlertView->ShowPopupView();
}

void GameUIManager::RefreshTopBar() {
    LoadGameGoldAndGameJewelInfo();
    UpdateTorpedoUI();
}

void GameUIManager::LoadGameGoldAndGameJewelInfo() {
    // Without user data the labels keep the text they have.
    if (!Managers::UserData()) return;
    const UserDataManager& player = *Managers::UserData();
    _displayGameGoldLabel->SetText(COLOR_MAIN_TOP_LABEL + GroupedOrZero(player.GetCoinDisplayGold()));
    _displayGameJewelLabel->SetText(COLOR_MAIN_TOP_LABEL + GroupedOrZero(player.GetJewelDisplay()));
}

void GameUIManager::UpdateTorpedoUI() {
    if (!Managers::UserData()) return;
    const int count = Managers::Torpedo()->GetTorpedoCount();
    if (_displayTorpedoLabel) _displayTorpedoLabel->SetText("X " + GroupedOrZero(count));
    // An empty text stands for no countdown: with 5 torpedoes none is passed, with 4 the time is.
    m_TorpedoDisplayer->UpdateUI(count, count >= kTorpedoesShownFull ? "" : TorpedoCountdownText());
}

void GameUIManager::InitializeGameTorpedoInfo() {
    StartRoutine(LoadGameTorpedoInfo(), "LoadGameTorpedoInfo");
}

Routine GameUIManager::LoadGameTorpedoInfo() {
    for (;;) {
        // Updated before the wait, so the bar is right from the start and not a second late. The
        // loop has no end of its own.
        UpdateTorpedoUI();
        co_await Seconds{1};
    }
}

void GameUIManager::OnClickPurchaseTorpedoButton() {
    // A refill is offered only when no torpedo is left; with one or more the button does nothing
    // and makes no sound.
    if (Managers::UserData()->TorpedoCount != 0) return;
    StopAllFX();
    PlayButtonFX();
    LoadUIRootAlertView(VX730_POPUP_RECHARGE_HEART);
}

void GameUIManager::OnClickPurchaseGameGoldButton() {
    OpenStoreFromTopBar(VX730_POPUP_RECHARGE_COIN);
}

void GameUIManager::OnClickPurchaseGameJewelButton() {
    OpenStoreFromTopBar(VX730_POPUP_RECHARGE_JEWEL);
}

void GameUIManager::OpenStoreFromTopBar(int tab) {
    // Stopped before the click is played; the other way round, the click would be cut off too.
    StopAllFX();
    PlayButtonFX();
    LoadPaymentPopupView(tab);
}

void GameUIManager::Event_Purchase_SubShipSlot2() {
    if (Managers::UserData() && Managers::GameBalanceData())
        PurchaseSlot(2, Managers::GameBalanceData()->SubShipUnlockCost2());
}

void GameUIManager::Event_Purchase_SubShipSlot3() {
    if (Managers::UserData() && Managers::GameBalanceData())
        PurchaseSlot(3, Managers::GameBalanceData()->SubShipUnlockCost3());
}

void GameUIManager::Event_Purchase_SubShipSlot4() {
    if (Managers::UserData() && Managers::GameBalanceData())
        PurchaseSlot(4, Managers::GameBalanceData()->SubShipUnlockCost4());
}

void GameUIManager::PurchaseSlot(int slot, int price) {
    // The count is set to the slot's number, not raised by one: buying slot 3 makes it 3. This
    // runs only once the crystals are spent.
    PurchaseForCrystals(price, [slot] { Managers::UserData()->SubShipEquipAvailableSlotCount = slot; });
    // Also runs after a refusal, when there is nothing new to show.
    m_MainUI->UpdateUI();
}

void GameUIManager::Event_Recharge_Heart() {
    if (!Managers::UserData() || !Managers::GameBalanceData()) return;
    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    // Fills up to the cap instead of adding to the count. Capturing `balance` by reference works
    // because PurchaseForCrystals calls the lambda before it returns; if the grant were ever put
    // off, it would have to be captured another way.
    PurchaseForCrystals(balance.TorpedoRechargeCost(),
                        [&] { Managers::UserData()->TorpedoCount = balance.TorpedoMaxValue(); });
    UpdateTorpedoUI();
}

void GameUIManager::PurchaseForCrystals(int price, const std::function<void()>& grant) {
    // The spending decides. If it is refused, nothing is granted or saved, and the alert that
    // leads to the store's crystal tab comes up instead.
    if (!Managers::UserData()->SetSpendJewel(price)) return LoadUIRootAlertView(VX730_POPUP_RECHARGE_JEWEL);
    PlayFX(FX_SOUND::FX_Button_Purchase);
    grant();
    // Saved after the grant, so that the price and what it bought go into the same save. Moved
    // above it, the save could hold the payment without the goods.
    if (Managers::DataStream()) Managers::DataStream()->SaveQuietly();
    LoadGameGoldAndGameJewelInfo();
    LoadUIRootAlertView(VX730_POPUP_PURCHASE_OK);
}

}  // namespace corvallen
