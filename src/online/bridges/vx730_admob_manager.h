#pragma once

#include "engine/scene/scenes.h"

namespace corvallen {

/// The full-screen ad on the way out of a battle. The balance says whether it shows, and how often.
class VX730AdmobManager : public Component, public SceneSingleton<VX730AdmobManager> {
public:
    void OnFirstFrame() override { RequestInterstitialAd(); }

    void ShowInterstitial();
    void RequestInterstitialAd();

private:
    void HandleOnInterstitialAdClosed();

    int ShowInertialCalled = 0;
};

}  // namespace corvallen
