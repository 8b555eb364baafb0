#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Button;
class Label;

/// The modal message box; the title, the lobby and the battle own one each. An alert type (`Constant::VX730_POPUP_...`)
/// chooses the message and whether Cancel shows. OK reports the type to the owner; Cancel and the back key close the
/// box in silence. A new alert replaces the open one.
class UIRootAlertView : public Component {
public:
    using UIRootAlertViewDelegate = Slot<UIRootAlertView&, int>;
    using Delegate_UIRootAlertView_Kakao = Slot<int>;

private:
    UIRootAlertViewDelegate _uiRootAlertViewDelegate;
    Delegate_UIRootAlertView_Kakao _delegate_UIRootAlertView_Kakao;

public:
    Button* _uiRootAlertViewCancelButton = nullptr;
    Button* _uiRootAlertViewOkButton = nullptr;
    Label* _uiRootAlertViewMessageLabel = nullptr;

private:
    /// Written only when the box is opened with a type.
    int m_intAlertType = 0;

public:
    /// Where OK stands beside Cancel.
    float m_OkXPos = 85;

    /// OK was pressed, and the box has closed. Setting a listener replaces the one before.
    UIRootAlertViewDelegate& UIRootAlertViewEvent = _uiRootAlertViewDelegate;
    /// For an answer of the messaging platform's login, which the box never starts.
    Delegate_UIRootAlertView_Kakao& Event_Delegate_UIRootAlertView_Kakao = _delegate_UIRootAlertView_Kakao;

    void InitLoadUIRootAlertView() { SetActive(false); }
    /// The words fill the marks of a message that names a friend.
    void LoadUIRootAlertView(int alertType, const std::vector<std::string>& words = {});
    /// Fills the box without showing it or changing its type. A type without a message changes nothing.
    void SetUIRootAlertView(int alertType, const std::vector<std::string>& words);
    /// Shows a free text, in silence. OK reports the type of the alert before.
    void LoadUIRootAlertView_Velquist(std::string_view message);
    void RemoveUIRootAlertView() { SetActive(false); }
    /// Kept for a receiver of game messages; nothing reads it.
    void SetSendGameMessageTargetName(std::string_view name) { m_SendGameMessageTargetName = name; }
    void Process_UnRegister_Kakao_ActionDeleteMe() {}
    void Process_UnRegister_Kakao_ActionUnregister() {}
    int AlertType() const { return m_intAlertType; }

    void OnClickPaymentPopupAlertViewOkButton();
    void OnClickPaymentPopupAlertViewCancelButton();
    /// True when the box took the key.
    bool OnEscapePress();

    /// Has the server delete the player's data; a guest then goes back to the title.
    void Process_UnRegister_Network_DeleteUserData();

private:
    void ArrangeButtons(bool withCancel);

    std::string m_SendGameMessageTargetName;
};

/// The alert for a failed request: the network's, the save sequence's (which ends the game) or bad data.
int AlertForResult(int resultCode);
/// The same for a request that carries no save sequence: the network's, or bad data.
int NetworkOrDataAlert(int resultCode);
/// The alert for a failed start of a battle, which the player can only try again: the save sequence's, else the
/// network's.
int SequenceOrNetworkAlert(int resultCode);

}  // namespace corvallen
