#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/listeners.h"

namespace corvallen {

/// A named place in the game where the placement service may show offers.
struct TJPlacement {
    std::string name;
    bool isContentAvailable = false;
    bool isContentReady = false;
};

/// The offer service with its placements, and what it is told about the player. It has no offers unless given some.
class PlacementService {
public:
    void RequestContent(const std::string& placementName);
    void ShowContent(const TJPlacement& placement);
    void TrackPurchase(const std::string& productId, const std::string& currencyCode, double price);
    void ReceiveRemoteNotification(std::map<std::string, std::string> data) { LastNotification = std::move(data); }

    Slot<const TJPlacement&> RequestSucceeded;
    Slot<const TJPlacement&, const std::string&> RequestFailed;
    Slot<const TJPlacement&> ContentReady;
    Slot<const TJPlacement&> ContentShown;
    Slot<const TJPlacement&> ContentDismissed;

    bool HasOffers = false;
    std::string UserId;
    std::string DeviceToken;
    int UserLevel = 0;
    std::map<int, std::string> CohortVariables;
    std::map<std::string, std::string> LastNotification;
};

/// The second offer service, which the game calls directly. Its lists and ads close at once.
class OfferwallPlugin {
public:
    void SetUserName(std::string name) { UserName = std::move(name); }
    void ShowAdList(std::string title);
    void PrepareInterstitialAd() { m_InterstitialPrepared = true; }
    void ShowInterstitialAd();

    Slot<> Closed;

    std::string UserName;
    std::string LastListTitle;
    int InterstitialsShown = 0;

private:
    bool m_InterstitialPrepared = false;
};

/// Full-screen ads, one at a time. An ad takes a frame to load, and closes a frame after it is shown.
class InterstitialAds {
public:
    /// Drops the present ad for a new one.
    void Load(const std::string& adUnit, const std::vector<std::string>& testDevices);
    bool IsLoaded() const { return m_Loaded; }
    void Show();
    /// Lets the present ad go, loaded or not.
    void Destroy() { m_Loaded = false; }

    Slot<> Closed;

    int Shown = 0;

private:
    bool m_Loaded = false;
};

}  // namespace corvallen
