/*
 * Runs the currency store: it switches between the gold and crystal tabs, asks before a sale and
 * carries the sale out. A press on a buy button opens the confirm view, whose OK comes back
 * through the PaymentPopup...InfoViewDelegate methods into BuyRow. From there a crystal row priced
 * in real money goes to BuyForMoney, and other rows to BuyForCurrency, which spends, credits,
 * alerts, logs and saves in one go. InitLoadPaymentPopupView must run before the store is loaded,
 * because it finds the tab views and the alert that the rest relies on.
 */
#include "lobby/shop/payment_popup_view.h"

#include "data/item_records.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/alert/indicator_popup_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/purchase.h"
#include "lobby/shop/payment_dialogs.h"
#include "lobby/shop/payment_popup_info_view.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "online/store/payment_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextTitle = 87;
constexpr int kTextGoldTab = 88;
constexpr int kTextCrystalTab = 89;

// A torpedo row that gives this many or more raises an alert in place of the purchase question.
constexpr int kTooManyTorpedoes = 1000;
constexpr int kAlertTooManyTorpedoes = 71;

constexpr int kLogPageStore = 5;
constexpr int kLogFirstTorpedoRow = 101;
constexpr int kLogFirstGoldRow = 201;

// Crystal packs are not logged here. The analytics entry needs a row paid in crystals whose goods
// match its shelf, while the log sent through the data stream covers gold-priced rows as well.
void LogPurchase(StoreShelf shelf, const PaymentBuyInfoBalance& row, int price) {
    if (shelf == StoreShelf::Jewel) return;
    const bool gold = shelf == StoreShelf::Gold;
    const int product = gold ? ValueType::kGold : ValueType::kTorpedoes;
    if (row.PaymentItemValueType == ValueType::kCrystals && row.ProductValueType == product) {
        VX730KLogManager::Instance()->SaveShopSpendCrystal(gold ? "GOLD" : "TORPEDO", price);
    }

    const int place = row.PaymentItemIndex - 1;
    const bool onShelf = place >= 0 && place < kRowsPerShelf;
    // Gold row 3 gives 201 + 2 = 203 and torpedo row 3 gives 103. A row index outside the shelf is
    // still logged, with item code 0.
    const int itemCode = onShelf ? (gold ? kLogFirstGoldRow : kLogFirstTorpedoRow) + place : 0;
    DataStreamManager* stream = Managers::DataStream();
    if (stream) stream->StartRoutine(stream->Network_SaveLog(kLogPageStore, itemCode));
}

void MarkTab(Sprite& button, bool shown) {
    button.SetSprite(shown ? "main_tap_selected" : "main_tap_not_selected");
}

}  // namespace

// Does nothing unless both the data stream and the player's data exist.
void SaveStoreQuietly() {
    if (Managers::DataStream() && Managers::UserData()) Managers::DataStream()->SaveQuietly();
}

void PaymentPopupView::OnCreate() {
    m_strInApp_Code.clear();
    m_TitleLabel->SetText(COLOR_STORE_TITLE + Text(kTextTitle));
    m_GoldLabel->SetText(COLOR_STORE_TAP + Text(kTextGoldTab));
    m_CoinLabel->SetText(COLOR_STORE_TAP + Text(kTextCrystalTab));
}

void PaymentPopupView::InitLoadPaymentPopupView() {
    // The views are looked up once and kept, and the tab, alert and close methods use these
    // pointers without checking them.
    _paymentPopupGoldInfoView = _paymentPopupGoldInfoViewGameObject->Get<PaymentPopupGoldInfoView>();
    _paymentPopupJewelInfoView = _paymentPopupJewelInfoViewGameObject->Get<PaymentPopupJewelInfoView>();
    _paymentPopupGoldInfoView->BuyEvent.Set(*this, &PaymentPopupView::OnGoldBuyPress);
    _paymentPopupGoldInfoView->TabEvent.Set(*this, &PaymentPopupView::OnGoldInfoViewTab);
    _paymentPopupJewelInfoView->BuyEvent.Set(*this, &PaymentPopupView::OnJewelBuyPress);
    _paymentPopupJewelInfoView->TabEvent.Set(*this, &PaymentPopupView::OnJewelInfoViewTab);
    _paymentPopupAlertView = _paymentPopupAlertViewGameObject->Get<PaymentPopupAlertView>();
    _paymentPopupAlertView->PaymentPopupAlertViewOkEvent.Set(*this, &PaymentPopupView::OnAlertOk);
    _paymentPopupAlertView->InitLoadPaymentPopupAlertView();
    _indicatorPopupView->IndicatorPopupViewEvent.Clear();
    _indicatorPopupView->InitLoadIndicatorPopupView();
}

