#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace corvallen {

class Camera;
class Picture;
class PictureView;

/// A picture that hangs from the top of the screen. It slides in once it has been fetched, and its arrow folds it away.
class BannerView : public Component {
public:
    static constexpr int kTypeLink = 1;
    static constexpr int kTypeEventReward = 2;

    PictureView* _bannerViewContentsTexture = nullptr;
    /// The picture as it was fetched.
    std::shared_ptr<Picture> _mTex;
    Node* _bannerControlButtonArrow = nullptr;
    /// The camera whose view the banner hangs in; without one, the UI's screen.
    const Camera* m_CurCam = nullptr;
    /// `PopupState::kBusy`, `kIdle`, or `kMessage` with a reward's text.
    Slot<BannerView&, const std::string&, int> BannerViewDelegate;

    void InitLoadBannerView();
    void LoadBannerView(std::string imageBannerURL, std::string imageBannerLink, bool imageBannerLinkEnable,
                        int imageBannerType, std::string imageBannerEventIndex);
    /// Fetches the picture again; the values stay as they are.
    void SetBannerView(std::string imageBannerURL, std::string imageBannerLink, bool imageBannerLinkEnable,
                       int imageBannerType, std::string imageBannerEventIndex);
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

    std::string _imageBannerURL;
    std::string _imageBannerLink;
    /// Without this a tap only folds the banner away.
    bool _imageBannerLinkEnable = false;
    int _imageBannerType = 0;
    std::string _imageBannerEventIndex;
    bool _isOpen = false;
    bool _isTouchControlButton = false;
    /// The view that the banner hangs in, measured when it is created.
    float _screenSizeHeight = 0;
    float _screenSizeWidth = 0;
};

}  // namespace corvallen
