#pragma once

#include <string>

#include "data/item_records.h"
#include "engine/scene/component.h"
#include "foundation/constant.h"
#include "lobby/shop/store_shelf.h"

namespace corvallen {

class IndicatorPopupView;
class Label;
class PaymentBuyConfirmView;
class PaymentPopupAlertView;
class PaymentGoldBuyButton;
class PaymentJewelBuyButton;
class PaymentPopupGoldInfoView;
class PaymentPopupJewelInfoView;
class PaymentPopupTorpedoInfoView;
class PaymentTorpedoBuyButton;
class Sprite;

/// The currency store. A row priced in gold or crystals is bought on the spot. One priced in real money goes to the
/// market's billing, and is credited when that reports it, even if the store has been closed meanwhile.
class PaymentPopupView : public Component {
public:
    // States of the event.
    static constexpr int kPurchaseTried = 100;
    static constexpr int kClosed = 500;

    /// The one report that keeps every distinct listener added.
    CombinedSignal<PaymentPopupView&, int> _paymentPopupViewDelegate;
    CombinedSignal<PaymentPopupView&, int>& PaymentPopupViewEvent = _paymentPopupViewDelegate;

    /// The tabs' objects; `InitLoadPaymentPopupView` takes their views from them.
    Node* _paymentPopupGoldInfoViewGameObject = nullptr;
    PaymentPopupGoldInfoView* _paymentPopupGoldInfoView = nullptr;
    Node* _paymentPopupJewelInfoViewGameObject = nullptr;
    PaymentPopupJewelInfoView* _paymentPopupJewelInfoView = nullptr;
    Sprite* m_GoldPopUpViewButton = nullptr;
    Sprite* m_JewelPopUpViewButton = nullptr;
    Node* _paymentPopupAlertViewGameObject = nullptr;
    PaymentPopupAlertView* _paymentPopupAlertView = nullptr;
    PaymentBuyConfirmView* m_PaymentConfirmView = nullptr;
    IndicatorPopupView* _indicatorPopupView = nullptr;
    /// Shown until the player's first purchase of crystals.
    Node* m_PaymentEventObject = nullptr;
    Label* m_TitleLabel = nullptr;
    Label* m_GoldLabel = nullptr;
    Label* m_CoinLabel = nullptr;

    /// The row of the purchase under way, and the product asked of the market for it.
    PaymentBuyInfoBalance m_paymentBuyInfoBalance;
    int m_paymentItemValueType = 0;
    float m_paymentItemValue = 0;
    int m_productValueType = 0;
    int m_productValue = 0;
    std::string m_strInApp_Code;

    void OnCreate() override;
    void InitLoadPaymentPopupView();
    /// `VX730_POPUP_RECHARGE_COIN` opens the gold tab, `VX730_POPUP_RECHARGE_JEWEL` the crystal tab, anything else the
    /// last one. What was paid for and never credited is credited now.
    void LoadPaymentPopupView(int selectView);
    void RemovePaymentPopupView();
    bool OnEscapePress();

    /// Silent: the tabs' own buttons are the ones that sound.
    void OnClickGoldInfoViewButton();
    void OnClickJewelInfoViewButton();
    void OnClickPaymentPopupViewCloseButton();

    // What a tab's buy button asks for: the gold tab asks first, the crystal tab where the market does not.
    void OnGoldBuyPress(PaymentGoldBuyButton& button, int rowIndex);
    void OnJewelBuyPress(PaymentJewelBuyButton& button, int rowIndex);
    /// The torpedo tab is not connected: nothing installs this.
    void OnTorpedoBuyPress(PaymentTorpedoBuyButton& button, int rowIndex);

    // What a tab's own tab buttons ask for.
    void OnGoldInfoViewTab(PaymentPopupGoldInfoView& view, int state);
    void OnJewelInfoViewTab(PaymentPopupJewelInfoView& view, int state);
    /// Not installed, as the torpedo tab is not connected.
    void OnTorpedoInfoViewTab(PaymentPopupTorpedoInfoView& view, int state);

    // Buy that row of the tab without asking.
    void PaymentPopupGoldInfoViewDelegate(PaymentGoldBuyButton& button, int rowIndex);
    void PaymentPopupJewelInfoViewDelegate(PaymentJewelBuyButton& button, int rowIndex);
    void PaymentPopupTorpedoInfoViewDelegate(PaymentTorpedoBuyButton& button, int rowIndex);
    /// There is no billing for that platform.
    void InApp_CallIAP_iOS() {}

private:
    void ShowGoldTab();
    void ShowJewelTab();
    void HideBothTabs();
    void MarkTabs(bool goldOpen);
    void BuyRow(StoreShelf shelf, int rowIndex);
    void TakeRow(const PaymentBuyInfoBalance& row);
    void Alert(int alertType);
    void OnAlertOk(PaymentPopupAlertView& view, int alertType);
    void BuyForCurrency(StoreShelf shelf, const PaymentBuyInfoBalance& row);
    void Credit(StoreShelf shelf, const PaymentBuyInfoBalance& row);

    // Real money: payment_popup_view_billing.cpp
    /// Both markets' answers come here. The store listens from its opening, for what was paid and never credited,
    /// and again at each purchase.
    void ListenToBilling();
    void ListenToPlayStore();
    void ListenToOneStore();
    /// False when no product has ever been asked for, so that nothing is saved.
    bool BuyForMoney(int rowIndex);
    void OnPlayStorePaid(const std::string& productId);
    void OnOneStorePaid(const std::string& productCode);
    /// The goods of the product that was paid for; false for one that the store does not sell.
    bool CreditPaid(int rowIndex);
    void OnPlayStoreError(const std::string& productId, Constant::PurchaseErrorState state);
    void OnOneStoreError(const std::string& message, int state);
};

/// The save after a purchase, whose answer nobody reads.
void SaveStoreQuietly();

}  // namespace corvallen