// Needs the player's data and the payment manager to exist. A selectView other than the two
// recharge codes leaves the tabs and their marks as they were.
void PaymentPopupView::LoadPaymentPopupView(int selectView) {
    SetActive(true);
    // Shown while the player's first-purchase flag is still set; Credit clears the flag and hides
    // this node.
    m_PaymentEventObject->SetActive(Managers::UserData()->FirstInAppPurchaseFlag == INT_True);
    if (selectView == VX730_POPUP_RECHARGE_COIN) OnClickGoldInfoViewButton();
    if (selectView == VX730_POPUP_RECHARGE_JEWEL) OnClickJewelInfoViewButton();
    ListenToBilling();
    Managers::Payment()->OfferPendingPurchases();
}

void PaymentPopupView::RemovePaymentPopupView() {
    _indicatorPopupView->RemoveIndicatorPopupView();
    _paymentPopupAlertView->RemovePaymentPopupAlertView();
    SetActive(false);
}

void PaymentPopupView::OnClickPaymentPopupViewCloseButton() {
    PlayButtonFX();
    // The listener hears of the closing while the store is still active. The back key goes
    // straight to RemovePaymentPopupView and sends no such event.
    PaymentPopupViewEvent(*this, kClosed);
    RemovePaymentPopupView();
}

bool PaymentPopupView::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    // The alert is tried first, then the question, and the store itself closes only when neither
    // was open. The short circuit keeps one press from closing both boxes.
    if (!_paymentPopupAlertView->OnEscapePress() && !m_PaymentConfirmView->OnEscapePress()) RemovePaymentPopupView();
    return true;
}

// The store's own tab buttons switch the view and the marks together, whereas the Show methods
// alone leave the marks untouched.
void PaymentPopupView::OnClickGoldInfoViewButton() {
    ShowGoldTab();
    MarkTabs(true);
}

void PaymentPopupView::OnClickJewelInfoViewButton() {
    ShowJewelTab();
    MarkTabs(false);
}

void PaymentPopupView::ShowGoldTab() {
    _paymentPopupJewelInfoView->RemovePaymentPopupJewelInfoView();
    _paymentPopupGoldInfoView->LoadPaymentPopupGoldInfoView();
}

void PaymentPopupView::ShowJewelTab() {
    _paymentPopupGoldInfoView->RemovePaymentPopupGoldInfoView();
    // Loading also redraws the crystal buttons, so prices the market has told since the last
    // showing appear.
    _paymentPopupJewelInfoView->LoadPaymentPopupJewelInfoView();
}

void PaymentPopupView::HideBothTabs() {
    _paymentPopupGoldInfoView->RemovePaymentPopupGoldInfoView();
    _paymentPopupJewelInfoView->RemovePaymentPopupJewelInfoView();
}

void PaymentPopupView::MarkTabs(bool goldOpen) {
    MarkTab(*m_GoldPopUpViewButton, goldOpen);
    MarkTab(*m_JewelPopUpViewButton, !goldOpen);
}

// A tab's own buttons leave the tab buttons' marks as they are, and the open tab's own button does nothing.
void PaymentPopupView::OnGoldInfoViewTab(PaymentPopupGoldInfoView&, int state) {
    if (state == PaymentPopupInfoView::kTorpedoTab) HideBothTabs();
    if (state == PaymentPopupInfoView::kJewelTab) ShowJewelTab();
}

void PaymentPopupView::OnJewelInfoViewTab(PaymentPopupJewelInfoView&, int state) {
    if (state == PaymentPopupInfoView::kTorpedoTab) HideBothTabs();
    if (state == PaymentPopupInfoView::kGoldTab) ShowGoldTab();
}

void PaymentPopupView::OnTorpedoInfoViewTab(PaymentPopupTorpedoInfoView&, int state) {
    if (state == PaymentPopupInfoView::kJewelTab) ShowJewelTab();
    if (state == PaymentPopupInfoView::kGoldTab) ShowGoldTab();
}

void PaymentPopupView::Alert(int alertType) {
    _paymentPopupAlertView->LoadPaymentPopupAlertView(alertType);
}

// The crystal-shortage question opens the crystal tab with its mark. Left on the gold tab button, the mark would name
// the tab that is not shown: this store shows the tab views without buttons of their own, so the marks are the only
// word a player has of which tab is open.
void PaymentPopupView::OnAlertOk(PaymentPopupAlertView&, int alertType) {
    // A plain message reports here as well, since its confirm button counts as OK, but it needs no
    // follow-up.
    if (alertType != VX730_POPUP_RECHARGE_JEWEL) return;
    ShowJewelTab();
    MarkTabs(false);
}

void PaymentPopupView::OnGoldBuyPress(PaymentGoldBuyButton& button, int rowIndex) {
    m_PaymentConfirmView->LoadView(&button, nullptr, nullptr, rowIndex, true);
}

void PaymentPopupView::OnTorpedoBuyPress(PaymentTorpedoBuyButton& button, int rowIndex) {
    // The row has to be taken first, because the check below reads m_productValue.
    TakeRow(StoreRow(StoreShelf::Torpedo, rowIndex));
    if (m_productValue >= kTooManyTorpedoes) return Alert(kAlertTooManyTorpedoes);
    m_PaymentConfirmView->LoadView(nullptr, nullptr, &button, rowIndex, true);
}

