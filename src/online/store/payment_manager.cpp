#include "online/store/payment_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/json/json.h"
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

/// The receipt that the store holds for a product, or empty.
std::string ReceiptOf(std::string_view productId) {
    for (const Purchase& pending : Store().PendingPurchases()) {
        if (pending.productId == productId) return pending.receipt;
    }
    return {};
}

constexpr FixedText kUnsignedReceipt = "The receipt does not bear the store's signature.";

Error ErrorFor(PurchaseFailureReason reason) {
    using enum PurchaseFailureReason;
    switch (reason) {
        case PurchasingUnavailable: return Error::Store_PurchasingUnavailable;
        case ExistingPurchasePending: return Error::Store_ExistingPurchasePending;
        case ProductUnavailable: return Error::Store_ProductUnavailable;
        case SignatureInvalid: return Error::Store_SignatureInvalid;
        case UserCancelled: return Error::Store_UserCancelled;
        case PaymentDeclined: return Error::Store_PaymentDeclined;
        case DuplicateTransaction: return Error::Store_DuplicateTransaction;
        case Unknown: break;
    }
    return Error::Store_Unknown;
}

}  // namespace

int PaymentManager::RowOf(std::string_view productId) {
    const auto found = std::find(consumables.begin(), consumables.end(), productId);
    return found == consumables.end() ? 0 : static_cast<int>(found - consumables.begin()) + 1;
}

template <class... Values>
void PaymentManager::Debug_Log(std::string_view tag, const Values&... values) {
    if (!Constant::PROJECTMODE_Develop) return;
    std::string joined;
    ((joined += (joined.empty() ? "" : ", ") + fmt::format("{}", values)), ...);
    Log::Debug("<color=#22aa22> >>> pm.{}:{} </color> ", tag, joined);
}

void PaymentManager::OnCreate() {
    CacheInstance(*this);
    Store().SimulatedDialogs = Billing::Dialogs::StandardUser;
    // The purchase package here is Google Play's.
    m_IsGooglePlayStoreSelected = Device::Info().platform == Platform::Android;
}

void PaymentManager::InitializePurchasing() {
    if (IsInitialized()) return;
    validator = &Store();
    Managers::DataStream()->DocumentSaved.Set(*this, &PaymentManager::OnDocumentSaved);
    Managers::DataStream()->DocumentRead.Set(*this, &PaymentManager::OnDocumentRead);
    Store().Initialized.Set(*this, &PaymentManager::OnStoreAnswered);
    Store().Purchased.Set(*this, &PaymentManager::ProcessPurchase);
    Store().PurchaseFailed.Set(*this, &PaymentManager::OnPurchaseFailed);
    Store().Initialize({consumables.begin(), consumables.end()});
}

void PaymentManager::OnStoreAnswered(bool ready) {
    if (ready) return OnInitialized(Store(), Store());
    OnInitializeFailed();
}

void PaymentManager::OnInitialized(Billing& controller, Billing& extensions) {
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
    RestorePurchases();
    const std::map<std::string, std::string> introductoryPrices = m_StoreExtensionProvider->IntroductoryPriceTexts();
    // Only subscriptions are described; every product here is a consumable.
    for (const FixedText productId : consumables) {
        if (!IsSubscription(productId)) continue;
        const std::string receipt = ReceiptOf(productId);
        if (receipt.empty()) continue;
        if (!ReceiptHasSubscriptionData(receipt)) {
            Log::Debug("The receipt of {} does not describe a subscription.", productId);
            continue;
        }
        const auto price = introductoryPrices.find(std::string(productId));
        dictSubscription.emplace(
            productId, SubscriptionInfo{.productId = std::string(productId),
                                        .introductoryPrice = price == introductoryPrices.end() ? "" : price->second});
    }
}

bool PaymentManager::ReceiptHasSubscriptionData(std::string_view receipt) {
    const Json root = Json::ParseOrNull(receipt);
    if (!root.Has("Store") || !root.Has("Payload")) return false;
    const std::string& store = root["Store"].AsText();
    if (store == "AppleAppStore" || store == "AmazonApps" || store == "MacAppStore") return true;
    if (store != "GooglePlay") return false;
    const Json payload = Json::ParseOrNull(root["Payload"].AsText());
    if (!payload.Has("json")) return false;
    const Json purchase = Json::ParseOrNull(payload["json"].AsText());
    if (!purchase.Has("developerPayload")) return false;
    const Json developer = Json::ParseOrNull(purchase["developerPayload"].AsText());
    return developer.Has("is_free_trial") && developer.Has("has_introductory_price_trial");
}

/// A later InitializePurchasing tries again.
void PaymentManager::OnInitializeFailed() {
    Log::Warning("The store cannot be reached.");
}

