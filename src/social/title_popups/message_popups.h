#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace corvallen {

class Label;

/// Says that the game is too old for the server. It cannot be dismissed: its button only reports `PopupState::kDone`.
class UpdateInfoPopupView : public Component {
public:
    Label* m_TextLabel = nullptr;
    Slot<UpdateInfoPopupView&, int> UpdateInfoPopupViewDelegate;

    void InitLoadUpdateInfoPopupView() { SetActive(false); }
    void LoadUpdateInfoPopupView();
    void SetUpdateInfoPopupView();
    void RemoveUpdateInfoPopupView() { SetActive(false); }
    void OnClickUpdateInfoPopupViewOkButton();
};

/// Shows a text as it is given.
class MessageAlertPopupView : public Component {
public:
    Label* m_TextLabel = nullptr;
    /// Left as the template has it.
    Label* m_TitleLabel = nullptr;
    /// Never called.
    Slot<MessageAlertPopupView&, int> MessageAlertPopupViewDelegate;

    void InitLoadMessageAlertPopupView() { SetActive(false); }
    void LoadMessageAlertPopupView(std::string_view messageText);
    void SetMessageAlertPopupView(std::string_view messageText);
    void RemoveMessageAlertPopupView() { SetActive(false); }
    void OnClickMessageAlertPopupViewOkButton();
};

}  // namespace corvallen