// Keeps the chosen row in the members, both whole and split into its fields. BuyRow goes on with
// its own local copy after calling this.
void PaymentPopupView::TakeRow(const PaymentBuyInfoBalance& row) {
    m_paymentBuyInfoBalance = row;
    m_paymentItemValueType = row.PaymentItemValueType;
    m_paymentItemValue = row.PaymentItemValue;
    m_productValueType = row.ProductValueType;
    m_productValue = row.ProductValue;
}

// The confirm view calls this on OK. The button serves only to pick the overload of shelf; the row
// is looked up again from its index.
void PaymentPopupView::PaymentPopupGoldInfoViewDelegate(PaymentGoldBuyButton&, int rowIndex) {
    BuyRow(StoreShelf::Gold, rowIndex);
}

void PaymentPopupView::PaymentPopupJewelInfoViewDelegate(PaymentJewelBuyButton&, int rowIndex) {
    BuyRow(StoreShelf::Jewel, rowIndex);
}

void PaymentPopupView::PaymentPopupTorpedoInfoViewDelegate(PaymentTorpedoBuyButton&, int rowIndex) {
    BuyRow(StoreShelf::Torpedo, rowIndex);
}

// The crystal shelf is the one place where a row may be paid in real money. A real-money row on
// another shelf falls through to BuyForCurrency, which sells nothing for it.
void PaymentPopupView::BuyRow(StoreShelf shelf, int rowIndex) {
    const PaymentBuyInfoBalance row = StoreRow(shelf, rowIndex);
    TakeRow(row);
    const bool crystalShelf = shelf == StoreShelf::Jewel;
    if (crystalShelf && row.PaymentItemValueType == ValueType::kRealMoney) {
        // A false result ends the purchase here, without the save below.
        if (!BuyForMoney(row.PaymentItemIndex)) return;
    } else {
        BuyForCurrency(shelf, row);
        // The crystal shelf reports only what it can sell for; a row of another kind is not an attempt.
        const bool currency =
            row.PaymentItemValueType == ValueType::kGold || row.PaymentItemValueType == ValueType::kCrystals;
        // Sent after a failed sale too, such as one short of crystals: it tells of an attempt, not
        // of a success.
        if (!crystalShelf || currency) PaymentPopupViewEvent(*this, kPurchaseTried);
    }
    // BuyForCurrency saves only after a completed sale, while the crystal shelf also saves here
    // whatever came of it.
    if (crystalShelf) SaveStoreQuietly();
}

// The price is taken first and the goods are credited only once the spending has succeeded, so a
// player who cannot pay leaves with nothing changed. Missing managers end the sale silently.
void PaymentPopupView::BuyForCurrency(StoreShelf shelf, const PaymentBuyInfoBalance& row) {
    if (!Managers::UserData() || !Managers::GameBalanceData()) return;
    UserDataManager& player = *Managers::UserData();
    const int price = Truncate(row.PaymentItemValue);
    if (row.PaymentItemValueType == ValueType::kCrystals) {
        // Being short of crystals raises the question whose OK leads to the crystal tab.
        if (!player.SetSpendJewel(price)) return Alert(VX730_POPUP_RECHARGE_JEWEL);
    } else if (row.PaymentItemValueType != ValueType::kGold || !player.SetSpendGold(price)) {
        return;
    }

    PlayFX(FX_SOUND::FX_Button_Purchase);
    Credit(shelf, row);
    Alert(VX730_POPUP_PURCHASE_OK);
    // The torpedo shelf logs before its save, the gold shelf after it.
    if (shelf == StoreShelf::Torpedo) LogPurchase(shelf, row, price);
    SaveStoreQuietly();
    if (shelf != StoreShelf::Torpedo) LogPurchase(shelf, row, price);
}

// Relies on BuyForCurrency having checked the player's data. The goods follow the row's product
// type, except that torpedoes are added only for the torpedo shelf.
void PaymentPopupView::Credit(StoreShelf shelf, const PaymentBuyInfoBalance& row) {
    UserDataManager& player = *Managers::UserData();
    const bool torpedoShelf = shelf == StoreShelf::Torpedo;
    if (row.ProductValueType == ValueType::kGold) player.SetPurchaseGold(row.ProductValue);
    if (row.ProductValueType == ValueType::kTorpedoes && torpedoShelf)
        Managers::Torpedo()->AddTorpedo(row.ProductValue);
    if (row.ProductValueType == ValueType::kCrystals) player.SetPurchaseJewel(row.ProductValue);
    // Crystals bought from the gold or crystal shelf use up the first-purchase event, so its node
    // is hidden at once and stays hidden at the next load.
    if (row.ProductValueType == ValueType::kCrystals && !torpedoShelf) {
        player.FirstInAppPurchaseFlag = INT_False;
        m_PaymentEventObject->SetActive(false);
    }
    PlayFX(FX_SOUND::FX_Etc_Gain);
}

}  // namespace corvallen
