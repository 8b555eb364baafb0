/*
 * Simulates a store whose unconfirmed purchases live as one JSON list in the preferences. A
 * request is refused or sold when its deferred answer runs; a sold purchase is written to the list
 * before Purchased fires, stays there until ConfirmPendingPurchase removes it, and is announced
 * again by each successful Initialize. Sell and Validate must agree on the receipt's layout, since
 * one writes what the other takes apart. OneStorePlugin shares the order counter but keeps no
 * pending list.
 */
#include "platform/billing.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/json/record.h"
#include "engine/storage/prefs.h"
#include "engine/text/strings.h"
#include "platform/answer_later.h"

namespace corvallen {
namespace {

constexpr const char* kPendingKey = "STORE_PENDING_PURCHASES";
constexpr const char* kOrderCountKey = "STORE_ORDER_COUNT";

// A receipt nests three JSON texts, each carried as a string of the one around it.
struct Receipt {
    std::string Store = "GooglePlay";
    std::string TransactionID;
    // Validate looks this up by the text "Payload", so the field and that text must keep the same
    // name.
    std::string Payload;

    CORVALLEN_RECORD(Store, TransactionID, Payload)
};

struct ReceiptPayload {
    std::string json;
    std::string signature;

    CORVALLEN_RECORD(json, signature)
};

struct PurchaseData {
    std::string orderId;
    std::string packageName = "com.quenlith.corvallen";
    std::string productId;
    std::int64_t purchaseTime = 0;  // Milliseconds.
    std::string purchaseToken;

    CORVALLEN_RECORD(orderId, packageName, productId, purchaseTime, purchaseToken)
};

struct OneStoreReceipt {
    std::string ProductId;
    std::string Txid;

    CORVALLEN_RECORD(ProductId, Txid)
};

std::string NewOrderId() {
    // The stored count goes into the hashed text, so two orders made on one device within the same
    // second still hash different texts.
    const int number = Prefs::GetInt(kOrderCountKey) + 1;
    Prefs::SetInt(kOrderCountKey, number);
    return "TEST." + Md5Hex(fmt::format("order {} {} {}", Device::UniqueId(), Device::UnixTime(), number));
}

/// At once: a purchase must survive a crash in this very frame.
void StorePending(const std::vector<Purchase>& purchases) {
    Prefs::SetString(kPendingKey, WriteRecord(purchases));
    Prefs::Save();
}

}  // namespace

void Billing::Initialize(const std::vector<std::string>& productIds) {
    AnswerLater([this, productIds] {
        if (!IsReachable) return Initialized(false);
        // A product already known keeps its entry, so initialising again only adds ids.
        for (const std::string& id : productIds) m_Products.try_emplace(id);
        Initialized(true);
        // Comes after Initialized, so listeners hear that the store is ready before they get
        // purchases. The loop runs over its own copy of the list, so a listener may confirm
        // purchases meanwhile.
        for (const Purchase& purchase : PendingPurchases()) Purchased(purchase);
    });
}

// The map keeps its elements in place, so a returned pointer stays good while more products are
// added.
const ProductMetadata* Billing::FindProduct(const std::string& productId) const {
    const auto found = m_Products.find(productId);
    return found == m_Products.end() ? nullptr : &found->second;
}

void Billing::InitiatePurchase(const std::string& productId) {
    AnswerLater([this, productId] {
        if (const auto reason = ReasonToRefuse(productId)) return PurchaseFailed(productId, *reason);
        auto pending = PendingPurchases();
        pending.push_back(Sell(productId));
        // Stored before it is announced: a listener that confirms at once must find the purchase
        // in the list, and storing afterwards would bring it back.
        StorePending(pending);
        Purchased(pending.back());
    });
}

// The first reason that applies wins, and an empty result lets the sale go on. Refusal comes last,
// so an unknown or still pending product reports its own reason even while a refusal is set.
std::optional<PurchaseFailureReason> Billing::ReasonToRefuse(const std::string& productId) const {
    if (!IsReachable) return PurchaseFailureReason::PurchasingUnavailable;
    if (!FindProduct(productId)) return PurchaseFailureReason::ProductUnavailable;
    if (std::ranges::count(PendingPurchases(), productId, &Purchase::productId) > 0) {
        return PurchaseFailureReason::ExistingPurchasePending;
    }
    return Refusal;
}

// The signature covers the exact text of the purchase data, and that same text travels in the
// payload. Validate can therefore sign it again without rebuilding it. Time goes in as
// milliseconds and comes out as seconds: 1700000000 is written as 1700000000000 and divided by
// 1000 on reading.
Purchase Billing::Sell(const std::string& productId) const {
    const std::string order = NewOrderId();
    const std::string data = WriteRecord(PurchaseData{.orderId = order,
                                                      .productId = productId,
                                                      .purchaseTime = Device::UnixTime() * 1000,
                                                      .purchaseToken = Md5Hex(order)});
    const std::string payload = WriteRecord(ReceiptPayload{data, Sign(data)});
    return {productId, order, WriteRecord(Receipt{.TransactionID = order, .Payload = payload})};
}

std::vector<Purchase> Billing::PendingPurchases() const {
    // Text that yields no list counts as no pending purchases.
    return ReadRecord<std::vector<Purchase>>(Prefs::GetString(kPendingKey)).value_or(std::vector<Purchase>{});
}

void Billing::ConfirmPendingPurchase(const std::string& transactionId) {
    auto pending = PendingPurchases();
    // An id that matches nothing leaves the list as it was.
    std::erase_if(pending, [&](const Purchase& purchase) { return purchase.transactionId == transactionId; });
    StorePending(pending);
}

std::optional<std::vector<ProvenPurchase>> Billing::Validate(const std::string& receipt) const {
    const auto payload = ReadRecord<ReceiptPayload>(Json::ParseOrNull(receipt)["Payload"].AsText());
    // The signature is compared before the purchase data is read, so data that does not match it
    // is never parsed.
    if (!payload || payload->signature != Sign(payload->json)) return std::nullopt;
    const auto data = ReadRecord<PurchaseData>(payload->json);
    if (!data) return std::nullopt;
    return std::vector<ProvenPurchase>{{data->productId, data->orderId, data->purchaseTime / 1000}};
}

std::string Billing::Sign(const std::string& purchaseData) const {
    return Md5Hex(purchaseData + m_SigningKey);
}

// On -1 neither listener is called. DeclinesPayments is read when the answer runs, so a change
// made before then still counts.
int OneStorePlugin::PaymentRequest(const std::string& appId, const std::string& productCode) {
    if (appId.empty() || productCode.empty()) return -1;
    AnswerLater([this, productCode] {
        if (DeclinesPayments) return PurchaseError("The payment was declined.");
        PurchaseComplete(WriteRecord(OneStoreReceipt{productCode, NewOrderId()}));
    });
    return 0;
}

int OneStorePlugin::CommandRequest(const std::string& appId, const std::string& /*productCode*/,
                                   const std::string& command, int /*option*/) {
    // The return code is the whole answer; no listener hears of a command.
    return !appId.empty() && command == "request_purchase_history" ? 0 : -1;
}

}  // namespace corvallen
