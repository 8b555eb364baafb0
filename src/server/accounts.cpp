#include "server/accounts.h"

#include <algorithm>
#include <limits>

#include "server/attendance.h"
#include "server/inbox.h"
#include "server/players.h"
#include "server/receipts.h"

namespace corvallen::server {
namespace {

constexpr const char* kUpdateSequenceError = "UPDATE_SEQUENCE_ERROR";
constexpr int kRewardBanner = 2;
/// Far more saves than any player makes between two that reach the server. A greater jump comes from a damaged or
/// forged document, and one to the greatest int would leave the account no number to rise to.
constexpr std::int64_t kMaxSequenceJump = 1'000'000;

/// Refuses a document whose sequence number is below the stored one, equal to it unless `mayRepeat`, or too far
/// above it.
void CheckSequence(Call& call, const Json& document, bool mayRepeat) {
    const std::int64_t sequence = RequireInt(document, "UpdateSequence");
    const std::int64_t stored = StoredSequence(call);
    if (sequence < stored + (mayRepeat ? 0 : 1) || sequence > stored + kMaxSequenceJump) {
        throw Refusal(kUpdateSequenceError);
    }
}

void Credit(Json& document, const char* currency, int amount) {
    document[currency] =
        std::min<std::int64_t>(std::int64_t{IntOr(document, currency, 0)} + amount, std::numeric_limits<int>::max());
}

bool ClaimBannerReward(Call& call) {
    const Banner& banner = call.seed.banner;
    const int event = RequireInt(call.request.extend, "ImageBannerEventIndex");
    if (!banner.enabled || banner.type != kRewardBanner || event != banner.event_index) return false;
    return call.db.Run("INSERT OR IGNORE INTO banner_claims (player, event) VALUES (?, ?)", call.player, event);
}

Json BannerReward(bool paid, const std::string& message) {
    return {{"Reward", {{"SpecialReward_flag", paid}, {"SpecialRewardMessage", message}}}};
}

std::string PushKey(const Call& call) {
    const std::string& device = Field(call.request.form, "udid");
    if (device.empty()) throw Refusal(kMalformedRequest);
    return Fingerprint(device);
}

}  // namespace

Reply ReadUserData(Call& call) {
    RestoreUnsavedGifts(call);
    Json extend = MessageCounts(call);
    extend["FirstInAppPurchase"] = !HasPurchased(call);
    extend["Reward"] = Json::array();
    extend["attend"] = OfferAttendance(call);
    return {LoadDocument(call.db, call.player), extend};
}

Reply SaveUserData(Call& call) {
    const Request& request = call.request;
    CheckSequence(call, request.body, false);
    WriteDocument(call, request.body, Field(request.form, "body"));
    DropOpenedGifts(call);
    if (TextOf(request.extend, "attendanceComplete") == "Y") CompleteAttendance(call);
    return {"", MessageCounts(call)};
}

Reply DeleteUserData(Call& call) {
    call.db.Run("DELETE FROM scores WHERE ranking_key = (SELECT ranking_key FROM players WHERE id = ?)", call.player);
    call.db.Run("DELETE FROM players WHERE id = ?", call.player);
    return {};
}

Reply CheckAndUpdateUser(Call& call) {
    // This request does not raise the sequence number, so the stored one is still good.
    Json document = call.request.body;
    CheckSequence(call, document, true);
    if (!ClaimBannerReward(call)) return {Field(call.request.form, "body"), BannerReward(false, "")};

    const Banner& banner = call.seed.banner;
    Credit(document, "GameCoin", banner.gold);
    Credit(document, "GameJewel", banner.crystals);
    const std::string text = Dump(document);
    WriteDocument(call, document, text);
    return {text, BannerReward(true, banner.message.In(call.request.language))};
}

Reply GetPushOnOff(Call& call) {
    return {call.db.Exists("SELECT 1 FROM push_refusals WHERE device_key = ?", PushKey(call)) ? "0" : "1"};
}

Reply SetPushOnOff(Call& call) {
    const std::string& wanted = Field(call.request.form, "onoff");
    if (wanted == "1") {
        call.db.Run("DELETE FROM push_refusals WHERE device_key = ?", PushKey(call));
    } else if (wanted == "0") {
        call.db.Run("INSERT OR IGNORE INTO push_refusals (device_key) VALUES (?)", PushKey(call));
    } else {
        throw Refusal(kMalformedRequest);
    }
    return {wanted};
}

}  // namespace corvallen::server
