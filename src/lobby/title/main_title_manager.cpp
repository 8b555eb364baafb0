/*
 * Sets up the title scene and handles what reaches it from outside the login chain: the back key,
 * pausing, alerts, banner states and the touch that leaves for the lobby. OnCreate looks up the
 * views, connects their signals and hides them before ProcessStart begins the chain on the first
 * frame. The views answer through the handlers connected in ListenToViews, and some of those
 * resume the chain. The flag boolGo_NextScene is shared with the chain: its last step sets it, and
 * OnClickGoTerabelosButton does nothing before that.
 */
#include "lobby/title/main_title_manager.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/storage/prefs.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "lobby/title/main_title_nickname_view.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/torpedo_manager.h"
#include "online/requests/data_stream_manager.h"
#include "social/popup_states.h"
#include "social/title_popups/agreement_popup_view.h"
#include "social/title_popups/event_popup_view.h"
#include "social/title_popups/message_popups.h"
#include "social/web_content.h"

namespace corvallen {
namespace {

using namespace Constant;

// Confirming one of these ends the program; any other alert leaves the title standing.
constexpr int kAlertsThatQuit[] = {VX730_POPUP_MESSAGE_EXIT, 9, ALLERTCODE_NetworkError, ALLERTCODE_DataError};

void RestartMusic() {
    StopBGM();
    PlayBGM(BGM_SOUND::BGM_Title);
}

}  // namespace

// The order matters: ListenToViews and HideViews use the two views looked up first, and
// FillPushInfo copies strUserID.
void MainTitleManager::OnCreate() {
    m_UpdateInfoView = m_UpdateInfoPanel->Get<UpdateInfoPopupView>();
    m_EventPopupView = m_EventPopupPanel->Get<EventPopupView>();
    strUserID = Device::UniqueId();
    FillPushInfo();
    Data_IndexHide_PopupNotice_Set();
    Data_IndexHide_PopupEvent_Set();
    Data_IndexHide_PopupCross_Set();
    ListenToViews();
    HideViews();
    RestartMusic();
    Prefs::SetInt(PREFKEY_MainScene_To_RankingScene_INT, INT_True);
    Prefs::SetInt(PREFKEY_ExperiencePopup_Mode_INT, INT_False);
    m_MainBg->SetSprite(CURRENT_MARKET == MARKET_PLAYSTORE ? "main" : "main_age");
}

// OptionKey is left out here, as it comes with the connection data; TakeConData adds it before the
// request is sent.
void MainTitleManager::FillPushInfo() {
    m_PostData_PushInfo = {.Deviceid = strUserID,
                           .ADID = "",
                           .Ostype = "2",
                           .Service = "VX730",
                           .Mtype = CURRENT_MARKET,
                           .Language = Managers::IsKorean() ? "ko" : "en",
                           .Country = Managers::CountryCode(),
                           .AppVersion = AppVersionInfo};
}

void MainTitleManager::ListenToViews() {
    // The address is read when the player confirms, not when this is connected, since it is still
    // empty until TakeConData has run.
    m_UpdateInfoView->UpdateInfoPopupViewDelegate.Set(*this, [this](UpdateInfoPopupView&, int state) {
        if (state != PopupState::kDone) return;
        OpenWebLink(strAppDownloadURL);
        Device::Quit();
    });
    m_EventPopupView->Delegate_EventPopupView.Set(*this, &MainTitleManager::OnPopupClosed);
    m_NicknameView->Event_Delegate_NicknameView.Set(*this, &MainTitleManager::OnNickname);
    // Both views are connected although only the one for the content language is opened; agreeing
    // resumes the chain at the version check.
    for (AgreementPopupView* agreement : {m_AgreementView, m_AgreementViewEng}) {
        agreement->AgreementPopupViewDelegate.Set(*this, [this](AgreementPopupView&, int state) {
            if (state == PopupState::kDone) Process_Main_12_Check_Updata();
        });
    }
    m_AlertView->UIRootAlertViewEvent.Set(*this, [this](UIRootAlertView&, int type) { OnAlertOk(type); });
    m_BannerView->BannerViewDelegate.Set(
        *this, [this](BannerView&, const std::string& message, int state) { OnBannerState(message, state); });
    m_MessageView->MessageAlertPopupViewDelegate.Set(*this, [] {});
    m_Indicator->IndicatorPopupViewEvent.Clear();
}

AgreementPopupView& MainTitleManager::AgreementForLanguage() const {
    return Managers::IsKorean() ? *m_AgreementView : *m_AgreementViewEng;
}

// The touch screen stays off until Process_Main_99_SetUi turns it on.
void MainTitleManager::HideViews() {
    m_UpdateInfoView->InitLoadUpdateInfoPopupView();
    m_EventPopupView->PopupView_Initialize();
    m_AgreementView->InitAgreementPopupView();
    m_AgreementViewEng->InitAgreementPopupView();
    m_Indicator->InitLoadIndicatorPopupView();
    m_AlertView->InitLoadUIRootAlertView();
    m_BannerView->InitLoadBannerView();
    m_MessageView->InitLoadMessageAlertPopupView();
    m_TouchScreen->SetActive(false);
}

void MainTitleManager::OnFrame() {
    if (Input::KeyUp(Key::Back)) OnBackKey();
}

void MainTitleManager::OnPause() {
    StopBGM();
}

void MainTitleManager::OnResume() {
    RestartMusic();
}

// One press does one thing: it is swallowed while the indicator is up, else it closes an open
// message, else it asks whether to quit. An alert already open is not replaced, so its own code
// still decides in OnAlertOk whether confirming it quits.
void MainTitleManager::OnBackKey() {
    if (m_Indicator->IsActiveSelf()) return;
    if (m_MessageView->IsActiveSelf()) return m_MessageView->RemoveMessageAlertPopupView();
    if (!m_AlertView->IsActiveSelf()) m_AlertView->LoadUIRootAlertView(VX730_POPUP_MESSAGE_EXIT);
}

void MainTitleManager::OnAlertOk(int alertType) {
    if (std::ranges::count(kAlertsThatQuit, alertType) > 0) Device::Quit();
}

void MainTitleManager::OnBannerState(const std::string& message, int state) {
    if (state == PopupState::kBusy) m_Indicator->LoadIndicatorPopupView();
    if (state == PopupState::kIdle) m_Indicator->RemoveIndicatorPopupView();
    if (state == PopupState::kMessage) m_MessageView->LoadMessageAlertPopupView(message);
}

void MainTitleManager::OnClickGoTerabelosButton() {
    if (!boolGo_NextScene) return;
    PlayFX(FX_SOUND::FX_Button_GameReady);
    Managers::Torpedo()->StartCheckTorpedo();
    VX730KLogManager::Instance()->SaveLogin();
    Start_01_Save_Token();
    Scenes::Load(SCENE_Ranking);
}

}  // namespace corvallen
