#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/ads.h"

namespace corvallen {

/// The free-gold placement, and what the offer service is told about the player.
class TapjoyManager {
public:
    enum class CustomPlacement { Free_Gold };
    enum class User_Level { STONE = 1, IRON, BRONZE, SILVER, GOLD, DIAMOND, PLATINUM };
    enum class User_Cohort1 { MAX_STONE = 1, MAX_IRON, MAX_BRONZE, MAX_SILVER, MAX_GOLD, MAX_DIAMOND, MAX_PLATINUM };

    using PlacementListener = Listener<const TJPlacement&>;
    using FailureListener = Listener<const TJPlacement&, const std::string&>;

    /// Replaces all five listeners. A request that finds no offers calls `fail`, without an error text, then `success`.
    static void InitPlacementEvent(PlacementListener success, FailureListener fail, PlacementListener contentready,
                                   PlacementListener contentshow, PlacementListener contentdismiss);
    /// Asks for the placement's offers, and shows them once they are ready.
    static void CreatePlacement(CustomPlacement placement);

    static void SetUserID(std::string id);
    static void TrackPurchase(const std::string& productId, const std::string& currencyCode, double price);
    static void SetUserLevel(int level);
    static void SetUserCohort1(int cohort);
    static void SetPushCohort(bool pushOn);
};

/// Hands the push token and push messages on to the offer service.
class FirebaseMessageManager : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace corvallen
