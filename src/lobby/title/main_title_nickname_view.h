#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class TextInput;

/// Asks a new player for a nickname, until the ranking service has accepted one.
class MainTitleNicknameView : public Component {
public:
    /// In 16-bit text units, as the service counts them.
    static constexpr int kShortest = 2;
    static constexpr int kLongest = 10;

    Label* m_TitleLabel = nullptr;
    TextInput* m_UIInput = nullptr;
    Label* m_NicknameLabel = nullptr;
    Label* m_InfoLabel = nullptr;
    Label* m_OkLabel = nullptr;
    Node* m_OKButton = nullptr;
    /// A `VX730_POPUP_NICKNAME_` alert type. After a success the view has closed.
    Slot<int> Event_Delegate_NicknameView;

    void ShowView();
    void HideView() { SetActive(false); }

    /// Takes the nickname as it will be sent and puts it back into the input, or clears one that is too short; the
    /// OK button shows while there is one.
    void OnSubmitNickName();
    void OnClickOk();

    void OnCreate() override;

private:
    void OnAnswer(const std::string& nickname, int code, int status);

    std::string m_NickName;
};

}  // namespace corvallen
