/*
 * Shows a picture banner that slides in from above the view and can be folded away and opened
 * again. Loading it starts a download, whose end starts the opening slide; each slide ends in
 * Settle, which records the state and frees the arrow. A tap on the picture folds the banner and,
 * if its link is enabled, acts by type: it opens the link, or asks the server for a reward and
 * waits for the answer.
 */
#include "social/title_popups/banner_view.h"

#include "engine/input/input.h"
#include "engine/json/json.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "social/popup_states.h"
#include "social/web_content.h"

namespace corvallen {
namespace {

/// Above the top edge of the view, out of sight.
constexpr float kParkedAboveTop = 110;
// The folded place lies 90 units above the open one. At 4 slides per second the way between them
// takes a quarter of a second.
constexpr Vec3 kOpen{0, 425, 0};
constexpr Vec3 kFolded{0, 515, 0};
constexpr float kSlidesPerSecond = 4;
constexpr float kArrowUp = 180;
constexpr float kArrowDown = 0;

}  // namespace

void BannerView::OnCreate() {
    const Vec2 view = m_CurCam ? m_CurCam->ScreenSize() : kScreenSize;
    _screenSizeHeight = view.y;
    _screenSizeWidth = view.x;
    // A view 1280 high parks the banner at 640 + 110 = 750, higher than both slide places.
    GetNode().SetLocalPosition({0, _screenSizeHeight / 2 + kParkedAboveTop, GetNode().LocalPosition().z});
}

void BannerView::InitLoadBannerView() {
    _bannerControlButtonArrow->SetLocalAngle(kArrowUp);
    SetActive(false);
}

void BannerView::LoadBannerView(std::string imageBannerURL, std::string imageBannerLink, bool imageBannerLinkEnable,
                                int imageBannerType, std::string imageBannerEventIndex) {
    SetActive(true);
    _imageBannerURL = std::move(imageBannerURL);
    _imageBannerLink = std::move(imageBannerLink);
    _imageBannerLinkEnable = imageBannerLinkEnable;
    _imageBannerType = imageBannerType;
    _imageBannerEventIndex = std::move(imageBannerEventIndex);
    StartRoutine(DownloadURLImage(_imageBannerURL));
}

// Only the picture changes: link, type and event index stay as the last load set them.
void BannerView::SetBannerView(std::string imageBannerURL, std::string, bool, int, std::string) {
    StartRoutine(DownloadURLImage(std::move(imageBannerURL)));
}

// Takes the address by value, since the routine goes on after its caller has returned and the
// member may be replaced meanwhile.
Routine BannerView::DownloadURLImage(std::string url) {
    auto fetch = FetchPicture(std::move(url), _bannerViewContentsTexture);
    co_await fetch;
    _mTex = _bannerViewContentsTexture->m_Picture;
    UsePixelSize(*_bannerViewContentsTexture);
    BannerViewOpenAni();
}

// A tap on the picture can come while the opening slide still runs. The closing slide then runs beside it: being the
// newer, it moves the banner last in every frame and ends last, so the banner folds away and ends closed; the arrow
// takes presses again from the end of the opening slide.
void BannerView::StartSlide(bool open) {
    StartRoutine(Slide(open));
}

Routine BannerView::Slide(bool open) {
    // Starts from wherever the banner is now, so the first opening comes from the parked place and
    // a slide that begins halfway does not jump.
    const Vec3 from = GetNode().LocalPosition();
    for (float t = 0; t <= 1;) {
        co_await NextFrame{};
        // With frames of 0.1 seconds t runs 0.4, 0.8, 1.2. The clamp turns the last into 1, so the
        // banner lands exactly on its goal.
        t += Time::Delta() * kSlidesPerSecond;
        GetNode().SetLocalPosition(glm::mix(from, open ? kOpen : kFolded, Clamp01(t)));
    }
    Settle(open);
}

void BannerView::Settle(bool open) {
    _isOpen = open;
    _isTouchControlButton = true;
}

void BannerView::OnClickBannerViewControlButton() {
    if (!_isTouchControlButton) return;
    PlayButtonFX();
    // Locks the arrow until Settle. The open state also changes only there, while the arrow
    // picture turns at once.
    _isTouchControlButton = false;
    if (_isOpen) {
        BannerViewCloseAni();
        _bannerControlButtonArrow->SetLocalAngle(kArrowDown);
        return;
    }
    BannerViewOpenAni();
    _bannerControlButtonArrow->SetLocalAngle(kArrowUp);
}

void BannerView::OnClickBannerViewContentsButton() {
    // Without an enabled link the tap just folds the banner, with no sound.
    if (_imageBannerLinkEnable) {
        PlayButtonFX();
        if (_imageBannerType == kTypeEventReward) ClaimReward();
        if (_imageBannerType == kTypeLink) OpenWebLink(_imageBannerLink);
    }
    _isTouchControlButton = false;
    BannerViewCloseAni();
    _bannerControlButtonArrow->SetLocalAngle(kArrowDown);
}

void BannerView::ClaimReward() {
    BannerViewDelegate(*this, "", PopupState::kBusy);
    // Without a request to wait for, the title would stay busy for ever.
    if (Managers::DataStream() == nullptr || Managers::UserData() == nullptr) {
        return BannerViewDelegate(*this, "", PopupState::kIdle);
    }
    DataStreamManager& stream = *Managers::DataStream();
    // Set before the request starts, so that the answer finds its handler.
    stream.Event_Delegate_DataStreamManager_CheckAndUpdateUser.Set(*this, &BannerView::OnRewardAnswer);
    StartRoutine(stream.Network_CheckAndUpdateUser(Managers::UserData()->GetUserDataStruct(), _imageBannerEventIndex));
}

void BannerView::OnRewardAnswer(const std::string& extension, int code) {
    const bool ok = code == Constant::NETWORK_RESULTCODE_OK;
    // Held as an object of its own, because the parsed document is a temporary that is gone after
    // this line.
    const Json reward = Json::ParseOrNull(extension)["Reward"];
    const std::string& message = reward["SpecialRewardMessage"].AsText();
    if (ok && reward["SpecialReward_flag"].AsFlag() && !message.empty()) {
        BannerViewDelegate(*this, message, PopupState::kMessage);
    }
    // Sent for every answer, failed ones too, since it ends the busy state from ClaimReward. With
    // a message the title gets busy, message, idle, in that order.
    BannerViewDelegate(*this, "", PopupState::kIdle);
    // The false-result code opens the link as well; it just brings no message. Any other failure
    // opens nothing.
    if (ok || code == Constant::NETWORK_RESULTCODE_Error_Result_False) OpenWebLink(_imageBannerLink);
}

}  // namespace corvallen
