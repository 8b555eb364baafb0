#pragma once

#include <functional>

#include "foundation/alert/ui_root_alert_view.h"

namespace corvallen {

class Component;
class IndicatorPopupView;
class Node;

/// A save of the player's data that the player waits for, as to start or leave a battle: what blocks the screen shows
/// until the answer comes. Then `saved` runs on success; on failure `alerts` shows the alert for the code, and then
/// `failed` runs, to give back what the attempt took. `documentBuilt` runs between building the document and sending
/// it. Each part may be left out.
///
///     SaveWhileWaiting(*this, {.blocker = m_TouchBlocker, .alerts = lobby.m_UIRootAlertView,
///                              .saved = [] { Scenes::Load(SCENE_GameMainLoadingScene); }, .failed = refund});
struct WaitedSave {
    Node* blocker = nullptr;
    IndicatorPopupView* indicator = nullptr;
    UIRootAlertView* alerts = nullptr;
    std::function<void()> saved;
    std::function<void()> failed;
    std::function<void()> documentBuilt;
    int (*alertFor)(int resultCode) = AlertForResult;
};

/// The answer goes to `owner`, and is dropped with it.
void SaveWhileWaiting(Component& owner, WaitedSave save);

}  // namespace corvallen
