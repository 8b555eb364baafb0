#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvallen {

class PictureView;

/// The title's banner, as the server describes it.
struct BannerData {
    static constexpr int kLink = 1;
    static constexpr int kEventReward = 2;

    std::string imageUrl;
    std::string link;
    /// Without this a tap only folds the banner away.
    bool linkEnable = false;
    int type = 0;
    std::string eventIndex;
};

/// A picture that hangs from the top of the screen. It slides in once it has been fetched, and its arrow folds it away.
class BannerView : public Component {
public:
    PictureView* _bannerViewContentsTexture = nullptr;
    Node* _bannerControlButtonArrow = nullptr;
    /// `PopupState::kBusy`, `kIdle`, or `kMessage` with a reward's text.
    Slot<BannerView&, const std::string&, int> BannerViewDelegate;

    void InitLoadBannerView();
    void LoadBannerView(BannerData banner);
    void SetBannerView(std::string imageUrl) { StartRoutine(DownloadURLImage(std::move(imageUrl))); }
    void RemoveBannerView() { SetActive(false); }

    void BannerViewOpenAni() { StartSlide(true); }
    void BannerViewCloseAni() { StartSlide(false); }
    void BannerViewOpenAniDone() { Settle(true); }
    void BannerViewCloseAniDone() { Settle(false); }
    void OnClickBannerViewControlButton();
    void OnClickBannerViewContentsButton();

    void OnCreate() override;

private:
    Routine DownloadURLImage(std::string url);
    void StartSlide(bool open);
    Routine Slide(bool open);
    void Settle(bool open);
    void ClaimReward();
    void OnRewardAnswer(const std::string& extension, int code);

    BannerData m_Banner;
    RoutineHandle m_Slide;
    bool _isOpen = false;
    bool _isTouchControlButton = false;
};

}  // namespace corvallen
