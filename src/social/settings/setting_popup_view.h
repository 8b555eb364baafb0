#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Toggle;

/// One row of the settings: a name, and a mark that shows while the option is on.
class SettingPopupViewToggleObject : public Component {
public:
    Label* m_OptionNameLabel = nullptr;
    Node* m_CheckSprite = nullptr;

    void Init(std::string_view name, bool option);
    void SetOption(bool option) { m_CheckSprite->SetActive(option); }
};

/// The lobby's settings. Sound is stored and saved at once; vibration travels with the next save; the push row
/// only shows its flag.
class SettingPopupView : public Component {
public:
    Label* m_TitleLabel = nullptr;
    SettingPopupViewToggleObject* m_SoundOption = nullptr;
    SettingPopupViewToggleObject* m_VibrateOption = nullptr;
    SettingPopupViewToggleObject* m_PushOption = nullptr;
    Label* m_QNALabel = nullptr;
    Label* m_UserIDLabel = nullptr;
    Label* m_TutorialLabel = nullptr;
    Node* m_InitButton = nullptr;
    /// `PopupState::kClosed`, for the close button only.
    Slot<SettingPopupView&, int> Delegate_SettingPopupView;
    /// The player wants to see the lobby's tutorial again.
    Slot<> TutorialRequested;

    void InitLoadSettingPopupView();
    void LoadSettingPopupView();
    void RemoveSettingPopupView() { SetActive(false); }
    void Init();

    void OnClickSoundButton();
    void OnClickVibrateButton();
    /// The push row only shows the flag that the player's data holds.
    void OnClick_SetPush() {}
    void Process_Network_GetPushOnOff() {}
    void OnClick_QnA_Button();
    /// Escaped for a link, with spaces as "%20", never as "+".
    static std::string MyEscapeURL(std::string_view text);
    void OnClickTutorialButton();
    void OnClickSettingPopupViewOkButton();
    /// For developers: back to the first ships and stages, without gold. Nothing is saved.
    void OnClickReset();
    /// True when the popup took the key.
    bool OnEscapePress();
};

/// The choice of the text language, among a group of toggles.
class SettingSelectLanguagePopupView : public Component {
public:
    static constexpr std::string_view kLanguageCodes[] = {"En", "Ko", "Hant", "Hans", "Ja", "Fr"};
    static std::string ToggleName(std::string_view code) { return std::string("SelectLanguage").append(code); }

    Slot<SettingSelectLanguagePopupView&, int> SettingSelectLanguagePopupViewDelegate;

    /// Takes a toggle that is named for its language into the group, of which one is on.
    void AddToggle(Toggle& toggle);

    void InitLoadSettingSelectLanguagePopupView() { SetActive(false); }
    void LoadSettingSelectLanguagePopupView() { SetActive(true); }
    void RemoveSettingSelectLanguagePopupView() { SetActive(false); }
    void OnClickSettingSelectLanguagePopupViewOkButton();
    /// A toggle of the group changed: `info` holds "True" or "False", whether it went on, and then its name. The first
    /// to go on is the group finding its state, and stores nothing.
    void OnActivate(const std::vector<std::string>& info);

    void OnCreate() override;

private:
    void Choose(const std::string& toggleName);

    std::vector<Toggle*> m_Toggles;
    bool _isInitCheck = true;
};

}  // namespace corvallen
