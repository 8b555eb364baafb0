#pragma once

#include "engine/scene/scenes.h"

namespace corvallen {

class InterstitialAds;

/// The full-screen ad on the way out of a battle. The balance says whether it shows, and how often.
class VX730AdmobManager : public Component, public SceneSingleton<VX730AdmobManager> {
public:
    /// The one in the scene, or a new one on an object of its own that outlives scenes.
    static VX730AdmobManager* Instance();

    void OnFirstFrame() override { RequestInterstitialAd(); }

    void ShowInterstitial();
    /// Replaces the present ad with a new one, loading.
    void RequestInterstitialAd();

    /// The present ad; none until the first request, and none again once one has closed.
    InterstitialAds* interstitialAd = nullptr;
    /// The show requests that found an ad loaded while ads were on, since the game started.
    int ShowInertialCalled = 0;

private:
    void HandleOnInterstitialAdClosed();
};

}  // namespace corvallen
