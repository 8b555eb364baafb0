#pragma once

#include "foundation/alert/indicator_popup_view.h"
#include "foundation/alert/ui_root_alert_view.h"

namespace corvallen {

// Captions that many popups share.
inline constexpr int kTextOk = 2000;
inline constexpr int kTextCancel = 2001;
inline constexpr int kTextNotice = 2002;

// Both start hidden, and lie above every other popup wherever they stand in the tree.

/// "AlertBox", with the buttons "Ok" and "Cancel".
UIRootAlertView& BuildAlertBox(Node& parent);
/// "Indicator". It takes every touch at once, but is only seen when a request takes its time.
IndicatorPopupView& BuildIndicator(Node& parent);

}  // namespace corvallen
