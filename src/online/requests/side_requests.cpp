/*
 * Talks to the services around the game: nicknames, popups, world ranking, push settings and logs.
 * The methods describe a request, hand it to Exchange and, where someone listens, turn the answer
 * into an event. Outside the game framing an OK answer means just that some text arrived, so the
 * callbacks that care about its content must judge it themselves. Push tokens, item logs and
 * received push messages are sent without a listener.
 */
#include "engine/device/device.h"
#include "foundation/constant.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/json_fields.h"
#include "online/ranking/world_rank_manager.h"
#include "online/requests/data_stream_manager.h"
#include "online/requests/request.h"

namespace corvallen {
namespace {

using namespace Constant;

/// What a query may hold as it is, but for the "&", "=" and "+" that would split a value or turn into a space. A push
/// token has colons, and the services know their values as they are.
constexpr std::string_view kQueryMarks = ":@!$'()*,;/?";

// The result may refer to a temporary made from an argument, so it must be copied within the same
// expression, as the callers do into `.url`.
const std::string& ForThisBuild(const std::string& release, const std::string& develop) {
    return PROJECTMODE_Develop ? develop : release;
}

// Everything travels in the address, including the mode, so the request's own mode and body stay
// empty. The fields in `more` follow the common ones: switching push on ends the query with
// "onoff=1".
Request TokenQuery(const DataStreamManager& stream, std::string mode, std::string deviceId, const Form& more = {}) {
    Form query = {{"mode", std::move(mode)},
                  {"service", stream.GameCode()},
                  {"ostype", stream.OsType()},
                  {"mtype", stream.MType()},
                  {"udid", std::move(deviceId)}};
    query.insert(query.end(), more.begin(), more.end());
    const FixedText path = PROJECTMODE_Develop ? URL_DEVELOP_Token : URL_RELEASE_Token;
    return {.url = ServerAddress(path) + '?' + QueryString(query, kQueryMarks),
            .framing = Framing::Query,
            .waitsFrame = false};
}

// Holds the slot by reference, so the slot must outlive the request.
auto ReportPushSetting(Slot<const std::string&, int>& slot) {
    return [&slot](const Answer& answer) {
        // The text must match exactly. An error page fails here, and so does the empty text of a
        // failed transfer, which is why the code needs no check of its own; both are reported as a
        // network error with no setting.
        if (answer.data == "0" || answer.data == "1") return slot(answer.data, NETWORK_RESULTCODE_OK);
        slot("", NETWORK_RESULTCODE_Error_Network);
    };
}

}  // namespace

void DataStreamManager::SetNickName(std::string_view userid, std::string_view nickname) {
    StartRoutine(IESetNickName(userid, nickname));
}

// A plain function, not a coroutine: the views are written into the body before it returns, so the
// caller's texts need not outlive the call. With a co_await in here they would have to.
Routine DataStreamManager::IESetNickName(std::string_view userid, std::string_view nickname) {
    return Exchange({.url = ForThisBuild(URL_RELEASE_NICKNAME, URL_DEVELOP_NICKNAME),
                     .framing = Framing::HeadAndBody,
                     .body = JsonObjectText({{"user_id", userid}, {"nickname", nickname}}, ", ")},
                    [this](const Answer& answer) {
                        // A failed transfer raises no event.
                        if (!answer.Ok()) return;
                        const Json json = Json::ParseOrNull(answer.data);
                        // An answer without a whole-number status says nothing, least of all that the name is free.
                        const auto status = json["status"].ToInt();
                        // The code tells whether the answer could be read, not whether the name
                        // was accepted: a status of 5 gives OK and 5, a missing one
                        // Error_Result_Data and kNicknameUnchecked.
                        SetNickNameEvent(status ? NETWORK_RESULTCODE_OK : NETWORK_RESULTCODE_Error_Result_Data,
                                         status.value_or(kNicknameUnchecked), json["error_msg"].AsText());
                    });
}

Routine DataStreamManager::Network_Popup_Info(const PostData_PushInfo& info) {
    return Exchange({.url = URL_Popup_Info, .framing = Framing::Data, .body = WriteRecord(info)},
                    [this](Answer answer) {
                        // Replacing the whole answer also drops its data, so listeners get an
                        // empty text along with the failure.
                        if (answer.Ok() && Json::ParseOrNull(answer.data)["status"].AsInt() != 1) {
                            answer = {NETWORK_RESULTCODE_Error_Result_False};
                        }
                        Event_Delegate_DataStreamManager_Popup_Info(answer.code, answer.data);
                    });
}

Routine DataStreamManager::Network_SetWorldRankingGameResult(std::string body) {
    // Listeners learn whether the service answered; what it said is not looked at.
    return Exchange(
        {.url = ForThisBuild(URL_RELEASE_WorldRanking_Update, URL_DEVELOP_WorldRanking_Update),
         .framing = Framing::Body,
         .body = std::move(body)},
        [this](const Answer& answer) { Event_Delegate_DataStreamManager_SetWorldRankingGameResult(answer.code); });
}

Routine DataStreamManager::Network_SetWorldRankingData(std::string body) {
    return Exchange({.url = ForThisBuild(URL_RELEASE_WorldRanking_Get, URL_DEVELOP_WorldRanking_Get),
                     .framing = Framing::Body,
                     .body = std::move(body)},
                    [this](const Answer& answer) {
                        if (!answer.Ok()) return Event_Delegate_DataStreamManager_SetWorldRankingData(answer.code);
                        // The ranking is handed over before the event, so a listener told OK can
                        // already use it. One that is not taken is reported like an unreachable
                        // server.
                        const bool read = WorldRankManager::Instance()->setWorldRankingData(answer.data);
                        Event_Delegate_DataStreamManager_SetWorldRankingData(read ? NETWORK_RESULTCODE_OK
                                                                                  : NETWORK_RESULTCODE_Error_Network);
                    });
}

Routine DataStreamManager::Network_GetPushOnOff() {
    return Exchange(TokenQuery(*this, NETWORK_SENDMODE_GetPushOnOff, Device::UniqueId()),
                    ReportPushSetting(Event_Delegate_DataStreamManager_GetPushOnOff));
}

Routine DataStreamManager::Network_SetPushOnOff(bool on) {
    // Listeners get the setting that the service answers with, not the one asked for here.
    return Exchange(TokenQuery(*this, NETWORK_SENDMODE_SetPushOnOff, Device::UniqueId(), {{"onoff", on ? "1" : "0"}}),
                    ReportPushSetting(Event_Delegate_DataStreamManager_SetPushOnOff));
}

Routine DataStreamManager::Network_SaveToken() {
    // Without a token there is nothing to register, and no request is made.
    if (Managers::IOSDeviceToken().empty()) co_return;
    auto exchange = Exchange(
        TokenQuery(*this, NETWORK_SENDMODE_SaveToken, refreshDeviceId, {{"token", Managers::IOSDeviceToken()}}), {});
    co_await exchange;
}

Routine DataStreamManager::Network_SaveLog(int pageCode, int itemCode) {
    // Both codes are sent as JSON texts, not numbers: page 3 becomes "3".
    const JsonFields body = {{"PageCode", std::to_string(pageCode)}, {"ItemCode", std::to_string(itemCode)}};
    return Exchange({.url = ServerAddress(URL_RELEASE_ItemLog),
                     .mode = NETWORK_SENDMODE_SaveLog,
                     .body = JsonObjectText(body),
                     .answerTrace = AnswerTrace::None,
                     .logsAddress = true},
                    {});
}

// The data becomes the body as it stands, so the caller must pass it ready for the service.
Routine DataStreamManager::IEPush(std::string data) {
    return Exchange({.url = ForThisBuild(URL_RELEASE_PushInfo, URL_DEVELOP_PushInfo),
                     .framing = Framing::HeadAndBody,
                     .mode = "RecivePushMessage",
                     .body = std::move(data)},
                    {});
}

}  // namespace corvallen
