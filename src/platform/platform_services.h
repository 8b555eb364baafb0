#pragma once

#include <string>
#include <vector>

#include "engine/core/service.h"
#include "platform/ads.h"
#include "platform/billing.h"
#include "platform/invitations.h"
#include "platform/native_plugin.h"
#include "platform/push_messaging.h"

namespace corvallen {

class Settings;

/// What the game's accounts with the outside services are known by.
struct ServiceIds {
    std::string oneStoreApp;
    std::string adUnit;
    std::vector<std::string> adTestDevices;
    std::string invitationImageUrl;
};

/// Desktop stand-ins for the phone's plug-ins and outside services. They show nothing and reach no network; each
/// answers through its listeners on a later frame, as the real one would. Make it before the engine and let it outlive
/// the engine. It needs no call per frame.
class PlatformServices : public Service<PlatformServices> {
public:
    explicit PlatformServices(const Settings& settings);

    const ServiceIds Ids;
    /// The plug-ins that live in the app's activity cannot be called without one.
    bool HasActivity = true;

    NativePlugin Native;
    ReferrerPlugin Referrer;
    Billing Store;
    OneStorePlugin OneStore;
    LinkPlugin Link;
    SocialNetwork Social;
    PushMessaging Push;
    PlacementService Placements;
    OfferwallPlugin Offerwall;
    InterstitialAds Ads;
};

}  // namespace corvallen
