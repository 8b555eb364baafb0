#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvallen {

class OneStorePlugin;

/// Sells through the ONE store's plug-in. A payment ends in one of the two events, in the first only after the game
/// server has accepted its receipt.
class TstoreAndroidBridgeManager : public Component {
public:
    // States of the error event.
    static constexpr int kPaymentFailed = 1;  // Also when the server could not be reached.
    static constexpr int kReceiptRefused = 3;
    static constexpr int kCannotStart = 4;

    using TstoreAndroidBridgeManagerOkDelegate = Listener<const std::string&>;
    using TstoreAndroidBridgeManagerErrorDelegate = Listener<const std::string&, int>;

    Slot<const std::string&> TstoreAndroidBridgeManagerOkEvent;          // The product code.
    Slot<const std::string&, int> TstoreAndroidBridgeManagerErrorEvent;  // A message, the state.

    /// The game's application in the store, passed with every call.
    const std::string INAPP_AppID;
    /// The plug-in in the app's activity; none until `Initiate` finds it.
    OneStorePlugin* AndroidPlugin = nullptr;

    TstoreAndroidBridgeManager();
    void OnFirstFrame() override { Initiate(); }

    /// 0 when the activity was found, else -1.
    int Initiate();
    /// The plug-in's answer, 0 when the payment started. Without an activity it is 0 as well, but the error event
    /// has been raised with `kCannotStart`.
    int CallPaymentRequest(const std::string& productCode);
    /// 0 without an activity.
    int CallCommandRequest();
    void Destroy() { AndroidPlugin = nullptr; }

    /// The plug-in's answers.
    void PurchaseComplete(const std::string& strParam);
    void PurchaseError(const std::string& strParam);

private:
    void Fail(int state);
};

}  // namespace corvallen
