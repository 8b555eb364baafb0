#include "online/bridges/tapjoy_manager.h"

#include "engine/core/log.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

constexpr int kRankCohort = 1;
constexpr int kPushCohort = 2;

PlacementService& Placements() {
    return PlatformServices::Current().Placements;
}

}  // namespace

void TapjoyManager::InitPlacementEvent(PlacementListener success, FailureListener fail, PlacementListener contentready,
                                       PlacementListener contentshow, PlacementListener contentdismiss) {
    PlacementService& service = Placements();
    service.RequestSucceeded.Set([success, fail](const TJPlacement& placement) {
        if (!placement.isContentAvailable) fail(placement, "");
        success(placement);
    });
    service.RequestFailed.Set(fail);
    service.ContentReady.Set([contentready](const TJPlacement& placement) {
        if (placement.isContentReady) Placements().ShowContent(placement);
        contentready(placement);
    });
    service.ContentShown.Set(contentshow);
    service.ContentDismissed.Set(contentdismiss);
}

void TapjoyManager::CreatePlacement(CustomPlacement /*placement*/) {
    // Offers must be shown when they are ready, even if nobody listens.
    if (!Placements().ContentReady) InitPlacementEvent({}, {}, {}, {}, {});
    Placements().RequestContent("Free_Gold");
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
    Placements().CohortVariables[kPushCohort] = pushOn ? "Push_On" : "Push_Off";
}

void FirebaseMessageManager::OnFirstFrame() {
    PushMessaging& push = PlatformServices::Current().Push;
    push.ListenForToken({*this, [](const std::string& token) { Placements().DeviceToken = token; }});
    push.MessageReceived.Add(*this, [](const PushMessage& message) {
        Log::Debug("Received a new message from: {}", message.from);
        Placements().ReceiveRemoteNotification(message.data);
    });
}

}  // namespace corvallen
