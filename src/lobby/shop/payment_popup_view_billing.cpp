#include <algorithm>
#include <array>

#include "data/item_records.h"
#include "foundation/alert/indicator_popup_view.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "lobby/shop/payment_dialogs.h"
#include "lobby/shop/payment_popup_view.h"
#include "online/requests/data_stream_manager.h"
#include "online/store/payment_manager.h"
#include "online/store/tstore_android_bridge_manager.h"

namespace corvallen {
namespace {

using namespace Constant;
using OneStore = TstoreAndroidBridgeManager;

/// A market that lists the crystals but has no billing in this program.
constexpr FixedText kMarketWithoutBilling = "4";

/// In the order of the store's rows.
constexpr std::array<FixedText, kRowsPerShelf> kOneStoreProducts = {"0730000001", "0730000002", "0730000003",
                                                                    "0730000004", "0730000005", "0730000006"};

/// 0 for an unknown product.
int OneStoreRowOf(std::string_view productCode) {
    const auto found = std::find(kOneStoreProducts.begin(), kOneStoreProducts.end(), productCode);
    return found == kOneStoreProducts.end() ? 0 : static_cast<int>(found - kOneStoreProducts.begin()) + 1;
}

}  // namespace

void PaymentPopupView::ListenToBilling() {
    ListenToPlayStore();
    ListenToOneStore();
}

void PaymentPopupView::ListenToPlayStore() {
    PaymentManager& playStore = *Managers::Payment();
    playStore.PaymentManagerPurchaseOkEvent.Set(
        *this, [this](const Purchase& purchase) { OnPlayStorePaid(purchase.productId); });
    playStore.PaymentManagerPurchaseErrorEvent.Set(*this, &PaymentPopupView::OnPlayStoreError);
}

void PaymentPopupView::ListenToOneStore() {
    OneStore* oneStore = Managers::TstoreAndroidBridge();
    if (!oneStore) return;
    oneStore->TstoreAndroidBridgeManagerOkEvent.Set(
        *this, [this](const std::string& productCode) { OnOneStorePaid(productCode); });
    oneStore->TstoreAndroidBridgeManagerErrorEvent.Set(*this, &PaymentPopupView::OnOneStoreError);
}

void PaymentPopupView::OnJewelBuyPress(PaymentJewelBuyButton& button, int rowIndex) {
    const bool marketAsks = CURRENT_MARKET == MARKET_PLAYSTORE;
    const bool weAsk = CURRENT_MARKET == MARKET_ONESTORE || CURRENT_MARKET == kMarketWithoutBilling;
    if (marketAsks || weAsk) m_PaymentConfirmView->LoadView(nullptr, &button, nullptr, rowIndex, weAsk);
}

bool PaymentPopupView::BuyForMoney(int rowIndex) {
    const bool listed = rowIndex >= 1 && rowIndex <= kRowsPerShelf;
    if (listed) {
        m_strInApp_Code = CURRENT_MARKET == MARKET_PLAYSTORE ? std::string(PaymentManager::consumables[rowIndex - 1])
                                                             : std::string(kOneStoreProducts[rowIndex - 1]);
    }
    if (m_strInApp_Code.empty()) {
        Alert(VX730_POPUP_MESSAGE_INCORRECTDATA);
        return false;
    }
    // A row off the shelf would charge the player again for whatever was asked for last.
    if (!listed) {
        Alert(VX730_POPUP_MESSAGE_INCORRECTDATA);
        return true;
    }

    _indicatorPopupView->LoadIndicatorPopupView();
    if (CURRENT_MARKET == MARKET_ONESTORE) {
        _indicatorPopupView->RemoveIndicatorPopupView();
        if (!Managers::TstoreAndroidBridge()) {
            Alert(VX730_POPUP_MESSAGE_INAPP_CANCELED);
            return true;
        }
        ListenToOneStore();
        Managers::TstoreAndroidBridge()->CallPaymentRequest(m_strInApp_Code);
        return true;
    }
    if (CURRENT_MARKET == MARKET_PLAYSTORE) {
        ListenToPlayStore();
        PaymentManager& playStore = *Managers::Payment();
        // A purchase that cannot start at all says so; a started one that the store refuses is told of by its error.
        if (!playStore.CanStartPurchase(m_strInApp_Code)) {
            _indicatorPopupView->RemoveIndicatorPopupView();
            Alert(m_VX730_POPUP_MESSAGE_INAPP_FAILED_TO_CALL);
            return true;
        }
        playStore.PurchaseProduct(m_strInApp_Code);
        return true;
    }
    // A market without billing starts no purchase, so nothing would ever take the busy indicator down again.
    _indicatorPopupView->RemoveIndicatorPopupView();
    Alert(m_VX730_POPUP_MESSAGE_INAPP_FAILED_TO_CALL);
    return true;
}

bool PaymentPopupView::CreditPaid(int rowIndex) {
    const PaymentBuyInfoBalance row = StoreRow(StoreShelf::Jewel, rowIndex);
    if (row.PaymentItemIndex == 0) return false;
    Credit(StoreShelf::Jewel, row);
    return true;
}

// The goods are those of the product reported, not those of the row last copied into the fields: the purchase
// manager finishes a purchase with the store once the save that holds its credit is done, so a paid product that
// credited nothing, or the goods of a row bought meanwhile for gold or crystals, would be lost money. Only a product
// that the store does not sell gets the incorrect-data alert.
void PaymentPopupView::OnPlayStorePaid(const std::string& productId) {
    const bool known = CreditPaid(PaymentManager::RowOf(productId));
    _indicatorPopupView->RemoveIndicatorPopupView();
    Alert(known ? VX730_POPUP_MESSAGE_INAPP_SUCCESS : VX730_POPUP_MESSAGE_INCORRECTDATA);
    PaymentPopupViewEvent(*this, kPurchaseTried);
    SaveStoreQuietly();
}

// As for the Play store: the product paid for is credited, whichever row was asked for last.
void PaymentPopupView::OnOneStorePaid(const std::string& productCode) {
    _indicatorPopupView->RemoveIndicatorPopupView();
    const bool known = CreditPaid(OneStoreRowOf(productCode));
    if (known) SaveStoreQuietly();
    Alert(known ? VX730_POPUP_MESSAGE_INAPP_SUCCESS : VX730_POPUP_MESSAGE_INCORRECTDATA);
    PaymentPopupViewEvent(*this, kPurchaseTried);
}

void PaymentPopupView::OnPlayStoreError(const std::string&, PurchaseErrorState state) {
    using enum PurchaseErrorState;
    _indicatorPopupView->RemoveIndicatorPopupView();
    switch (state) {
        case UIAP_UserCancelled: return Alert(VX730_POPUP_MESSAGE_INAPP_CANCELED);
        case DataIsUncorrect: return Alert(VX730_POPUP_MESSAGE_INCORRECTDATA);
        case NetworkUnstable: return Alert(m_VX730_POPUP_MESSAGE_INAPP_NO_GOOD_NETWORK);
        default: return;  // The market explains the rest itself.
    }
}

void PaymentPopupView::OnOneStoreError(const std::string&, int state) {
    constexpr int kCancelled = 2;
    _indicatorPopupView->RemoveIndicatorPopupView();
    switch (state) {
        case OneStore::kPaymentFailed: return Alert(m_VX730_POPUP_MESSAGE_INAPP_NO_GOOD_NETWORK);
        case kCancelled: return Alert(VX730_POPUP_MESSAGE_INAPP_CANCELED);
        case OneStore::kReceiptRefused: return Alert(VX730_POPUP_MESSAGE_INCORRECTDATA);
        case OneStore::kCannotStart: return Alert(m_VX730_POPUP_MESSAGE_INAPP_FAILED_TO_CALL);
        default: return;
    }
}

}  // namespace corvallen
