#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/json/record.h"

namespace corvallen {

/// A paid purchase. The receipt is a JSON object whose "Payload" is the store's own proof: keep it out of logs.
struct Purchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;

    CORVALLEN_RECORD(productId, transactionId, receipt)
};

struct ProductMetadata {
    /// Empty when the store names no price.
    std::string localizedPriceString;
};

/// A purchase that a receipt proves.
struct ProvenPurchase {
    std::string productId;
    std::string transactionId;
    std::int64_t unixTime = 0;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// An app store whose consumable products cost nothing. A purchase stays pending, in the profile, until it is
/// confirmed, and is delivered again after every initialisation until then.
class Billing {
public:
    explicit Billing(std::string signingKey) : m_SigningKey(std::move(signingKey)) {}

    void Initialize(const std::vector<std::string>& productIds);
    /// Null for a product that the store does not sell.
    const ProductMetadata* FindProduct(const std::string& productId) const;
    void InitiatePurchase(const std::string& productId);
    std::vector<Purchase> PendingPurchases() const;
    void ConfirmPendingPurchase(const std::string& transactionId);
    /// Nothing when the receipt does not bear the store's signature.
    std::optional<std::vector<ProvenPurchase>> Validate(const std::string& receipt) const;
    /// An Apple store's restore of earlier transactions. This store keeps what is pending anyway, so it succeeds.
    void RestoreTransactions(const std::function<void(bool)>& done) const { done(true); }
    /// An Apple store's introductory price texts by product. This store offers none.
    std::map<std::string, std::string> IntroductoryPriceTexts() const { return {}; }

    /// What a store that stands in for a real one shows the player while a purchase goes on. This one buys at once
    /// whatever is asked, so none of them is ever shown.
    enum class Dialogs { None, StandardUser };
    Dialogs SimulatedDialogs = Dialogs::None;

    /// Whether the store could be reached.
    Slot<bool> Initialized;
    Slot<const Purchase&> Purchased;
    Slot<const std::string&, PurchaseFailureReason> PurchaseFailed;

    bool IsReachable = true;
    /// While it is set, every purchase fails for that reason.
    std::optional<PurchaseFailureReason> Refusal;

private:
    std::optional<PurchaseFailureReason> ReasonToRefuse(const std::string& productId) const;
    Purchase Sell(const std::string& productId) const;
    std::string Sign(const std::string& purchaseData) const;

    std::string m_SigningKey;
    std::map<std::string, ProductMetadata> m_Products;
};

/// The ONE store's payment plug-in. Its products cost nothing either.
class OneStorePlugin {
public:
    /// 0 when the payment has started; one of the two listeners then hears how it ended.
    int PaymentRequest(const std::string& appId, const std::string& productCode);
    int CommandRequest(const std::string& appId, const std::string& productCode, const std::string& command,
                       int option);

    /// The receipt; the error text.
    Slot<const std::string&> PurchaseComplete;
    Slot<const std::string&> PurchaseError;

    bool DeclinesPayments = false;
};

}  // namespace corvallen
