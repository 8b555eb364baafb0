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

void VX730AdmobManager::ShowInterstitial() {
    InterstitialAds& ads = PlatformServices::Current().Ads;
    if (!ads.IsLoaded()) return RequestInterstitialAd();

    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    if (balance.ShowAdmob != 1) return;
    ++ShowInertialCalled;
    const int every = balance.ShowAdmobAmount;
    if (every == kEveryTime || (every != kNever && ShowInertialCalled % every == 0)) ads.Show();
}

void VX730AdmobManager::RequestInterstitialAd() {
    PlatformServices& platform = PlatformServices::Current();
    platform.Ads.Closed.Set(*this, &VX730AdmobManager::HandleOnInterstitialAdClosed);
    platform.Ads.Load(platform.Ids.adUnit, platform.Ids.adTestDevices);
}

void VX730AdmobManager::HandleOnInterstitialAdClosed() {
    Log::Debug("HandleOnInterstitialAdClosed event received.");
    RequestInterstitialAd();
}

}  // namespace corvallen
