/*
 * Drives the settings popup and the popup that picks the text language. The settings are filled
 * from the player's data on each initialisation and load, and a press on sound or vibration
 * changes that data before the row's mark follows. The support link is built from the nickname, in
 * wording that follows the content language. In the language popup the toggles report to one
 * handler, which settles the group first and then stores the choice, except for the very first
 * one.
 */
#include "social/settings/setting_popup_view.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/http/http.h"
#include "engine/render/label.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_colors.h"
#include "foundation/download/qvn_file_manager.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "social/popup_states.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextTitle = 62;
constexpr int kTextSound = 63;
constexpr int kTextVibration = 64;
constexpr int kTextPush = 65;
constexpr int kTextInquiry = 66;
constexpr int kTextTutorial = 225;

/// Whether a language toggle went on, as the group tells it.
constexpr const char* kActive = "True";
constexpr const char* kInactive = "False";

/// The whole id is all that it takes to log in as the player, so a screenshot must not give it away.
constexpr std::size_t kShownIdLength = 8;

/// The content language, as the download chose it.
bool IsKoreanContent() {
    // The language of the download wins; the general check for Korean decides only while there is
    // no file manager.
    const QVNFileManager* download = QVNFileManager::Instance();
    if (download == nullptr) return Managers::IsKorean();
    return download->m_SelectedLanguage == QVNFileManager::LANGUAGE_KOR;
}

std::string InquiryLink(const std::string& nickname) {
    const bool korean = IsKoreanContent();
    const std::string_view subject = korean ? "겔무 문의" : "Corvallen QnA";
    const std::string_view form = korean ? "게임명: 겔무\n닉네임: &mark" : "App Name: Corvallen\nNickname: &mark";
    // The nickname goes in before the escaping, so a name like A&B reaches the link as A%26B and
    // cannot end the body early. Only subject and body are escaped: the parts around them hold the
    // punctuation that gives the link its structure.
    const std::string body = TextManager::GetReplaceString(form, std::vector{nickname}) + "\n\n\n";
    return "mailto:" + SupportAddress + QNA_Subject_STR + SettingPopupView::MyEscapeURL(subject) + QNA_Body_STR +
           SettingPopupView::MyEscapeURL(body);
}

}  // namespace

std::string SettingPopupView::MyEscapeURL(std::string_view text) {
    return UrlEncode(text);
}

void SettingPopupViewToggleObject::Init(std::string_view name, bool option) {
    m_OptionNameLabel->SetText(name);
    SetOption(option);
}

void SettingPopupView::InitLoadSettingPopupView() {
    SetActive(false);
    Init();
}

void SettingPopupView::LoadSettingPopupView() {
    SetActive(true);
    Init();
}

void SettingPopupView::Init() {
    const UserDataManager* player = Managers::UserData();
    // Without player data the title and the rows keep their texts, and the id line reads just "ID:
    // ".
    if (player != nullptr) {
        m_TitleLabel->SetText(COLOR_SETTING_TITLE + Text(kTextTitle));
        m_SoundOption->Init(COLOR_SETTING_OPTION + Text(kTextSound), player->SoundFlag());
        m_VibrateOption->Init(COLOR_SETTING_OPTION + Text(kTextVibration), player->VibrateFlag);
        m_PushOption->Init(COLOR_SETTING_OPTION + Text(kTextPush), player->PushFlag);
        m_QNALabel->SetText(COLOR_SETTING_QNA + Text(kTextInquiry));
        m_TutorialLabel->SetText(COLOR_SETTING_QNA + Text(kTextTutorial));
    }
    // An id of 12 characters shows its first 8, one of 5 shows whole; substr from 0 is also valid
    // on an empty id.
    const std::string id = player != nullptr ? player->UserID.substr(0, kShownIdLength) : "";
    m_UserIDLabel->SetText(COLOR_SETTING_OPTION + "ID: " + id);
    m_InitButton->SetActive(VALTEST1);
}

