/*
 * Turns a request into signed form fields, and a finished transfer into an answer whose code says
 * what went wrong. ReadAnswer stops at the first failure: the transfer, the envelope, the server's
 * own verdict, then the checksum. An answer that must also prove its time goes through
 * CheckServerTime or AcceptServerTime afterwards; both hand an earlier failure on unchanged.
 */
#include "online/requests/request.h"

#include <algorithm>

#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

// Counts both ways and includes the ends: with our clock at 1000, times from 970 to 1030 pass,
// while 969 and 1031 fail.
constexpr int kTimeWindowSeconds = 30;

bool IsGenuine(const ClsReturn& envelope, Verify verify) {
    if (verify == Verify::Nothing) return true;
    const std::string covered = verify == Verify::Data ? envelope.data : envelope.data + envelope.extend;
    return envelope.check == DataStreamManager::getParameterCheckSum(covered);
}

}  // namespace

Form BuildForm(const Request& request, const std::string& head) {
    const bool game = request.framing == Framing::Game;
    Form form;
    if (!request.mode.empty()) form.emplace_back("mode", request.mode);
    if (game || request.framing == Framing::HeadAndBody) form.emplace_back("head", head);
    form.emplace_back(request.framing == Framing::Data ? "data" : "body", request.body);
    // An empty extension still sends the field, while an unset one leaves it out; the checksum is
    // the same for both.
    if (request.extend) form.emplace_back("extend", *request.extend);

    // The parts are joined without separators, so head "h", body "b" and extension "e" are signed
    // as "hbe". Outside the game framing the head goes unsigned even where it is sent.
    const std::string covered = game ? head + request.body + request.extend.value_or("") : request.body;
    form.emplace_back("check", DataStreamManager::getParameterCheckSum(covered));
    return form;
}

Answer ReadAnswer(const Request& request, const Transfer& transfer, ClsReturn& held) {
    if (transfer.Failed()) return {NETWORK_RESULTCODE_Error_Network};
    if (request.framing != Framing::Game) return {.data = transfer.Body()};

    // Past this point an unreadable envelope leaves `held` reset. A failed transfer or a side
    // service's answer returns earlier and leaves its former content.
    held.init();
    auto envelope = ReadRecord<ClsReturn>(transfer.Body());
    if (!envelope) return {NETWORK_RESULTCODE_Error_Result_Data};
    // Kept before the verdict and the checksum are looked at, so `held` may be a refused or forged
    // envelope; only the returned code tells.
    held = *envelope;
    if (!envelope->result) {
        const bool stale = request.sequenced && envelope->error_msg == NETWORK_RESULTCODE_Error_UserSequence_Message;
        return {stale ? NETWORK_RESULTCODE_Error_UserSequence : NETWORK_RESULTCODE_Error_Result_False};
    }
    if (!IsGenuine(*envelope, request.verify)) return {NETWORK_RESULTCODE_Error_CheckSum};
    return {.data = std::move(envelope->data), .extend = std::move(envelope->extend)};
}

// With no members to look for this is true, even for an extension that cannot be parsed.
bool HasNumbers(std::string_view extension, std::initializer_list<std::string_view> members) {
    const Json json = Json::ParseOrNull(extension);
    return std::ranges::all_of(members, [&](std::string_view member) { return json[member].ToInt().has_value(); });
}

Answer AcceptServerTime(Answer answer, std::initializer_list<std::string_view> counts) {
    answer = CheckServerTime(std::move(answer), counts);
    if (answer.Ok()) Managers::UserData()->SetServerTime(answer.extend);
    return answer;
}

Answer CheckServerTime(Answer answer, std::initializer_list<std::string_view> counts) {
    if (!answer.Ok()) return answer;
    // Without the player-data manager there is no synced clock to hold the time against. The requests that check
    // nothing else of the answer would fail on it; they report the missing store as the others do.
    UserDataManager* user = Managers::UserData();
    if (!user) return {NETWORK_RESULTCODE_Error_UserData};

    const auto time = Json::ParseOrNull(answer.extend)["ServerTime"].ToInt();
    if (!time) return {NETWORK_RESULTCODE_Error_Result_Extend};
    // Each bound reads the clock anew.
    const bool fresh = std::int64_t{user->GetSyncServerTime()} - kTimeWindowSeconds <= *time &&
                       *time <= std::int64_t{user->GetSyncServerTime()} + kTimeWindowSeconds;
    if (!fresh) return {NETWORK_RESULTCODE_Error_TimeSync};
    if (!HasNumbers(answer.extend, counts)) return {NETWORK_RESULTCODE_Error_Result_Extend};
    return answer;
}

}  // namespace corvallen
