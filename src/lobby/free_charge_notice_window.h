#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// The window that leads to the two offer services, whose offers pay gold.
class MainUI_FreeChargeNoticeWindow : public Component {
public:
    void ShowUI() { SetActive(true); }
    void RemoveUI() { SetActive(false); }
    bool OnEscapePress();

    void OnClickOkButton();
    void OnClickTapjoyButton();
    void OnClickOfferwallButton();
};

}  // namespace corvallen
