#pragma once

#include <string>

#include "foundation/alert/indicator_popup_view.h"

namespace corvallen {

class PictureView;
class Sprite;

/// The busy indicator's spinner, turning in the place of a picture that is on its way.
using NoticeNEventIndicatorViewIconSprite = IndicatorIconSprite;

/// The busy indicator again, without its cover, in the place of a picture that is on its way.
class NoticeNEventIndicatorView : public IndicatorPopupView {
public:
    void InitLoadNoticeNEventIndicatorView() { InitLoadIndicatorPopupView(); }
    void LoadNoticeNEventIndicatorView() { LoadIndicatorPopupView(); }
    void SetNoticeNEventIndicatorView() { SetIndicatorPopupView(); }
    void RemoveNoticeNEventIndicatorView() { RemoveIndicatorPopupView(); }
};

/// Shows one picture of the server's: a notice, an event or a promotion. A tap on it follows its link.
class EventPopupView : public Component {
public:
    NoticeNEventIndicatorView* _noticeNEventIndicatorView = nullptr;
    PictureView* _noticeTexture = nullptr;
    Node* _checkImage_Sprite = nullptr;
    /// It is closing: the popup's type, and `HIDETODAY_Yes_INT` or `HIDETODAY_No_INT`.
    Slot<int, int> Delegate_EventPopupView;

    void PopupView_Initialize();
    /// Opens after a moment, so that one picture is seen to follow another. Start it on a node that stays shown.
    Routine PopupView_Show(int intPopupType_Input, int intIndex_Input, std::string strImageURL_Input,
                           std::string strLink_Input);
    void PopupView_Remove();
    int Index() const { return m_intIndex; }
    Routine DownloadURLImage(std::string urlString);

    void OnClick_ViewCheck();
    void OnClick_Close();
    void OnTouch_Image();
    /// True when the popup took the key.
    bool OnEscapePress();

private:
    void SetTodayHide(bool hide);
    void GoToCrystalStore();

    int m_intPopupType = 0;
    int m_intIndex = 0;
    std::string m_strImageURL;
    std::string m_strLink;
    bool m_boolTodayHide_Check = false;
};

/// The older form of the notice, with a button for its link. The number of one that is closed with the box ticked is
/// stored on the device.
class NoticePopupView : public Component {
public:
    NoticeNEventIndicatorView* _noticeNEventIndicatorView = nullptr;
    PictureView* _noticeTexture = nullptr;
    Sprite* m_CheckSprite = nullptr;
    Node* m_LinkButton = nullptr;
    Slot<NoticePopupView&, int> NoticePopupViewDelegate;

    void InitLoadNoticePopupView();
    /// The link button stays where the layout put it, whatever `noticeMoreButtonPosition` says.
    void LoadNoticePopupViewView(int noticeIndex, std::string noticeImageURL, bool noticeMoreButtonEnable,
                                 int noticeMoreButtonPosition, std::string noticeLink);
    void SetNoticePopupView(int noticeIndex, std::string noticeImageURL, bool noticeMoreButtonEnable,
                            int noticeMoreButtonPosition, std::string noticeLink);

    void OnClickNoticePopupViewCheckButton();
    void OnClickNoticePopupViewOkButton();
    void OnClickNoticeButton();

private:
    Routine DownloadURLImage(std::string url);

    int m_NoticeIndex = 0;
    std::string m_NoticeImageURL;
    int m_NoticeMoreButtonPosition = 0;
    std::string m_NoticeLink;
    bool m_Checked = false;
};

}  // namespace corvallen