void PaymentManager::PurchaseProduct(const std::string& productIdentifier) {
    Debug_Log("PurchaseProduct", productIdentifier);
    // The store screen waits behind its busy indicator for one of the two events, so a purchase that cannot start
    // says why.
    if (!IsInitialized()) {
        Log::Debug("{} cannot be bought before the store is ready.", productIdentifier);
        return PaymentManagerPurchaseErrorEvent(productIdentifier, Error::Store_PurchasingUnavailable);
    }
    if (!Store().FindProduct(productIdentifier)) {
        Log::Debug("The store does not sell {}.", productIdentifier);
        return PaymentManagerPurchaseErrorEvent(productIdentifier, Error::Store_ProductUnavailable);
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

/// A purchase that the store delivered while nobody listened (at the title, or before a restart) waits for this.
void PaymentManager::OfferPendingPurchases() {
    if (!IsInitialized()) return;
    for (const Purchase& pending : Store().PendingPurchases()) ProcessPurchase(pending);
}

void PaymentManager::RestorePurchases() {
    if (!IsInitialized()) return Log::Debug("Purchases cannot be restored before the store is ready.");
    if (Device::Info().platform != Platform::IOS)
        return Log::Debug("Restoring purchases is not supported on this platform.");
    m_StoreExtensionProvider->RestoreTransactions(
        [](bool restored) { Log::Debug("Restoring purchases {}.", restored ? "succeeded" : "failed"); });
}

const SubscriptionInfo* PaymentManager::GetSubscriptionInfo(const std::string& productID) const {
    const auto found = dictSubscription.find(productID);
    return found == dictSubscription.end() ? nullptr : &found->second;
}

void PaymentManager::ProcessPurchase(const Purchase& purchase) {
    Debug_Log("ProcessPurchase", purchase.productId);
    if (UnsavedCredits::Contains(purchase.transactionId)) return;
    DataStreamManager& stream = *Managers::DataStream();
    stream.DataStreamIAPOkManagerEvent.Set(*this, &PaymentManager::OnReceiptAccepted);
    stream.DataStreamIAPErrorManagerEvent.Set(*this, &PaymentManager::OnReceiptFailed);

    const bool checkedHere = m_IsGooglePlayStoreSelected || Device::Info().platform == Platform::IOS;
    if (checkedHere) {
        const auto proven = validator->Validate(purchase.receipt);
        if (!proven) {
            Log::Warning("Invalid receipt, not unlocking content. {}", kUnsignedReceipt);
            Store().ConfirmPendingPurchase(purchase.transactionId);
            // Said all the same: the store screen waits behind its busy indicator for one of the two events.
            return PaymentManagerPurchaseErrorEvent(purchase.productId, Error::Store_SignatureInvalid);
        }
        // The order number stays out of the log, as the receipt itself does.
        for (const ProvenPurchase& receipt : *proven) {
            Log::Debug("The receipt proves {}, bought at {}.", receipt.productId, receipt.unixTime);
        }
    }
    // The server accepts a receipt from its buyer any number of times, and each answer would credit it.
    if (!m_BeingChecked.insert(purchase.transactionId).second) return;
    StartRoutine(stream.SendIABValidateReceipt(purchase));
}

void PaymentManager::OnReceiptAccepted(const Purchase& purchase, int /*state*/) {
    m_BeingChecked.erase(purchase.transactionId);
    if (Constant::CurrentPlatform == Constant::PC_Platform::OneStore) {
        // The ONE store's purchases are the bridge's to finish; only the product is told.
        if (PaymentManagerPurchaseOkEvent) PaymentManagerPurchaseOkEvent(Purchase{.productId = purchase.productId});
        return;
    }
    // Confirming a purchase that no listener has credited would leave the player paid up with nothing to show, so
    // it stays pending until the store screen offers it again.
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
    if (state != DataStreamManager::kReceiptUnanswered && state != DataStreamManager::kReceiptRefused) return;
    const Error error =
        state == DataStreamManager::kReceiptUnanswered ? Error::NetworkUnstable : Error::DataIsUncorrect;
    const bool oneStore = Constant::CurrentPlatform == Constant::PC_Platform::OneStore;
    PaymentManagerPurchaseErrorEvent(oneStore ? std::string() : purchase.productId, error);
}

void PaymentManager::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    Log::Debug("The purchase of {} failed for reason {}.", productId, static_cast<int>(reason));
    PaymentManagerPurchaseErrorEvent(productId, ErrorFor(reason));
}

std::string PaymentManager::GetProductCost(int balanceIndex, std::string balancePrice) const {
    if (balanceIndex < 1 || balanceIndex > std::ssize(consumables)) return balancePrice;
    const ProductMetadata* product = GetProductMetadata(consumables[balanceIndex - 1]);
    // A store that knows the product but names no price would leave its buy button blank.
    return product && !product->localizedPriceString.empty() ? product->localizedPriceString : balancePrice;
}

const ProductMetadata* PaymentManager::GetProductMetadata(const std::string& productID) const {
    return IsInitialized() ? Store().FindProduct(productID) : nullptr;
}

}  // namespace corvallen
