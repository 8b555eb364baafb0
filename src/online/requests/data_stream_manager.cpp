/*
 * Carries requests to the game server and its side services, and keeps a masked trace of them for
 * debugging. A request passes through `Exchange`: the header text is made, the form signed, the
 * transfer awaited, the answer read and then handed to the caller's handler. `SetInitDataStream`
 * fills the header, so it has to run before requests that carry one. The address, the last answer
 * and the disk flag are shared by all requests, so when requests overlap they describe the latest
 * to touch them.
 */
#include "online/requests/data_stream_manager.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/text/strings.h"
#include "foundation/constant.h"
#include "foundation/managers.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/bridges/native_helper.h"
#include "online/player/user_data_manager.h"
#include "online/requests/device_identity.h"
#include "online/requests/request.h"
#include "platform/platform_services.h"

namespace corvallen {
namespace {

constexpr FixedText kMask = "***";
/// What the server answers when its disk is full.
constexpr int kHttpInsufficientStorage = 507;

/// The cross-promotion list and the plain queries carry no header, so they leave its time alone.
bool TakesServerTime(Framing framing) {
    return framing != Framing::Data && framing != Framing::Query;
}

}  // namespace

void DataStreamManager::OnCreate() {
    // The first manager is the one; a second takes nothing on.
    CacheInstance(*this);
    if (Instance() != this) return;
    GetNode().KeepAcrossScenes();
    refreshDeviceId = Device::UniqueId();
}

void DataStreamManager::OnFirstFrame() {
    NativeHelper& native = *NativeHelper::Instance();
    // Set before the time is asked for, so that an answer given at once is not missed.
    native.ClientTimeEvent.Set(*this, [this](Text time) { m_ClientTime = time; });
    native.GetClientTime();
}

void DataStreamManager::RefreshDeviceId() {
    refreshDeviceId = generateDeviceUniqueIdentifier(PlatformServices::Current().Native.Identity(), true);
    Log::Debug("RefreshDeviceId = {}", Masked(refreshDeviceId));
}

void DataStreamManager::SetInitDataStream(std::string_view loginid, std::string_view ver) {
    msgBuffer.clear();
    const bool thisDevice = loginid == Constant::DefaultLoginId;
    // The header is replaced whole, and its time stays unset until `HeadText` fills it in. The
    // device id serves as the login too, whatever `loginid` says.
    msgHeader = {.Deviceid = refreshDeviceId,
                 .Ostype = OsType(),
                 .Service = GameCode(),
                 .Mtype = MType(),
                 .Loginid = refreshDeviceId,
                 .Os = Device::Info().operatingSystem,
                 .Language = Managers::LanguageCode,
                 .Model = Device::Info().model,
                 .AppVersion = std::string(ver),
                 .CodeName = codeName,
                 .Country = Managers::CountryCode()};
    addMessageBuffer("DataStream Init. OK...");

    // The given login reaches only the analytics; the default one stands for this device and is
    // replaced by its id.
    const std::string logId = thisDevice ? refreshDeviceId : std::string(loginid);
    VX730KLogManager::Instance()->Init(logId, std::string(ver), OsType(), GameCode(), MType(), codeName);
}

std::string DataStreamManager::Md5Sum(std::string_view text) {
    return Md5Hex(text);
}

std::string DataStreamManager::getParameterCheckSum(std::string_view text) {
    // The key goes after the text, and the order matters: the sum matches only if the other side
    // joins them the same way.
    return Md5Sum(std::string(text) + Constant::CHECKSUM_Key);
}

// The request and the handler are taken by value because the routine outlasts the call; references
// could dangle after the first wait.
Routine DataStreamManager::Exchange(Request request, AnswerHandler handle) {
    // Made once, so that the header that is signed and the one that is traced carry the same time.
    const std::string head = TakesServerTime(request.framing) ? HeadText() : std::string();
    // Signed as it is built, before the frame in between, which lets the caller's busy indicator show first.
    const Form form = request.framing == Framing::Query ? Form{} : BuildForm(request, head);
    if (request.waitsFrame) co_await NextFrame{};

    TraceRequest(request, head);
    m_strURL = request.url;
    auto transfer = request.framing == Framing::Query ? Http::Get(request.url) : Http::Post(request.url, form);
    co_await transfer;

    TraceAnswer(request, transfer);
    // Other requests may have run during the wait, so the answer is judged by this routine's own
    // `request`, not by the shared address.
    const Answer answer = ReadAnswer(request, transfer, clsReturn);
    // Only a failed transfer touches the flag. After a 507 it stays true through later successes,
    // until a request fails for another reason.
    if (transfer.Failed()) m_ServerDiskFull = transfer.Status() == kHttpInsufficientStorage;
    if (request.logsFailures && answer.code == Constant::NETWORK_RESULTCODE_Error_Network) {
        Log::Debug("ERROR CONNECT: {}", Masked(transfer.Error()));
    }
    if (request.logsFailures && answer.code == Constant::NETWORK_RESULTCODE_Error_CheckSum) {
        Log::Debug("CHECK SUM ERROR?");
    }
    // Comes last, so a handler that asks `ServerDiskFull` already sees the result of this request.
    if (handle) handle(answer);
}

void DataStreamManager::TraceAnswer(const Request& request, const Transfer& transfer) {
    if (request.framing != Framing::Game || request.answerTrace == AnswerTrace::None) return;
    // Tested before the trace level, since a request that traces failures only must still leave
    // this line.
    if (transfer.Failed()) return addMessageBuffer("RESPONSE ERROR: " + transfer.Error());
    if (request.answerTrace == AnswerTrace::FailuresOnly) return;
    addMessageBuffer("RESPONSE OK: " + (request.secret ? std::string(kMask) : transfer.Body()));
}

std::string DataStreamManager::HeadText() {
    // The time is renewed for each header. Without player data the header goes out with the time
    // it had before.
    if (const UserDataManager* user = Managers::UserData()) msgHeader.Ct = user->GetSyncServerTime();
    return WriteRecord(msgHeader);
}

void DataStreamManager::TraceRequest(const Request& request, std::string_view head) {
    if (request.framing != Framing::Game) return;
    if (Constant::PROJECTMODE_Develop && request.logsAddress) Log::Debug("connect: {}", request.url);
    addMessageBuffer("REQUEST MODE : " + request.mode);
    addMessageBuffer("REQUEST HEADER : " + std::string(head));
    addMessageBuffer("REQUEST BODY : " + (request.secret ? std::string(kMask) : request.body));
    if (request.extend) addMessageBuffer("REQUEST EXTEND : " + *request.extend);
}

std::string DataStreamManager::MsgBuffer() {
    // Hands the text over and leaves the buffer empty, so each line is delivered once.
    return std::exchange(msgBuffer, {});
}

void DataStreamManager::addMessageBuffer(std::string_view text) {
    // Goes in at the front: after A and then B the buffer reads B, A. Masking here covers whatever
    // callers add.
    if (Constant::PROJECTMODE_OutDebugMessage) msgBuffer.insert(0, Masked(text) + '\n');
}

// The device id is the player's login, so no debug line carries it in the clear.
std::string DataStreamManager::Masked(std::string_view text) const {
    std::string masked(text);
    // These ids can differ: after `RefreshDeviceId` the header keeps the former one until the next
    // `SetInitDataStream`, and the device's own may match neither. Before the first of those calls
    // the header may have none, hence the test for an empty id.
    for (const std::string& id : {refreshDeviceId, msgHeader.Deviceid.value_or(""), Device::UniqueId()}) {
        if (!id.empty()) masked = ReplaceAll(masked, id, kMask);
    }
    return masked;
}

}  // namespace corvallen
