/*
 * Answers ad and offer requests locally: calls record what was asked, and events are raised
 * through AnswerLater instead of inside the call, so a caller can finish its own work before its
 * listener runs.
 */
#include "platform/ads.h"

#include "engine/core/log.h"
#include "platform/answer_later.h"

namespace corvallen {

void PlacementService::RequestContent(const std::string& placementName) {
    AnswerLater([this, placementName] {
        // Having no offers is still a success, with isContentAvailable false. HasOffers is read
        // when the answer runs, not when the request is made.
        RequestSucceeded({.name = placementName, .isContentAvailable = HasOffers});
        if (HasOffers) ContentReady({.name = placementName, .isContentAvailable = true, .isContentReady = true});
    });
}

void PlacementService::ShowContent(const TJPlacement& placement) {
    AnswerLater([this, placement] {
        ContentShown(placement);
        ContentDismissed(placement);
    });
}

void PlacementService::TrackPurchase(const std::string& productId, const std::string& currencyCode, double price) {
    Log::Debug("Tracked a purchase of {} for {} {}", productId, price, currencyCode);
}

void OfferwallPlugin::ShowAdList(std::string title) {
    LastListTitle = std::move(title);
    AnswerLater([this] { Closed(); });
}

void OfferwallPlugin::ShowInterstitialAd() {
    // Showing uses up the preparation, so a second call without a new PrepareInterstitialAd does
    // nothing and raises no Closed.
    if (!std::exchange(m_InterstitialPrepared, false)) return;
    ++InterstitialsShown;
    AnswerLater([this] { Closed(); });
}

void InterstitialAds::Load(const std::string& adUnit, const std::vector<std::string>& /*testDevices*/) {
    m_Loaded = false;
    // An empty ad unit never becomes loaded, so Show then returns without raising Closed.
    if (!adUnit.empty()) AnswerLater([this] { m_Loaded = true; });
}

void InterstitialAds::Show() {
    if (!std::exchange(m_Loaded, false)) return;
    ++Shown;
    AnswerLater([this] { Closed(); });
}

}  // namespace corvallen
