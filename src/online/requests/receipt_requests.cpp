#include "engine/device/device.h"
#include "foundation/constant.h"
#include "foundation/constant_network.h"
#include "foundation/scrambled.h"
#include "online/requests/data_stream_manager.h"
#include "online/requests/request.h"
#include "online/store/payment_manager.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

/// The body for a Google Play purchase. What the purchase data lacks is null. It lives only while it is written, and
/// its texts stay plain: the scrambled text holds ASCII alone, and a receipt's payload may hold more.
struct IABTransactionStruct {
    std::optional<std::string> PackageName, OrderId, ProductId, DeveloperPayload, Type, PurchaseToken, Signature,
        OriginalJson;

    CORVALLEN_RECORD(PackageName, OrderId, ProductId, DeveloperPayload, Type, PurchaseToken, Signature, OriginalJson)
};

struct PC_AppleInAppPurchaseReceipt {
    std::string productID;
    std::string transactionID;
    std::string purchaseDate;

    CORVALLEN_RECORD(productID, transactionID, purchaseDate)
};

/// The body for an Apple store purchase.
struct IAPTransactionStruct {
    std::string Base64EncodedTransactionReceipt;
    int hasSubscription = 0;
    std::vector<PC_AppleInAppPurchaseReceipt> inAppPurchaseReceipts;

    CORVALLEN_RECORD(Base64EncodedTransactionReceipt, hasSubscription, inAppPurchaseReceipts)
};

/// What an accepted ONE store purchase was.
struct IABReturnTransactionStruct {
    Scrambled<std::string> ProductId;
    Scrambled<std::string> OrderId;
};

std::optional<std::string> TextOrNull(const Json& value) {
    if (value.AsText().empty()) return std::nullopt;
    return value.AsText();
}

std::optional<std::string> GooglePlayBody(const Json& receipt) {
    const Json payload = Json::ParseOrNull(receipt["Payload"].AsText());
    const Json data = Json::ParseOrNull(payload["json"].AsText());
    if (!data.IsObject() || !payload.Has("signature")) return std::nullopt;
    return WriteRecord(IABTransactionStruct{
        .PackageName = TextOrNull(data["packageName"]),
        .OrderId = TextOrNull(data["orderId"]),
        .ProductId = TextOrNull(data["productId"]),
        .DeveloperPayload = TextOrNull(data["developerPayload"]),
        .Type = data["type"].GetKind() == Json::Kind::Text ? TextOrNull(data["type"]) : std::nullopt,
        .PurchaseToken = TextOrNull(data["purchaseToken"]),
        .Signature = TextOrNull(payload["signature"]),
        .OriginalJson = TextOrNull(payload["json"])});
}

std::optional<std::string> AppleBody(const Json& receipt, const std::string& receiptText) {
    const auto purchases = PaymentManager::Instance()->validator->Validate(receiptText);
    if (!purchases) return std::nullopt;
    IAPTransactionStruct body{.Base64EncodedTransactionReceipt = receipt["Payload"].AsText()};
    const auto subscribed = [](const ProvenPurchase& purchase) {
        return PaymentManager::IsSubscription(purchase.productId);
    };
    body.hasSubscription = std::ranges::any_of(*purchases, subscribed) ? 1 : 0;
    for (const ProvenPurchase& purchase : *purchases) {
        const CalendarTime at = ToUtc(purchase.unixTime);
        body.inAppPurchaseReceipts.push_back({purchase.productId, purchase.transactionId,
                                              fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", at.year, at.month,
                                                          at.day, at.hour, at.minute, at.second)});
    }
    return WriteRecord(body);
}

/// Nothing for a receipt that lacks what its store must give; empty when there is no telling what it should hold.
std::optional<std::string> ReceiptBody(const std::string& receiptText) {
    const auto receipt = Json::Parse(receiptText);
    const Platform platform = Device::Info().platform;
    if (!receipt || platform == Platform::Other) return "";
    return platform == Platform::IOS ? AppleBody(*receipt, receiptText) : GooglePlayBody(*receipt);
}

std::string ChargeMode() {
    return Constant::PROJECTMODE_IabTest ? Constant::NETWORK_SENDMODE_SaveChargeDataTest
                                         : Constant::NETWORK_SENDMODE_SaveChargeData;
}

}  // namespace

Routine DataStreamManager::SendIABValidateReceipt(Purchase purchase) {
    const auto body = ReceiptBody(purchase.receipt);
    if (!body) {
        DataStreamIAPErrorManagerEvent(purchase, ChargeMode(), kReceiptRefused);
        co_return;
    }
    auto exchange = SendReceipt(*body, purchase);
    co_await exchange;
}

Routine DataStreamManager::SendTstoreValidateReceipt(std::string receiptData) {
    return SendReceipt(std::move(receiptData), {});
}

Routine DataStreamManager::SendReceipt(std::string body, Purchase purchase) {
    const bool oneStore = purchase.productId.empty();
    // The debug buffer gets neither the body, which holds the purchase token and its signature, nor the answer, which
    // names the transaction: anyone who reads a log could otherwise present the receipt as their own.
    return Exchange({.url = Constant::ServerAddress(Constant::URL_RELEASE_AppCharge),
                     .mode = ChargeMode(),
                     .body = std::move(body),
                     .verify = Verify::DataAndExtension,
                     .secret = true,
                     .waitsFrame = false,
                     .answerTrace = oneStore ? AnswerTrace::Every : AnswerTrace::FailuresOnly},
                    [=, this](const Answer& answer) mutable {
                        if (oneStore && answer.Ok()) {
                            const Json data = Json::ParseOrNull(answer.data);
                            IABReturnTransactionStruct returned;
                            returned.ProductId = data["ProductId"].AsText();
                            returned.OrderId = data["Txid"].AsText();
                            purchase.productId = returned.ProductId.Get();
                        }
                        // An acceptance that names no product leaves nothing to credit, so it counts as refused.
                        if (answer.Ok() && !purchase.productId.empty())
                            return DataStreamIAPOkManagerEvent(purchase, kReceiptAccepted);
                        const bool unanswered = answer.code == Constant::NETWORK_RESULTCODE_Error_Network;
                        DataStreamIAPErrorManagerEvent(purchase, ChargeMode(),
                                                       unanswered ? kReceiptUnanswered : kReceiptRefused);
                    });
}

}  // namespace corvallen
