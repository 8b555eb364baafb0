/*
 * Passes presses on a tab's own tab buttons to the store as states, and keeps the crystal tab's
 * prices fresh by redrawing its buttons when it is shown.
 */
#include "lobby/shop/payment_popup_info_view.h"

#include "foundation/audio/audio_manager.h"

namespace corvallen {

void PaymentPopupInfoView::OnClickGoldInfoViewButton() {
    PlayButtonFX();
    ReportTab(kGoldTab);
}

void PaymentPopupInfoView::OnClickJewelInfoViewButton() {
    PlayButtonFX();
    ReportTab(kJewelTab);
}

void PaymentPopupInfoView::OnClickTorpedoInfoViewButton() {
    PlayButtonFX();
    ReportTab(kTorpedoTab);
}

void PaymentPopupJewelInfoView::LoadPaymentPopupJewelInfoView() {
    SetActive(true);
    Redraw();
}

void PaymentPopupJewelInfoView::OnClickJewelInfoViewButton() {
    PaymentPopupInfoView::OnClickJewelInfoViewButton();
    Redraw();
}

void PaymentPopupJewelInfoView::Redraw() {
    // The list is empty until the first frame has made the buttons.
    for (PaymentJewelBuyButton* button : m_PaymentJewelBuyButtonList) {
        button->SetPaymentBuyButton(button->PaymentBuyButtonIndexNumber());
    }
}

}  // namespace corvallen