void SettingPopupView::OnClickSoundButton() {
    PlayButtonFX();
    const bool on = !Managers::UserData()->SoundFlag();
    Managers::UserData()->SetSoundFlag(on);
    m_SoundOption->SetOption(on);
    // The next login puts the saved flag over the device's, so a choice that waited for the next save would be lost
    // when the game ended before one.
    Managers::DataStream()->SaveQuietly();
    // Music that was started in silence is still running, at volume 0.
    StopBGM();
    // The flag was set above, so the music starts under the new setting, and from a stopped
    // player.
    if (on) PlayBGM(BGM_SOUND::BGM_Main);
}

void SettingPopupView::OnClickVibrateButton() {
    PlayButtonFX();
    // A reference, so the flip lands in the player's data itself.
    bool& on = Managers::UserData()->VibrateFlag;
    on = !on;
    m_VibrateOption->SetOption(on);
}

void SettingPopupView::OnClick_QnA_Button() {
    PlayButtonFX();
    Device::OpenUrl(InquiryLink(Managers::UserData()->UserNickName));
}

void SettingPopupView::OnClickTutorialButton() {
    PlayButtonFX();
    TutorialRequested();
    RemoveSettingPopupView();
}

void SettingPopupView::OnClickSettingPopupViewOkButton() {
    PlayButtonFX();
    // The delegate runs while the popup is still active, and the popup hides afterwards. A handler
    // that loads it again from here would therefore see it closed at once.
    Delegate_SettingPopupView(*this, PopupState::kClosed);
    RemoveSettingPopupView();
}

void SettingPopupView::OnClickReset() {
    PlayButtonFX();
    UserDataManager& player = *Managers::UserData();
    // With an empty ship list nothing is reset, not even the coins.
    if (player.m_UserShipDataList.empty()) return;
    player.InitializeShipData();
    player.InitializeStageData();
    player.InitializeSubShipData();
    player.SetGameCoin(0);
}

bool SettingPopupView::OnEscapePress() {
    // A hidden popup leaves the key to others. An open one closes without a click sound and
    // without calling the delegate.
    if (!IsActiveSelf()) return false;
    RemoveSettingPopupView();
    return true;
}

// One toggle of the group is always on: a tap on that one leaves it on, and changes nothing.
void SettingSelectLanguagePopupView::AddToggle(Toggle& toggle) {
    // The group keeps a plain pointer and the handler a reference to the toggle itself, so the
    // toggle must live as long as the popup uses it.
    m_Toggles.push_back(&toggle);
    toggle.Changed.Add(*this, [this, &toggle](bool on) {
        if (on) return Choose(toggle.GetNode().Name());
        toggle.SetOn(true);
        OnActivate({kInactive, toggle.GetNode().Name()});
    });
}

void SettingSelectLanguagePopupView::OnCreate() {
    if (Managers::UserData() == nullptr) return;
    // For the code "Ko" this turns on the toggle named "SelectLanguageKo" and uses up the
    // first-choice flag, so the next tap is stored. Toggles have to be in the group before this
    // runs to be marked.
    Choose(ToggleName(Managers::UserData()->LanguageCode));
}

void SettingSelectLanguagePopupView::Choose(const std::string& toggleName) {
    // Turns the others off in the same pass; a name that no toggle carries would leave the whole
    // group off.
    for (Toggle* toggle : m_Toggles) toggle->SetOn(toggle->GetNode().Name() == toggleName);
    OnActivate({kActive, toggleName});
}

void SettingSelectLanguagePopupView::OnClickSettingSelectLanguagePopupViewOkButton() {
    PlayButtonFX();
    RemoveSettingSelectLanguagePopupView();
    SettingSelectLanguagePopupViewDelegate(*this, PopupState::kClosed);
}

void SettingSelectLanguagePopupView::OnActivate(const std::vector<std::string>& info) {
    if (info.size() < 2 || info[0] != kActive) return;
    // Each code is turned into its toggle name for the comparison, so "SelectLanguageJa" finds
    // "Ja".
    const auto* code = std::ranges::find(kLanguageCodes, info[1], ToggleName);
    // The order matters: the flag is cleared only once a code was found, so an unknown name does
    // not use up the first choice.
    if (code == std::end(kLanguageCodes) || std::exchange(_isInitCheck, false)) return;
    PlayButtonFX();
    if (Managers::UserData() != nullptr) Managers::UserData()->SaveLangueCode(*code);
}

}  // namespace corvallen
