/*
 * Shows a picture fetched from the server in one of two popups, follows its link on a tap, and
 * tells the owner through a delegate when it closes. Both hand the download to `FetchPicture`,
 * which blanks the picture view and runs the spinner. A tick in the box is held in the popup until
 * then: `EventPopupView` passes it on to the delegate, while `NoticePopupView` has the notice's
 * number stored itself. The initialising call comes first, as it prepares the spinner and hides
 * the popup.
 */
#include "social/title_popups/event_popup_view.h"

#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "social/popup_states.h"
#include "social/web_content.h"

namespace corvallen {
namespace {

constexpr float kSecondsBeforeOpening = 0.1f;

}  // namespace

void EventPopupView::PopupView_Initialize() {
    _noticeNEventIndicatorView->InitLoadNoticeNEventIndicatorView();
    SetActive(false);
}

Routine EventPopupView::PopupView_Show(int intPopupType_Input, int intIndex_Input, std::string strImageURL_Input,
                                       std::string strLink_Input) {
    co_await Seconds{kSecondsBeforeOpening};
    SetActive(true);
    // Together with the flag below this clears the box, so that a tick given to the last picture
    // does not carry over to this one.
    _checkImage_Sprite->SetActive(false);
    m_intPopupType = intPopupType_Input;
    m_intIndex = intIndex_Input;
    m_strImageURL = std::move(strImageURL_Input);
    m_strLink = std::move(strLink_Input);
    m_boolTodayHide_Check = false;
    if (!m_strImageURL.empty()) StartRoutine(DownloadURLImage(m_strImageURL));
}

Routine EventPopupView::DownloadURLImage(std::string urlString) {
    return FetchPicture(std::move(urlString), _noticeTexture, _noticeNEventIndicatorView);
}

void EventPopupView::PopupView_Remove() {
    // With an empty address `PopupView_Show` starts no fetch, so it is this line that keeps the
    // old picture from being seen again.
    _noticeTexture->m_Picture = nullptr;
    SetActive(false);
}

void EventPopupView::OnClick_ViewCheck() {
    PlayButtonFX();
    SetTodayHide(!m_boolTodayHide_Check);
}

void EventPopupView::SetTodayHide(bool hide) {
    m_boolTodayHide_Check = hide;
    _checkImage_Sprite->SetActive(hide);
}

void EventPopupView::OnClick_Close() {
    PlayButtonFX();
    // The receiver runs before the popup is hidden. If it starts `PopupView_Show` for the next
    // picture, the wait at the head of that routine puts the opening after `PopupView_Remove`
    // below.
    Delegate_EventPopupView(m_intPopupType,
                            m_boolTodayHide_Check ? Constant::HIDETODAY_Yes_INT : Constant::HIDETODAY_No_INT);
    PopupView_Remove();
}

void EventPopupView::OnTouch_Image() {
    if (m_strLink.empty()) return;
    if (m_strLink == Constant::POPUPEVENT_TO_CASH) {
        // No click sound here, because `OnClick_Close` plays it on the way out.
        GoToCrystalStore();
    } else {
        PlayButtonFX();
        OpenWebLink(m_strLink);
    }
    // A tap counts for either kind of link, but not when the picture has none.
    VX730KLogManager::Instance()->SaveEventBannerClick();
}

void EventPopupView::GoToCrystalStore() {
    // Set before the scene is loaded, so that the lobby can find it when it comes up.
    Managers::UserData()->ToShopIndex = Constant::VX730_POPUP_RECHARGE_JEWEL;
    // This way into the lobby passes by the title's touch, which otherwise starts the recharge.
    Managers::Torpedo()->StartCheckTorpedo();
    Scenes::Load(Constant::SCENE_Ranking);
    OnClick_Close();
}

bool EventPopupView::OnEscapePress() {
    // A hidden popup leaves the key to the caller.
    if (!IsActiveSelf()) return false;
    OnClick_Close();
    return true;
}

void NoticePopupView::InitLoadNoticePopupView() {
    _noticeNEventIndicatorView->InitLoadNoticeNEventIndicatorView();
    m_LinkButton->SetActive(false);
    SetActive(false);
}

void NoticePopupView::LoadNoticePopupViewView(int noticeIndex, std::string noticeImageURL, bool noticeMoreButtonEnable,
                                              int noticeMoreButtonPosition, std::string noticeLink) {
    SetActive(true);
    SetNoticePopupView(noticeIndex, std::move(noticeImageURL), noticeMoreButtonEnable, noticeMoreButtonPosition,
                       std::move(noticeLink));
}

void NoticePopupView::SetNoticePopupView(int noticeIndex, std::string noticeImageURL, bool noticeMoreButtonEnable,
                                         int noticeMoreButtonPosition, std::string noticeLink) {
    m_NoticeIndex = noticeIndex;
    m_NoticeImageURL = std::move(noticeImageURL);
    m_NoticeMoreButtonPosition = noticeMoreButtonPosition;
    m_NoticeLink = std::move(noticeLink);
    m_LinkButton->SetActive(noticeMoreButtonEnable);
    // An empty address goes this way too: `FetchPicture` then blanks the view and ends without
    // showing the spinner.
    StartRoutine(DownloadURLImage(m_NoticeImageURL));
}

Routine NoticePopupView::DownloadURLImage(std::string url) {
    auto fetch = FetchPicture(std::move(url), _noticeTexture, _noticeNEventIndicatorView);
    co_await fetch;
    // The size is known once the fetch is over. A picture of 600 by 400 pixels makes the view 600
    // by 400 units; after a failed fetch the view keeps the size it had.
    UsePixelSize(*_noticeTexture);
}

void NoticePopupView::OnClickNoticePopupViewCheckButton() {
    PlayButtonFX();
    m_Checked = !m_Checked;
    m_CheckSprite->SetSprite(m_Checked ? "Btn_Notice_Checked" : "Btn_Notice_Uncheck");
}

void NoticePopupView::OnClickNoticePopupViewOkButton() {
    PlayButtonFX();
    // The tick takes effect here and not when the box is tapped, so it can be taken back until OK.
    if (m_Checked) Managers::UserData()->SaveNoticeNumberInfo(std::to_string(m_NoticeIndex));
    NoticePopupViewDelegate(*this, PopupState::kDone);
    SetActive(false);
}

void NoticePopupView::OnClickNoticeButton() {
    PlayButtonFX();
    OpenWebLink(m_NoticeLink);
}

}  // namespace corvallen
