#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "lobby/shop/payment_buy_button.h"

namespace corvallen {

/// One tab of the currency store: six buy buttons made from a template before its first frame, and three buttons of
/// its own that ask the store for another tab. It reports to the store and never opens a tab itself.
class PaymentPopupInfoView : public Component {
public:
    // The states that its own tab buttons report.
    static constexpr int kGoldTab = 1;
    static constexpr int kJewelTab = 2;
    static constexpr int kTorpedoTab = 3;

    /// Lays the buttons out.
    Grid* m_Grid = nullptr;

    void OnClickGoldInfoViewButton();
    virtual void OnClickJewelInfoViewButton();
    void OnClickTorpedoInfoViewButton();

protected:
    virtual void ReportTab(int state) = 0;
};

/// A tab whose buttons are of one kind. The store's listeners hear the tab itself and the button pressed.
template <class Self, class Button>
class PaymentPopupInfoViewOf : public PaymentPopupInfoView {
public:
    /// The button pressed and its row; one listener.
    Slot<Button&, int> BuyEvent;
    /// This tab and the state of its tab button; one listener.
    Slot<Self&, int> TabEvent;

    void OnFirstFrame() override {
        for (int row = 1; row <= kRowsPerShelf; ++row) {
            Button& button = Instantiate(ButtonTemplate(), m_Grid->GetNode());
            button.GetNode().SetName("Row" + std::to_string(row));
            button.GetNode().SetLocalScale(1.f);
            button.PaymentBuyButtonEvent.Set(*this, [this](Button& pressed, int index) { BuyEvent(pressed, index); });
            button.InitLoadPaymentBuyButton(row);
            Made(button);
        }
        m_Grid->Reposition();
    }

protected:
    virtual const Template<Button>& ButtonTemplate() const = 0;
    /// A tab that keeps its buttons takes each one here.
    virtual void Made(Button&) {}
    void ReportTab(int state) override { TabEvent(static_cast<Self&>(*this), state); }
};

/// The gold tab.
class PaymentPopupGoldInfoView final : public PaymentPopupInfoViewOf<PaymentPopupGoldInfoView, PaymentGoldBuyButton> {
public:
    Template<PaymentGoldBuyButton> _paymentGoldBuyButtonGameObject;

    void LoadPaymentPopupGoldInfoView() { SetActive(true); }
    void RemovePaymentPopupGoldInfoView() { SetActive(false); }

private:
    const Template<PaymentGoldBuyButton>& ButtonTemplate() const override { return _paymentGoldBuyButtonGameObject; }
};

/// The crystal tab. It keeps its buttons and draws them anew at each showing, because the market's prices arrive late.
class PaymentPopupJewelInfoView final
    : public PaymentPopupInfoViewOf<PaymentPopupJewelInfoView, PaymentJewelBuyButton> {
public:
    Template<PaymentJewelBuyButton> _paymentJewelBuyButtonGameObject;
    /// In row order, once the tab has been shown.
    std::vector<PaymentJewelBuyButton*> m_PaymentJewelBuyButtonList;

    void LoadPaymentPopupJewelInfoView();
    void RemovePaymentPopupJewelInfoView() { SetActive(false); }
    /// Also draws its buttons anew.
    void OnClickJewelInfoViewButton() override;

private:
    const Template<PaymentJewelBuyButton>& ButtonTemplate() const override { return _paymentJewelBuyButtonGameObject; }
    void Made(PaymentJewelBuyButton& button) override { m_PaymentJewelBuyButtonList.push_back(&button); }
    void Redraw();
};

/// The torpedo tab. The store refers to it nowhere and never shows it.
class PaymentPopupTorpedoInfoView final
    : public PaymentPopupInfoViewOf<PaymentPopupTorpedoInfoView, PaymentTorpedoBuyButton> {
public:
    Template<PaymentTorpedoBuyButton> _paymentTorpedoBuyButtonGameObject;

    void LoadPaymentPopupTorpedoInfoView() { SetActive(true); }
    void RemovePaymentPopupTorpedoInfoView() { SetActive(false); }

private:
    const Template<PaymentTorpedoBuyButton>& ButtonTemplate() const override {
        return _paymentTorpedoBuyButtonGameObject;
    }
};

}  // namespace corvallen
