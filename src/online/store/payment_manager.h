#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/scenes.h"
#include "foundation/constant.h"
#include "platform/billing.h"

namespace corvallen {

/// What a store says of a subscription product.
struct SubscriptionInfo {
    std::string productId;
    /// Empty when the store names none.
    std::string introductoryPrice;
};

/// Sells the real-money products. A purchase is finished with the store only after the game server has accepted its
/// receipt, a listener has credited it and a save holds that credit; until then it stays pending, over restarts too.
class PaymentManager : public Component, public SceneSingleton<PaymentManager> {
public:
    /// In the order of the store's rows.
    static constexpr std::array<FixedText, 6> consumables = {"vx730_gold_10",  "vx730_gold_30",  "vx730_gold_50",
                                                             "vx730_gold_100", "vx730_gold_300", "vx730_gold_500"};
    /// The store row of a product, from 1; 0 for an unknown one.
    static int RowOf(std::string_view productId);

    using PaymentManagerPurchaseOkDelegate = Listener<const Purchase&>;
    using PaymentManagerPurchaseErrorDelegate = Listener<const std::string&, Constant::PurchaseErrorState>;
    /// The listener must credit the reported product, which need not be the one last asked for, and save.
    Slot<const Purchase&> PaymentManagerPurchaseOkEvent;
    /// The product and why it failed.
    Slot<const std::string&, Constant::PurchaseErrorState> PaymentManagerPurchaseErrorEvent;

    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

    /// Ends in one of the two events, perhaps before it returns. If an earlier purchase of the product has not been
    /// credited, that one is completed instead of a new one being paid for.
    void PurchaseProduct(const std::string& productIdentifier);
    /// Whether a purchase of the product can start: the store is ready and sells it.
    bool CanStartPurchase(const std::string& productIdentifier) const {
        return GetProductMetadata(productIdentifier) != nullptr;
    }
    /// Offers what was paid for but never credited. Call it after setting the listeners, when the store screen opens.
    void OfferPendingPurchases();
    /// Asks an Apple store for earlier transactions; elsewhere it only says that it cannot.
    void RestorePurchases();

    /// The store's own price text for that row, or the given one.
    std::string GetProductCost(int balanceIndex, std::string balancePrice) const;
    const ProductMetadata* GetProductMetadata(const std::string& productID) const;
    /// Every product is a consumable.
    static bool IsSubscription(std::string_view /*productID*/) { return false; }
    /// Null: no product is a subscription.
    const SubscriptionInfo* GetSubscriptionInfo(const std::string& productID) const;
    /// Whether a receipt says enough to describe a subscription: an Apple or Amazon store's always does, Google Play's
    /// when its developer payload tells both kinds of trial.
    static bool ReceiptHasSubscriptionData(std::string_view receipt);

    void OnCreate() override;

    /// The package's custom-store interface. Nothing registers this manager as a store, so all four stay empty.
    struct CustomStore {
        static void Initialize() {}
        static void RetrieveProducts() {}
        static void Purchase() {}
        static void FinishTransaction() {}
    };

    /// What checks receipts on the device; the receipt request asks it again for what an Apple receipt proves.
    const Billing* validator = nullptr;

private:
    // The store's listener operations, in the package's order.
    void OnInitializeFailed();
    void ProcessPurchase(const Purchase& purchase);
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
    void OnInitialized(Billing& controller, Billing& extensions);

    void OnStoreAnswered(bool ready);
    void OnReceiptAccepted(const Purchase& purchase, int state);
    void OnReceiptFailed(const Purchase& purchase, const std::string& mode, int state);
    void SaveThenPurchase(const std::string& productId);
    void OnDocumentSaved(int sequence);
    void OnDocumentRead(int sequence);

    /// Debug output, only in development mode.
    template <class... Values>
    static void Debug_Log(std::string_view tag, const Values&... values);

    /// Both are the store once it has answered that it is ready. They belong to this manager rather than to the class:
    /// a run's store goes with its hub, and a pointer kept for the class would outlive it into the next run.
    Billing* m_StoreController = nullptr;
    Billing* m_StoreExtensionProvider = nullptr;
    /// Android, where the store is Google Play's: receipts are checked on the device first.
    bool m_IsGooglePlayStoreSelected = false;
    /// By product; stays empty.
    std::map<std::string, SubscriptionInfo> dictSubscription;
    /// The transactions whose receipts are with the server.
    std::set<std::string> m_BeingChecked;
};

}  // namespace corvallen
