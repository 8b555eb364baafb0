/*
 * Connects the game to the placement service and forwards push tokens and messages to it.
 * PlacementInit binds the service's five events to static handlers, which pass each event on to
 * the listeners kept in static members. A request made by CreatePlacement therefore comes back
 * through OnRequestSuccess or OnRequestFailure, and ready content is shown from OnContentReady.
 * The remaining setters write what is known of the player straight into the service.
 */
#include "online/bridges/tapjoy_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

// Keys into the service's CohortVariables. They must differ, or the rank and push cohorts would
// overwrite each other.
constexpr int kRankCohort = 1;
constexpr int kPushCohort = 2;

PlacementService& Placements() {
    return PlatformServices::Current().Placements;
}

std::string PlacementName(TapjoyManager::CustomPlacement placement) {
    switch (placement) {
        case TapjoyManager::CustomPlacement::Free_Gold: break;
    }
    // Stands after the switch so that a value outside the enum still yields a name.
    return "Free_Gold";
}

std::string CohortName(TapjoyManager::Push_Cohort cohort) {
    return cohort == TapjoyManager::Push_Cohort::Push_On ? "Push_On" : "Push_Off";
}

}  // namespace

void TapjoyManager::InitPlacementEvent(PlacementListener success, FailureListener fail, PlacementListener contentready,
                                       PlacementListener contentshow, PlacementListener contentdismiss) {
    // The listeners are in place before PlacementInit binds the events, so the first event already
    // reaches the new set. When the events are bound already, replacing the listeners is all this
    // call does.
    SuccessDelegate = std::move(success);
    FailureDelegate = std::move(fail);
    ContentReadyDelegate = std::move(contentready);
    ContentShowDelegate = std::move(contentshow);
    ContentDismissDelegate = std::move(contentdismiss);
    PlacementInit();
}

void TapjoyManager::CreatePlacement(CustomPlacement placement) {
    // Makes the call work without an earlier InitPlacementEvent; the handlers have to be bound
    // before the request, or its result would go unheard.
    PlacementInit();
    Placements().RequestContent(PlacementName(placement));
}

void TapjoyManager::PlacementInit() {
    // RequestSucceeded stands in for all five slots, which are only ever bound together below. The
    // flag alone is not enough, since it is static and outlives a service that has been replaced.
    PlacementService& service = Placements();
    // A service made anew (a game started again in the same process) has lost the handlers.
    if (PlacementInitFlag && service.RequestSucceeded) return;
    PlacementInitFlag = true;
    service.RequestSucceeded.Set(&TapjoyManager::OnRequestSuccess);
    service.RequestFailed.Set(&TapjoyManager::OnRequestFailure);
    service.ContentReady.Set(&TapjoyManager::OnContentReady);
    service.ContentShown.Set(&TapjoyManager::OnContentShow);
    service.ContentDismissed.Set(&TapjoyManager::OnContentDismiss);
}

void TapjoyManager::OnRequestSuccess(const TJPlacement& placement) {
    // The empty error text is what tells a listener that the request itself went through but found
    // nothing, as opposed to a call from OnRequestFailure.
    if (!placement.isContentAvailable) FailureDelegate(placement, "");
    SuccessDelegate(placement);
}

void TapjoyManager::OnRequestFailure(const TJPlacement& placement, const std::string& error) {
    FailureDelegate(placement, error);
}

void TapjoyManager::OnContentReady(const TJPlacement& placement) {
    // The content is told to show before the listener hears that it is ready, so a listener cannot
    // hold the showing back.
    if (placement.isContentReady) Placements().ShowContent(placement);
    ContentReadyDelegate(placement);
}

void TapjoyManager::OnContentShow(const TJPlacement& placement) {
    ContentShowDelegate(placement);
}

void TapjoyManager::OnContentDismiss(const TJPlacement& placement) {
    ContentDismissDelegate(placement);
}

void TapjoyManager::SetUserID(std::string id) {
    Placements().UserId = std::move(id);
}

void TapjoyManager::TrackPurchase(const std::string& productId, const std::string& currencyCode, double price) {
    Placements().TrackPurchase(productId, currencyCode, price);
}

void TapjoyManager::SetUserLevel(int level) {
    Placements().UserLevel = level;
}

void TapjoyManager::SetUserCohort1(int cohort) {
    Placements().CohortVariables[kRankCohort] = std::to_string(cohort);
}

void TapjoyManager::SetPushCohort(bool pushOn) {
    using enum Push_Cohort;
    Placements().CohortVariables[kPushCohort] = CohortName(pushOn ? Push_On : Push_Off);
}

void FirebaseMessageManager::OnFirstFrame() {
    PushMessaging& push = PlatformServices::Current().Push;
    // The service is looked up when a token arrives rather than now, so the token goes to
    // whichever service is current then. The message listener below does the same.
    push.ListenForToken({*this, [](const std::string& token) { Placements().DeviceToken = token; }});
    push.MessageReceived.Add(*this, [](const PushMessage& message) {
        Log::Debug("Received a new message from: {}", message.from);
        Placements().ReceiveRemoteNotification(message.data);
    });
    GetNode().KeepAcrossScenes();
}

}  // namespace corvallen
