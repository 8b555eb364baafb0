/*
 * Runs a save with the screen blocked and turns its result code into callbacks. Block raises the
 * blocker and the indicator, Save carries the request, and the answer lowers both before success
 * or failure is reported. The pointers in the request are used again when the answer comes, so
 * they must still be valid then.
 */
#include "online/requests/waited_save.h"

#include "engine/scene/node.h"
#include "foundation/alert/indicator_popup_view.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

void Block(const WaitedSave& save, bool blocked) {
    if (save.blocker) save.blocker->SetActive(blocked);
    if (!save.indicator) return;
    if (blocked) {
        save.indicator->LoadIndicatorPopupView();
    } else {
        save.indicator->RemoveIndicatorPopupView();
    }
}

}  // namespace

void SaveWhileWaiting(Component& owner, WaitedSave save) {
    Block(save, true);
    // Copied first because the lambda below takes `save` by move, and braced initializers run left
    // to right: by the time the last argument is read, `save.documentBuilt` would have been moved
    // from.
    std::function<void()> documentBuilt = save.documentBuilt;
    Managers::DataStream()->Save({owner,
                                  [save = std::move(save)](int resultCode) {
                                      Block(save, false);
                                      if (resultCode == Constant::NETWORK_RESULTCODE_OK) {
                                          if (save.saved) save.saved();
                                          return;
                                      }
                                      if (save.alerts) save.alerts->LoadUIRootAlertView(save.alertFor(resultCode));
                                      if (save.failed) save.failed();
                                  }},
                                 false, documentBuilt);
}

}  // namespace corvallen
