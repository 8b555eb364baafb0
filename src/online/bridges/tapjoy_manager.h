#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/ads.h"

namespace corvallen {

/// The free-gold placement, and what the offer service is told about the player. Its listeners are shared by the whole
/// run: the last `InitPlacementEvent` replaces all five, and an empty one is skipped.
class TapjoyManager {
public:
    enum class CustomPlacement { Free_Gold };
    enum class User_Level { STONE = 1, IRON, BRONZE, SILVER, GOLD, DIAMOND, PLATINUM };
    enum class User_Cohort1 { MAX_STONE = 1, MAX_IRON, MAX_BRONZE, MAX_SILVER, MAX_GOLD, MAX_DIAMOND, MAX_PLATINUM };
    enum class Push_Cohort { Push_On, Push_Off };

    using PlacementListener = Listener<const TJPlacement&>;
    using FailureListener = Listener<const TJPlacement&, const std::string&>;

    static inline PlacementListener SuccessDelegate;
    /// Also called, without an error text, when a request finds no offers; the success listener follows.
    static inline FailureListener FailureDelegate;
    static inline PlacementListener ContentReadyDelegate;
    static inline PlacementListener ContentShowDelegate;
    static inline PlacementListener ContentDismissDelegate;
    /// The service's placement events have been given to the handlers below.
    static inline bool PlacementInitFlag = false;

    static void InitPlacementEvent(PlacementListener success, FailureListener fail, PlacementListener contentready,
                                   PlacementListener contentshow, PlacementListener contentdismiss);
    /// Asks for the placement's offers, and shows them once they are ready.
    static void CreatePlacement(CustomPlacement placement);

    static void SetUserID(std::string id);
    static void TrackPurchase(const std::string& productId, const std::string& currencyCode, double price);
    static void SetUserLevel(int level);
    static void SetUserCohort1(int cohort);
    static void SetPushCohort(bool pushOn);
    /// The offer wall opens from its placement; there is nothing to open here.
    static void OpenAdvertisement() {}

private:
    static void PlacementInit();
    static void OnRequestSuccess(const TJPlacement& placement);
    static void OnRequestFailure(const TJPlacement& placement, const std::string& error);
    static void OnContentReady(const TJPlacement& placement);
    static void OnContentShow(const TJPlacement& placement);
    static void OnContentDismiss(const TJPlacement& placement);
};

/// Hands the push token and push messages on to the offer service.
class FirebaseMessageManager : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace corvallen
