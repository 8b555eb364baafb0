/*
 * Keeps one interstitial ad loaded and decides at each request whether to show it. The first frame
 * starts a load, ShowInterstitial applies the balance's switch and frequency, and closing an ad
 * destroys it and loads the next.
 */
#include "online/bridges/vx730_admob_manager.h"

#include "data/game_balance_data_manager.h"
#include "engine/core/log.h"
#include "foundation/managers.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

constexpr int kNever = 0;
constexpr int kEveryTime = -1;

}  // namespace

VX730AdmobManager* VX730AdmobManager::Instance() {
    if (VX730AdmobManager* found = SceneSingleton::Instance()) return found;
    Node& node = SceneRoot().AddChild("VX730AdmobManager");
    // The class asks for this nowhere else, so an instance added to some other node lives only as
    // long as that node.
    node.KeepAcrossScenes();
    return &node.Add<VX730AdmobManager>();
}

void VX730AdmobManager::ShowInterstitial() {
    // Without a loaded ad this call only starts a load; it shows nothing and does not count
    // towards the frequency.
    if (!interstitialAd || !interstitialAd->IsLoaded()) return RequestInterstitialAd();

    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    if (balance.ShowAdmob() != 1) return;
    ++ShowInertialCalled;
    const int every = balance.ShowAdmobAmount();
    // With an amount of 3, the 3rd, 6th and 9th counted calls show the ad. The test for kNever
    // must come before the remainder, which would otherwise divide by zero.
    if (every == kEveryTime || (every != kNever && ShowInertialCalled % every == 0)) interstitialAd->Show();
}

void VX730AdmobManager::RequestInterstitialAd() {
    PlatformServices& platform = PlatformServices::Current();
    interstitialAd = &platform.Ads;
    interstitialAd->Load(platform.Ids.adUnit, platform.Ids.adTestDevices);
    interstitialAd->Closed.Set(*this, &VX730AdmobManager::HandleOnInterstitialAdClosed);
}

void VX730AdmobManager::HandleOnInterstitialAdClosed() {
    Log::Debug("HandleOnInterstitialAdClosed event received.");
    interstitialAd->Destroy();
    interstitialAd = nullptr;
    RequestInterstitialAd();
}

}  // namespace corvallen
