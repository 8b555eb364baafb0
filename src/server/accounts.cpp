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
    if (RequireInt(request.body, "UpdateSequence") <= StoredSequence(call)) throw Refusal(kUpdateSequenceError);
    WriteDocument(call, request.body, Field(request.form, "body"));
    DropOpenedGifts(call);
    if (TextOf(request.extend, "attendanceComplete") == "Y") CompleteAttendance(call);
    return {"", MessageCounts(call)};
}

Reply DeleteUserData(Call& call) {
    call.db.Run(R"(DELETE FROM scores
                   WHERE nickname COLLATE NOCASE = (SELECT nickname FROM players WHERE id = ?))",
                call.player);
    call.db.Run("DELETE FROM players WHERE id = ?", call.player);
    return {};
}

Reply CheckAndUpdateUser(Call& call) {
    // This request does not raise the sequence number, so the stored one is still good.
    Json document = call.request.body;
    if (RequireInt(document, "UpdateSequence") < StoredSequence(call)) throw Refusal(kUpdateSequenceError);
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
