#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "lobby/shop/store_shelf.h"

namespace corvallen {

class Label;
class PaymentGoldBuyButton;
class PaymentJewelBuyButton;
class PaymentPopupView;
class PaymentTorpedoBuyButton;

/// A small view over the store, which the back key closes without an answer.
class PaymentDialog : public Component {
public:
    /// False when it was not open.
    bool OnEscapePress();
};

/// Says what a store row gives and costs, and buys it on OK.
class PaymentBuyConfirmView : public PaymentDialog {
public:
    Label* m_DescriptionLabel = nullptr;
    PaymentPopupView* m_PopUpView = nullptr;
    /// Which tab the question is for: exactly one is set.
    PaymentGoldBuyButton* m_PaymentGoldButton = nullptr;
    PaymentJewelBuyButton* m_PaymentJewelButton = nullptr;
    PaymentTorpedoBuyButton* m_PaymentTorpedoButton = nullptr;
    int m_PaymentButtonIndex = 0;

    /// Give one button and leave the others empty. Without `_show` the row is bought at once.
    void LoadView(PaymentGoldBuyButton* paymentGoldBuyButton, PaymentJewelBuyButton* paymentJewelBuyButton,
                  PaymentTorpedoBuyButton* paymentTorpedoBuyButton, int paymentBuyButtonIndexNumber, bool _show);
    void ShowView() { SetActive(true); }
    void RemoveView() { SetActive(false); }
    void OnClickOkButton();
    void OnClickNoButton();

private:
    /// The tab of the button that is set.
    StoreShelf Shelf() const;
};

/// The store's own alert box. A question has OK and Cancel, a message one confirm button that counts as OK.
class PaymentPopupAlertView : public PaymentDialog {
public:
    /// With the alert type.
    Slot<PaymentPopupAlertView&, int> PaymentPopupAlertViewOkEvent;
    Slot<PaymentPopupAlertView&, int>& _paymentPopupAlertViewOkDelegate = PaymentPopupAlertViewOkEvent;
    /// May be set, and is never called.
    Slot<PaymentPopupAlertView&, int> PaymentPopupAlertViewConfirmEvent;
    Slot<PaymentPopupAlertView&, int>& _paymentPopupAlertViewConfirmDelegate = PaymentPopupAlertViewConfirmEvent;

    Node* _paymentPopupAlertViewOkButton = nullptr;
    Node* _paymentPopupAlertViewCancelButton = nullptr;
    Node* _paymentPopupAlertViewConfirmButton = nullptr;
    Label* _paymentPopupAlertViewMessageLabel = nullptr;

    void InitLoadPaymentPopupAlertView() { SetActive(false); }
    /// Only `VX730_POPUP_MESSAGE_INAPP_NAVER_ERROR` takes its message from `params`.
    void LoadPaymentPopupAlertView(int alertType, const std::vector<std::string>& params = {});
    /// An unknown type leaves the last message and buttons.
    void SetPaymentPopupAlertView(int alertType, const std::vector<std::string>& params);
    void RemovePaymentPopupAlertView() { SetActive(false); }
    int AlertType() const { return _alertType; }

    void OnClickPaymentPopupAlertViewOkButton();
    void OnClickPaymentPopupAlertViewConfirmButton() { OnClickPaymentPopupAlertViewOkButton(); }
    void OnClickPaymentPopupAlertViewCancelButton();

private:
    int _alertType = 0;
};

/// A message with one button.
class PaymentPopupChocolateAlertView : public Component {
public:
    static constexpr int kDone = 100;

    Slot<PaymentPopupChocolateAlertView&, int> PaymentPopupChocolateAlertViewEvent;
    Slot<PaymentPopupChocolateAlertView&, int>& _paymentPopupChocolateAlertViewDelegate =
        PaymentPopupChocolateAlertViewEvent;
    Label* _paymentPopupChocolateAlertViewMessageLabel = nullptr;

    void InitLoadPaymentPopupChocolateAlertView() { SetActive(false); }
    void LoadPaymentPopupChocolateAlertView(std::string_view alertMessage);
    void SetPaymentPopupChocolateAlertView(std::string_view alertMessage);
    void RemovePaymentPopupChocolateAlertView() { SetActive(false); }
    void OnClickPaymentPopupChocolateAlertViewOkButton();
};

}  // namespace corvallen
