#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Label;

/// The window that leads to the two offer services, whose offers pay gold.
class MainUI_FreeChargeNoticeWindow : public Component {
public:
    Label* m_TitleLabel = nullptr;
    Label* m_DescriptionLabel = nullptr;
    Label* m_DescriptionLabel2 = nullptr;

    void OnCreate() override;
    void ShowUI() { SetActive(true); }
    void RemoveUI() { SetActive(false); }
    bool OnEscapePress();

    void OnClickOkButton();
    void OnClickTapjoyButton();
    void OnClickOfferwallButton();
};

}  // namespace corvallen
