#pragma once

#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "foundation/constant.h"
#include "lobby/title/popup_queue.h"
#include "online/requests/wire_records.h"
#include "social/title_popups/banner_view.h"

namespace corvallen {

class AgreementPopupView;
class EventPopupView;
class IndicatorPopupView;
class MainTitleNicknameView;
class MessageAlertPopupView;
class Sprite;
class UIRootAlertView;
class UpdateInfoPopupView;

/// The title scene, where the player logs in. It runs a chain of steps, each started by the end of the one before, and
/// at last lets a touch lead to the lobby. A failed request shows an alert and stops the chain for good.
class MainTitleManager : public Component, public SceneSingleton<MainTitleManager> {
public:
    /// What the cross-promotion request tells of the device; the request manager sends it as it is.
    using PostData_PushInfo = corvallen::PostData_PushInfo;

    /// The update notice's and the picture popup's panels; their views are looked up on them when the title starts.
    Node* m_UpdateInfoPanel = nullptr;
    Node* m_EventPopupPanel = nullptr;
    UpdateInfoPopupView* m_UpdateInfoView = nullptr;
    EventPopupView* m_EventPopupView = nullptr;
    MainTitleNicknameView* m_NicknameView = nullptr;
    /// The Korean terms, and the English ones for every other content language.
    AgreementPopupView* m_AgreementView = nullptr;
    AgreementPopupView* m_AgreementViewEng = nullptr;
    IndicatorPopupView* m_Indicator = nullptr;
    UIRootAlertView* m_AlertView = nullptr;
    BannerView* m_BannerView = nullptr;
    MessageAlertPopupView* m_MessageView = nullptr;
    Node* m_TouchScreen = nullptr;
    Sprite* m_MainBg = nullptr;

    void ProcessStart();
    void OnClickGoTerabelosButton();

    void OnCreate() override;
    void OnFirstFrame() override { ProcessStart(); }
    void OnFrame() override;
    void OnPause() override;
    void OnResume() override;

private:
    void FillPushInfo();
    void ListenToViews();
    void HideViews();
    void OnBackKey();
    void OnAlertOk(int alertType);
    AgreementPopupView& AgreementForLanguage() const;
    void OnBannerState(const std::string& message, int state);

    // The chain, in its order.
    void Start_01_Save_Token();
    void Process_Main_01_SetInitDataStream_NoID();
    void Process_Main_02_Network_GetConData();
    void OnConData(const std::string& data, const std::string& extension, int code);
    void Process_Main_03_Network_Popup_Info();
    void OnPopupInfo(int code, const std::string& answer);
    void Process_Main_04_Network_ReadBalanceData();
    void OnBalanceData(int code);
    void Process_Main_11_Check_Agreement();
    void Process_Main_12_Check_Updata();
    void Process_Main_32_Network_ReadUserData();
    void OnUserData(int code);
    void Process_Main_41_Check_NickName();
    void OnNickname(int alertType);
    void Process_Main_41_Check_NoticePopup();
    void Process_Main_42_Check_EventPopup();
    void Process_Main_43_Check_CrossPopup();
    void OnPopupClosed(int popupType, int state);
    void Data_IndexHide_PopupNotice_Set() { m_Notices.LoadHideList(); }
    void Data_IndexHide_PopupEvent_Set() { m_Events.LoadHideList(); }
    void Data_IndexHide_PopupCross_Set() { m_CrossPromotions.LoadHideList(); }
    void Data_IndexHide_PopupNotice_Save() { m_Notices.HideCurrentForToday(); }
    void Data_IndexHide_PopupEvent_Save() { m_Events.HideCurrentForToday(); }
    void Data_IndexHide_PopupCross_Save() { m_CrossPromotions.HideCurrentForToday(); }
    void Process_Main_99_SetUi();

    /// Hides the indicator, and shows the alert unless the code is OK.
    bool Succeeded(int code, int (*alertFor)(int));
    /// False when the text is no connection data.
    bool TakeConData(const std::string& data, const std::string& extension);
    /// False when the queue has no more.
    bool ShowNext(PopupQueue& queue);

    std::string strUserID;
    PostData_PushInfo m_PostData_PushInfo;
    std::string strAppDownloadURL;
    bool boolBanner_Enable = false;
    std::string strBanner_ImageURL;
    std::string strBanner_Link;
    bool boolBanner_Link_Enable = false;
    int intBanner_Type = 0;
    std::string strBanner_EventIndex;
    std::vector<PopUpListData> m_list_popUpListData_Notice;
    std::vector<PopUpListData> m_list_popUpListData_Event;
    std::vector<PopUpListData> m_list_popUpListData_Cross;
    PopUpListData m_popUpListData_Notice;
    PopUpListData m_popUpListData_Event;
    PopUpListData m_popUpListData_Cross;
    std::vector<int> m_list_intIndexShown_Notice;
    std::vector<int> m_list_intIndexShown_Event;
    std::vector<int> m_list_intIndexShown_Cross;
    std::vector<int> m_list_intIndexHide_Notice;
    std::vector<int> m_list_intIndexHide_Event;
    std::vector<int> m_list_intIndexHide_Cross;
    PopupQueue m_Notices{
        Constant::POPUPTYPE_Notice_INT,
        Constant::PREFKEY_IndexHide_PopupNotice_STR,
        Constant::PREFKEY_IndexHide_ChangeTime_PopupNotice_STR,
        {m_list_popUpListData_Notice, m_popUpListData_Notice, m_list_intIndexShown_Notice, m_list_intIndexHide_Notice}};
    PopupQueue m_Events{
        Constant::POPUPTYPE_Event_INT,
        Constant::PREFKEY_IndexHide_PopupEvent_STR,
        Constant::PREFKEY_IndexHide_ChangeTime_PopupEvent_STR,
        {m_list_popUpListData_Event, m_popUpListData_Event, m_list_intIndexShown_Event, m_list_intIndexHide_Event}};
    PopupQueue m_CrossPromotions{
        Constant::POPUPTYPE_Cross_INT,
        Constant::PREFKEY_IndexHide_PopupCross_STR,
        Constant::PREFKEY_IndexHide_ChangeTime_PopupCross_STR,
        {m_list_popUpListData_Cross, m_popUpListData_Cross, m_list_intIndexShown_Cross, m_list_intIndexHide_Cross}};
    bool boolGo_NextScene = false;
};

}  // namespace corvallen
