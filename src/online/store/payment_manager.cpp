#include "online/store/payment_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/constant.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "online/store/unsaved_credits.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

using Error = Constant::PurchaseErrorState;

Billing& Store() {
    return PlatformServices::Current().Store;
}

Error ErrorFor(PurchaseFailureReason reason) {
    using enum PurchaseFailureReason;
    switch (reason) {
        case PurchasingUnavailable: return Error::UIAP_PurchasingUnavailable;
        case ExistingPurchasePending: return Error::UIAP_ExistingPurchasePending;
        case ProductUnavailable: return Error::UIAP_ProductUnavailable;
        case SignatureInvalid: return Error::UIAP_SignatureInvalid;
        case UserCancelled: return Error::UIAP_UserCancelled;
        case PaymentDeclined: return Error::UIAP_PaymentDeclined;
        case DuplicateTransaction: return Error::UIAP_DuplicateTransaction;
        case Unknown: break;
    }
    return Error::UIAP_Unknown;
}

}  // namespace

int PaymentManager::RowOf(std::string_view productId) {
    const auto found = std::find(consumables.begin(), consumables.end(), productId);
    return found == consumables.end() ? 0 : static_cast<int>(found - consumables.begin()) + 1;
}

void PaymentManager::InitializePurchasing() {
    if (m_Initialized) return;
    Managers::DataStream()->DocumentSaved.Set(*this, &PaymentManager::OnDocumentSaved);
    Managers::DataStream()->DocumentRead.Set(*this, &PaymentManager::OnDocumentRead);
    Store().Initialized.Set(*this, &PaymentManager::OnInitialized);
    Store().Purchased.Set(*this, &PaymentManager::ProcessPurchase);
    Store().PurchaseFailed.Set(*this, &PaymentManager::OnPurchaseFailed);
    Store().Initialize({consumables.begin(), consumables.end()});
}

void PaymentManager::OnInitialized(bool success) {
    m_Initialized = success;
    if (!success) Log::Warning("The store cannot be reached.");
}

void PaymentManager::PurchaseProduct(const std::string& productIdentifier) {
    if (!m_Initialized) return PaymentManagerPurchaseErrorEvent(productIdentifier, Error::UIAP_PurchasingUnavailable);
    if (!Store().FindProduct(productIdentifier)) {
        return PaymentManagerPurchaseErrorEvent(productIdentifier, Error::UIAP_ProductUnavailable);
    }
    for (const Purchase& pending : Store().PendingPurchases()) {
        if (pending.productId != productIdentifier) continue;
        if (UnsavedCredits::Contains(pending.transactionId)) return SaveThenPurchase(productIdentifier);
        return ProcessPurchase(pending);
    }
    Store().InitiatePurchase(productIdentifier);
}

/// The store sells a product again only once its last purchase is confirmed, which takes a save.
void PaymentManager::SaveThenPurchase(const std::string& productId) {
    const auto saved = [this, productId](int code) {
        if (code == Constant::NETWORK_RESULTCODE_OK) return Store().InitiatePurchase(productId);
        const bool unanswered = code == Constant::NETWORK_RESULTCODE_Error_Network;
        PaymentManagerPurchaseErrorEvent(productId, unanswered ? Error::NetworkUnstable : Error::DataIsUncorrect);
    };
    Managers::DataStream()->Save({*this, saved});
}

void PaymentManager::RestorePurchases() {
    if (!m_Initialized) return;
    for (const Purchase& pending : Store().PendingPurchases()) ProcessPurchase(pending);
}

void PaymentManager::ProcessPurchase(const Purchase& purchase) {
    if (UnsavedCredits::Contains(purchase.transactionId)) return;
    if (!Store().Validate(purchase.receipt)) {
        Log::Warning("Invalid receipt, not unlocking content.");
        Store().ConfirmPendingPurchase(purchase.transactionId);
        return PaymentManagerPurchaseErrorEvent(purchase.productId, Error::UIAP_SignatureInvalid);
    }
    // The server accepts a receipt from its buyer any number of times, and each answer would credit it.
    if (!m_BeingChecked.insert(purchase.transactionId).second) return;

    DataStreamManager& stream = *Managers::DataStream();
    stream.DataStreamIAPOkManagerEvent.Set(*this, &PaymentManager::OnReceiptAccepted);
    stream.DataStreamIAPErrorManagerEvent.Set(*this, &PaymentManager::OnReceiptFailed);
    StartRoutine(stream.SendIABValidateReceipt(purchase));
}

void PaymentManager::OnReceiptAccepted(const Purchase& purchase, int /*state*/) {
    m_BeingChecked.erase(purchase.transactionId);
    if (!PaymentManagerPurchaseOkEvent) return;
    UnsavedCredits::Add(purchase.transactionId, Managers::UserData()->NextUpdateSequence());
    PaymentManagerPurchaseOkEvent(purchase);
}

void PaymentManager::OnDocumentSaved(int sequence) {
    for (const std::string& transaction : UnsavedCredits::HeldBy(sequence)) {
        Store().ConfirmPendingPurchase(transaction);
        UnsavedCredits::Remove(transaction);
    }
}

void PaymentManager::OnDocumentRead(int sequence) {
    OnDocumentSaved(sequence);
    // The other credits went with the data that this document replaces, so their purchases are owed again.
    UnsavedCredits::Clear();
}

void PaymentManager::OnReceiptFailed(const Purchase& purchase, const std::string& /*mode*/, int state) {
    m_BeingChecked.erase(purchase.transactionId);
    const bool unanswered = state == DataStreamManager::kReceiptUnanswered;
    PaymentManagerPurchaseErrorEvent(purchase.productId, unanswered ? Error::NetworkUnstable : Error::DataIsUncorrect);
}

void PaymentManager::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    Log::Debug("The purchase of {} failed for reason {}.", productId, static_cast<int>(reason));
    PaymentManagerPurchaseErrorEvent(productId, ErrorFor(reason));
}

std::string PaymentManager::GetProductCost(int balanceIndex, std::string balancePrice) const {
    if (balanceIndex < 1 || balanceIndex > std::ssize(consumables)) return balancePrice;
    const ProductMetadata* product = GetProductMetadata(consumables[balanceIndex - 1]);
    return product && !product->localizedPriceString.empty() ? product->localizedPriceString : balancePrice;
}

const ProductMetadata* PaymentManager::GetProductMetadata(const std::string& productID) const {
    return m_Initialized ? Store().FindProduct(productID) : nullptr;
}

}  // namespace corvallen
