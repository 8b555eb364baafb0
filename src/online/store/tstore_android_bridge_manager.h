#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvallen {

/// Sells through the ONE store's plug-in. A payment ends in one of the two events, in the first only after the game
/// server has accepted its receipt.
class TstoreAndroidBridgeManager : public Component {
public:
    // States of the error event.
    static constexpr int kPaymentFailed = 1;  // Also when the server could not be reached.
    static constexpr int kReceiptRefused = 3;
    static constexpr int kCannotStart = 4;

    Slot<const std::string&> TstoreAndroidBridgeManagerOkEvent;          // The product code.
    Slot<const std::string&, int> TstoreAndroidBridgeManagerErrorEvent;  // A message, the state.

    void OnFirstFrame() override { Initiate(); }

    /// These three give 0 for success.
    int Initiate();
    int CallPaymentRequest(const std::string& productCode);
    int CallCommandRequest();
    void Destroy() { m_HasPlugin = false; }

    /// The plug-in's answers.
    void PurchaseComplete(const std::string& receipt);
    void PurchaseError(const std::string& error);

private:
    void Fail(int state);

    bool m_HasPlugin = false;
};

}  // namespace corvallen
