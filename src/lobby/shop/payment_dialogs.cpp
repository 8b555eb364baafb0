/*
 * Runs the boxes that lie over the store: the purchase question, the alert and a plain one-button
 * message. The question remembers which kind of button opened it, derives the shelf from that, and
 * on OK hands the button and row back to PaymentPopupView, which does the buying. The alert turns
 * an alert type into a text and a set of buttons, and reports that type on OK. Answers are
 * reported first and the box is hidden afterwards.
 */
#include "lobby/shop/payment_dialogs.h"

#include <charconv>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "data/item_records.h"
#include "engine/render/label.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/text/text_manager.h"
#include "lobby/shop/payment_buy_button.h"
#include "lobby/shop/payment_popup_view.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextPoorNetwork = 1;
constexpr int kTextBadData = 5;
constexpr int kTextShortOfCrystals = 170;
constexpr int kTextPurchased = 171;
constexpr int kTextBuyTorpedoes = 174;
constexpr int kTextBuyGold = 175;
constexpr int kTextBuyCrystals = 177;
constexpr int kTextCannotStart = 178;
constexpr int kTextCancelled = 179;

/// Seven significant digits, as the general form gives them, but written out where that form would turn to an exponent.
std::string PriceText(float price) {
    // A price of 12345678 comes as 1.234568E+07, is read back as 12345680, printed as
    // 12345680.000000, and loses its zeros and then its point. The zeros of the whole part survive
    // because the trimming stops at the point. Six decimals are printed, so a tiny price can end
    // as plain 0.
    std::string text = FloatText(price);
    if (text.find('E') == std::string::npos) return text;
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    text = fmt::format("{:f}", rounded);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Question(StoreShelf shelf, const PaymentBuyInfoBalance& row) {
    if (shelf == StoreShelf::Jewel) return Text(kTextBuyCrystals, row.ProductValue);
    return Text(shelf == StoreShelf::Gold ? kTextBuyGold : kTextBuyTorpedoes, row.ProductValue,
                PriceText(row.PaymentItemValue));
}

// An empty optional means the type is unknown and the box should stay as it is. That differs from
// an empty string, which the type that reads params gives when there are none, and which does
// replace the old text.
std::optional<std::string> Message(int alertType, const std::vector<std::string>& params) {
    switch (alertType) {
        case VX730_POPUP_PURCHASE_OK:
        case VX730_POPUP_MESSAGE_INAPP_SUCCESS: return Text(kTextPurchased);
        case VX730_POPUP_RECHARGE_JEWEL: return Text(kTextShortOfCrystals);
        case VX730_POPUP_MESSAGE_INCORRECTDATA: return Text(kTextBadData);
        case m_VX730_POPUP_MESSAGE_INAPP_FAILED_TO_CALL: return Text(kTextCannotStart);
        case VX730_POPUP_MESSAGE_INAPP_CANCELED: return Text(kTextCancelled);
        case m_VX730_POPUP_MESSAGE_INAPP_NO_GOOD_NETWORK: return Text(kTextPoorNetwork);
        case VX730_POPUP_MESSAGE_INAPP_NAVER_ERROR: return params.empty() ? "" : params.front();
        default: return std::nullopt;
    }
}

}  // namespace

// The result lets the store close one layer per key press: it goes on to the next layer only after
// a false.
bool PaymentDialog::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    SetActive(false);
    return true;
}

void PaymentBuyConfirmView::LoadView(PaymentGoldBuyButton* paymentGoldBuyButton,
                                     PaymentJewelBuyButton* paymentJewelBuyButton,
                                     PaymentTorpedoBuyButton* paymentTorpedoBuyButton, int paymentBuyButtonIndexNumber,
                                     bool _show) {
    // All three pointers are overwritten, empty ones included, so no button from an earlier
    // question remains. Shelf() reads them just below, so they must be set first.
    m_PaymentGoldButton = paymentGoldBuyButton;
    m_PaymentJewelButton = paymentJewelBuyButton;
    m_PaymentTorpedoButton = paymentTorpedoBuyButton;
    m_PaymentButtonIndex = paymentBuyButtonIndexNumber;
    m_DescriptionLabel->SetText(Question(Shelf(), StoreRow(Shelf(), m_PaymentButtonIndex)));
    // Takes the same path as a press on OK, button sound included.
    if (!_show) return OnClickOkButton();
    ShowView();
}

