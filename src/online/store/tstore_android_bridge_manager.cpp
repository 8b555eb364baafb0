#include "online/store/tstore_android_bridge_manager.h"

#include "engine/core/log.h"
#include "foundation/managers.h"
#include "online/requests/data_stream_manager.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

constexpr int kNoPlugin = -1;

OneStorePlugin& Plugin() {
    return PlatformServices::Current().OneStore;
}

const std::string& AppId() {
    return PlatformServices::Current().Ids.oneStoreApp;
}

}  // namespace

int TstoreAndroidBridgeManager::Initiate() {
    m_HasPlugin = PlatformServices::Current().HasActivity;
    if (!m_HasPlugin) return kNoPlugin;
    Plugin().PurchaseComplete.Set(*this, &TstoreAndroidBridgeManager::PurchaseComplete);
    Plugin().PurchaseError.Set(*this, &TstoreAndroidBridgeManager::PurchaseError);
    return 0;
}

int TstoreAndroidBridgeManager::CallPaymentRequest(const std::string& productCode) {
    const int answer = m_HasPlugin ? Plugin().PaymentRequest(AppId(), productCode) : kNoPlugin;
    if (answer != 0) Fail(kCannotStart);
    return answer;
}

int TstoreAndroidBridgeManager::CallCommandRequest() {
    return m_HasPlugin ? Plugin().CommandRequest(AppId(), "0000000000", "request_purchase_history", 0) : kNoPlugin;
}

void TstoreAndroidBridgeManager::PurchaseComplete(const std::string& receipt) {
    DataStreamManager& stream = *Managers::DataStream();
    stream.DataStreamIAPOkManagerEvent.Set(
        *this, [this](const Purchase& purchase, int) { TstoreAndroidBridgeManagerOkEvent(purchase.productId); });
    stream.DataStreamIAPErrorManagerEvent.Set(*this, [this](const Purchase&, const std::string&, int code) {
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
