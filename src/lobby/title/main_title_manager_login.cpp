/*
 * Runs the login chain from the permission check to the moment a touch may lead to the lobby. A
 * network step connects its handler to the stream's signal and starts a routine; the handler
 * passes the result code to Succeeded and calls the next step only if that returns true. The
 * terms, the update notice, the nickname and the popups instead wait for the player, and their
 * handlers decide where the chain goes on. TakeConData stores what later steps need: the current
 * version, the download address, the banner and the popup lists.
 */
#include "engine/json/json.h"
#include "engine/storage/prefs.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "lobby/title/main_title_manager.h"
#include "lobby/title/main_title_nickname_view.h"
#include "online/bridges/native_helper.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "social/title_popups/agreement_popup_view.h"
#include "social/title_popups/event_popup_view.h"
#include "social/title_popups/message_popups.h"

namespace corvallen {

using namespace Constant;

// Passes itself on as the callback, so the permission is checked again when that is called, and
// neither the token nor the login starts before it is granted.
void MainTitleManager::ProcessStart() {
    NativeHelper& native = *NativeHelper::Instance();
    if (!native.IsPermissionGranted()) return native.RequestPermission({*this, &MainTitleManager::ProcessStart});
    Start_01_Save_Token();
    Process_Main_01_SetInitDataStream_NoID();
}

void MainTitleManager::Start_01_Save_Token() {
    // On the hub rather than on this screen: the last of these is sent as the title gives way to the lobby, and a
    // request dropped with its routine before it has left never reaches the server, which would then have no token.
    DataStreamManager& stream = *Managers::DataStream();
    stream.StartRoutine(stream.Network_SaveToken());
}

// UserID is filled only by a successful OnUserData, so a title entered again after login skips the
// requests, the terms and the popups. The banner is skipped too, as boolBanner_Enable keeps its
// default of false when TakeConData has not run.
void MainTitleManager::Process_Main_01_SetInitDataStream_NoID() {
    const bool loggedIn = !Managers::UserData()->UserID.empty();
    if (loggedIn) return Process_Main_99_SetUi();
    Managers::DataStream()->SetInitDataStream(strUserID, AppVersionInfo);
    Process_Main_02_Network_GetConData();
}

// The caller chooses how a failed code becomes an alert, and alertFor is not called for OK. The
// indicator goes first, since OnBackKey ignores the key while it is up.
bool MainTitleManager::Succeeded(int code, int (*alertFor)(int)) {
    m_Indicator->RemoveIndicatorPopupView();
    if (code != NETWORK_RESULTCODE_OK) m_AlertView->LoadUIRootAlertView(alertFor(code));
    return code == NETWORK_RESULTCODE_OK;
}

// The handler is connected before the routine starts, so that an early answer still finds it.
void MainTitleManager::Process_Main_02_Network_GetConData() {
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_GetConData.Set(*this, &MainTitleManager::OnConData);
    m_Indicator->LoadIndicatorPopupView();
    StartRoutine(stream.Network_GetConData());
}

void MainTitleManager::OnConData(const std::string& data, const std::string& extension, int code) {
    m_Indicator->RemoveIndicatorPopupView();
    // Connection data that cannot be read, without even a version to check, is no success: going on would let an old
    // build play without the update notice.
    if (code == NETWORK_RESULTCODE_OK && !TakeConData(data, extension)) code = NETWORK_RESULTCODE_Error_Result_Data;
    const bool ok = Succeeded(code, AlertForResult);
    Managers::DataStream()->Event_Delegate_DataStreamManager_GetConData.Clear();
    if (ok) Process_Main_03_Network_Popup_Info();
}

// The version is tested before anything is stored, so a refused answer leaves the fields as they
// were. An answer of {} has no CurrentVersion and gives false, which OnConData turns into a data
// error.
bool MainTitleManager::TakeConData(const std::string& data, const std::string& extension) {
    const Json json = Json::ParseOrNull(data);
    if (json["CurrentVersion"].AsText().empty()) return false;

    Managers::UserData()->AppVersionInfo = json["CurrentVersion"].AsText();
    strAppDownloadURL = json["DownloadURL"].AsText();
    boolBanner_Enable = json["ImageBannerEnable"].AsFlag();
    strBanner_ImageURL = json["ImageBannerURL"].AsText();
    strBanner_Link = json["ImageBannerLink"].AsText();
    boolBanner_Link_Enable = json["ImageBannerLinkEnable"].AsFlag();
    intBanner_Type = json["ImageBannerType"].AsInt();
    strBanner_EventIndex = json["ImageBannerEventIndex"].AsText();
    // Without an extension OptionKey keeps its earlier value. This has to be done before the popup
    // request, which sends m_PostData_PushInfo.
    if (!extension.empty()) m_PostData_PushInfo.OptionKey = Json::ParseOrNull(extension)["CrossPopOptionKey"].AsInt();
    m_Notices.Fill(json["PopUpNoticeList"], "Index");
    m_Events.Fill(json["PopUpEventList"], "Index");
    Prefs::SetString(PREFKEY_NetworkResult_GetConData_STR, data);
    return true;
}

void MainTitleManager::Process_Main_03_Network_Popup_Info() {
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_Popup_Info.Set(*this, &MainTitleManager::OnPopupInfo);
    StartRoutine(stream.Network_Popup_Info(m_PostData_PushInfo));
}

// Only the code decides whether the chain goes on; the content of the answer is not checked as the
// connection data is. Its entries are numbered under PopUpIndex, not Index.
void MainTitleManager::OnPopupInfo(int code, const std::string& answer) {
    const bool ok = Succeeded(code, AlertForResult);
    if (ok) m_CrossPromotions.Fill(Json::ParseOrNull(answer)["PopUpList"], "PopUpIndex");
    Managers::DataStream()->Event_Delegate_DataStreamManager_Popup_Info.Clear();
    if (ok) Process_Main_04_Network_ReadBalanceData();
}

void MainTitleManager::Process_Main_04_Network_ReadBalanceData() {
    // Tested before the indicator is shown, as no answer would come to take it down again.
    if (!Managers::DataStream()) return;
    DataStreamManager& stream = *Managers::DataStream();
    m_Indicator->LoadIndicatorPopupView();
    stream.Event_Delegate_DataStreamManager_ReadBalanceData.Set(*this, &MainTitleManager::OnBalanceData);
    StartRoutine(stream.Network_ReadBalanceData());
}

void MainTitleManager::OnBalanceData(int code) {
    const bool ok = Succeeded(code, NetworkOrDataAlert);
    Managers::DataStream()->Event_Delegate_DataStreamManager_ReadBalanceData.Clear();
    if (ok) Process_Main_11_Check_Agreement();
}

void MainTitleManager::Process_Main_11_Check_Agreement() {
    if (AgreementPopupView::IsAgreed()) return Process_Main_12_Check_Updata();
    AgreementForLanguage().LoadAgreementPopupView();
}

// An outdated build gets no further: the handler of the update notice opens the download address
// and quits.
void MainTitleManager::Process_Main_12_Check_Updata() {
    if (!Managers::UserData()) return;
    const bool upToDate = UserDataManager::CheckAppVersionInfo(Managers::UserData()->AppVersionInfo.Get());
    if (upToDate) return Process_Main_32_Network_ReadUserData();
    m_UpdateInfoView->LoadUpdateInfoPopupView();
}

void MainTitleManager::Process_Main_32_Network_ReadUserData() {
    if (!Managers::DataStream()) return;
    DataStreamManager& stream = *Managers::DataStream();
    stream.Event_Delegate_DataStreamManager_ReadUserData.Clear();
    m_Indicator->LoadIndicatorPopupView();
    stream.Event_Delegate_DataStreamManager_ReadUserData.Set(*this, &MainTitleManager::OnUserData);
    StartRoutine(stream.Network_ReadUserData());
}

// UserID is set only after success, because a filled one is what marks the player as logged in.
void MainTitleManager::OnUserData(int code) {
    if (!Succeeded(code, NetworkOrDataAlert)) return;
    Managers::UserData()->UserID = strUserID;
    Process_Main_41_Check_NickName();
}

void MainTitleManager::Process_Main_41_Check_NickName() {
    if (Managers::UserData()->UserNickName.empty()) return m_NicknameView->ShowView();
    Process_Main_41_Check_NoticePopup();
}

// Any code but success is itself the alert to show, and the chain waits for another answer from
// the nickname view.
void MainTitleManager::OnNickname(int alertType) {
    if (alertType == VX730_POPUP_NICKNAME_SUCCESS) return Process_Main_41_Check_NoticePopup();
    m_AlertView->LoadUIRootAlertView(alertType);
}

// Closing a popup calls the same step again, so a queue is emptied before the next one starts.
// With two notices and one event to show, the calls are 41, 41, 41, 42, 42, 43: the third and the
// fifth find nothing left and fall through.
void MainTitleManager::Process_Main_41_Check_NoticePopup() {
    if (!ShowNext(m_Notices)) Process_Main_42_Check_EventPopup();
}

void MainTitleManager::Process_Main_42_Check_EventPopup() {
    if (!ShowNext(m_Events)) Process_Main_43_Check_CrossPopup();
}

void MainTitleManager::Process_Main_43_Check_CrossPopup() {
    if (!ShowNext(m_CrossPromotions)) Process_Main_99_SetUi();
}

// PickNext has to come first, as it sets the entry that Picked returns. The entry is marked as
// shown when it opens, not when it closes.
bool MainTitleManager::ShowNext(PopupQueue& queue) {
    const std::optional<int> index = queue.PickNext();
    if (!index) return false;
    const PopUpListData& entry = queue.Picked();
    StartRoutine(m_EventPopupView->PopupView_Show(queue.Type(), *index, entry.ImageURL, entry.LinkURL));
    queue.MarkShown(*index);
    return true;
}

// Hiding comes before the next step, because it applies to the current entry and the step picks
// another. A type that belongs to none of the queues does nothing.
void MainTitleManager::OnPopupClosed(int popupType, int state) {
    const bool hide = state == HIDETODAY_Yes_INT;
    if (popupType == m_Notices.Type()) {
        if (hide) Data_IndexHide_PopupNotice_Save();
        Process_Main_41_Check_NoticePopup();
    } else if (popupType == m_Events.Type()) {
        if (hide) Data_IndexHide_PopupEvent_Save();
        Process_Main_42_Check_EventPopup();
    } else if (popupType == m_CrossPromotions.Type()) {
        if (hide) Data_IndexHide_PopupCross_Save();
        Process_Main_43_Check_CrossPopup();
    }
}

// Reached after the last popup or straight from the first step when already logged in. The user
// data handler is disconnected here because OnUserData leaves it connected.
void MainTitleManager::Process_Main_99_SetUi() {
    if (Managers::DataStream()) Managers::DataStream()->Event_Delegate_DataStreamManager_ReadUserData.Clear();
    m_Indicator->RemoveIndicatorPopupView();
    if (boolBanner_Enable) {
        m_BannerView->LoadBannerView(strBanner_ImageURL, strBanner_Link, boolBanner_Link_Enable, intBanner_Type,
                                     strBanner_EventIndex);
    }
    m_TouchScreen->SetActive(true);
    boolGo_NextScene = true;
}

}  // namespace corvallen