// Torpedo is the remaining case, so it is also the answer when no button is set.
StoreShelf PaymentBuyConfirmView::Shelf() const {
    if (m_PaymentGoldButton) return StoreShelf::Gold;
    return m_PaymentJewelButton ? StoreShelf::Jewel : StoreShelf::Torpedo;
}

void PaymentBuyConfirmView::OnClickOkButton() {
    PlayButtonFX();
    if (m_PaymentGoldButton) {
        m_PopUpView->PaymentPopupGoldInfoViewDelegate(*m_PaymentGoldButton, m_PaymentButtonIndex);
    } else if (m_PaymentJewelButton) {
        m_PopUpView->PaymentPopupJewelInfoViewDelegate(*m_PaymentJewelButton, m_PaymentButtonIndex);
    } else if (m_PaymentTorpedoButton) {
        m_PopUpView->PaymentPopupTorpedoInfoViewDelegate(*m_PaymentTorpedoButton, m_PaymentButtonIndex);
    }
    // Comes after the purchase, so an alert raised by the purchase opens while this view is still
    // active.
    RemoveView();
}

void PaymentBuyConfirmView::OnClickNoButton() {
    PlayButtonFX();
    RemoveView();
}

void PaymentPopupAlertView::LoadPaymentPopupAlertView(int alertType, const std::vector<std::string>& params) {
    // Kept even for a type without a message, so OK reports the latest type.
    _alertType = alertType;
    SetActive(true);
    SetPaymentPopupAlertView(alertType, params);
}

void PaymentPopupAlertView::SetPaymentPopupAlertView(int alertType, const std::vector<std::string>& params) {
    const std::optional<std::string> message = Message(alertType, params);
    if (!message) return;

    // One box serves both forms, so all three buttons are switched each time.
    const bool isQuestion = alertType == VX730_POPUP_RECHARGE_JEWEL;
    _paymentPopupAlertViewMessageLabel->SetText(*message);
    _paymentPopupAlertViewOkButton->SetActive(isQuestion);
    _paymentPopupAlertViewCancelButton->SetActive(isQuestion);
    _paymentPopupAlertViewConfirmButton->SetActive(!isQuestion);
    if (isQuestion) PlayFX(FX_SOUND::FX_Etc_Alert);
}

void PaymentPopupAlertView::OnClickPaymentPopupAlertViewOkButton() {
    PlayButtonFX();
    // The listener runs before the box is hidden. If it loaded this same box again, the next line
    // would hide the new alert too.
    PaymentPopupAlertViewOkEvent(*this, _alertType);
    RemovePaymentPopupAlertView();
}

void PaymentPopupAlertView::OnClickPaymentPopupAlertViewCancelButton() {
    PlayButtonFX();
    RemovePaymentPopupAlertView();
}

void PaymentPopupChocolateAlertView::LoadPaymentPopupChocolateAlertView(std::string_view alertMessage) {
    SetActive(true);
    SetPaymentPopupChocolateAlertView(alertMessage);
}

// Changes the text only; the Load method is the one that also shows the box.
void PaymentPopupChocolateAlertView::SetPaymentPopupChocolateAlertView(std::string_view alertMessage) {
    _paymentPopupChocolateAlertViewMessageLabel->SetText(alertMessage);
}

void PaymentPopupChocolateAlertView::OnClickPaymentPopupChocolateAlertViewOkButton() {
    PlayButtonFX();
    PaymentPopupChocolateAlertViewEvent(*this, kDone);
    RemovePaymentPopupChocolateAlertView();
}

}  // namespace corvallen
