/*
 * Passes payments to the store plug-in and its receipts to the game server, then reports the
 * outcome through two events. Initiate must find the plug-in before a payment can start. A
 * completed payment is not yet a success: its receipt goes through the data stream manager, whose
 * answer raises the Ok event or, through Fail, the error event.
 */
#include "online/store/tstore_android_bridge_manager.h"

#include "engine/core/log.h"
#include "foundation/managers.h"
#include "online/requests/data_stream_manager.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

constexpr int kNoActivity = -1;

}  // namespace

TstoreAndroidBridgeManager::TstoreAndroidBridgeManager() : INAPP_AppID(PlatformServices::Current().Ids.oneStoreApp) {}

int TstoreAndroidBridgeManager::Initiate() {
    PlatformServices& platform = PlatformServices::Current();
    AndroidPlugin = platform.HasActivity ? &platform.OneStore : nullptr;
    if (!AndroidPlugin) return kNoActivity;
    AndroidPlugin->PurchaseComplete.Set(*this, &TstoreAndroidBridgeManager::PurchaseComplete);
    AndroidPlugin->PurchaseError.Set(*this, &TstoreAndroidBridgeManager::PurchaseError);
    return 0;
}

int TstoreAndroidBridgeManager::CallPaymentRequest(const std::string& productCode) {
    if (!AndroidPlugin) {
        Fail(kCannotStart);
        return 0;
    }
    const int answer = AndroidPlugin->PaymentRequest(INAPP_AppID, productCode);
    // The error event is raised before this returns, so a caller that handles both the event and a
    // nonzero answer sees one failure twice.
    if (answer != 0) Fail(kCannotStart);
    return answer;
}

int TstoreAndroidBridgeManager::CallCommandRequest() {
    if (!AndroidPlugin) return 0;
    return AndroidPlugin->CommandRequest(INAPP_AppID, "0000000000", "request_purchase_history", 0);
}

void TstoreAndroidBridgeManager::PurchaseComplete(const std::string& receipt) {
    DataStreamManager& stream = *Managers::DataStream();
    // PaymentManager::ProcessPurchase sets these same two slots for its own receipts, so they are
    // set again here for each receipt, before it is sent.
    stream.DataStreamIAPOkManagerEvent.Set(
        *this, [this](const Purchase& purchase, int) { TstoreAndroidBridgeManagerOkEvent(purchase.productId); });
    stream.DataStreamIAPErrorManagerEvent.Set(*this, [this](const Purchase&, const std::string&, int code) {
        // No answer from the server gives state 1; every other code gives state 3.
        Fail(code == DataStreamManager::kReceiptUnanswered ? kPaymentFailed : kReceiptRefused);
    });
    StartRoutine(stream.SendTstoreValidateReceipt(receipt));
}

void TstoreAndroidBridgeManager::PurchaseError(const std::string& error) {
    Log::Debug("The ONE store payment failed: {}", error);
    Fail(kPaymentFailed);
}

void TstoreAndroidBridgeManager::Fail(int state) {
    TstoreAndroidBridgeManagerErrorEvent("Error", state);
}

}  // namespace corvallen
