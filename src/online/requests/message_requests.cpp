#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/json_fields.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "online/requests/request.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kPlayerMessage = 1;
constexpr int kClanMessage = 2;

/// A request that has the server do something. Its answer is not verified.
Request Command(std::string mode, const JsonFields& body = {}, std::string_view path = URL_RELEASE_Message) {
    return {.url = ServerAddress(path),
            .mode = std::move(mode),
            .body = body.empty() ? std::string(kNoBody) : JsonObjectText(body),
            .answerTrace = AnswerTrace::FailuresOnly};
}

/// A request for data. Its answer is verified.
Request Question(std::string mode, const JsonFields& body = {}, std::string_view path = URL_RELEASE_Message) {
    Request request = Command(std::move(mode), body, path);
    request.verify = Verify::DataAndExtension;
    return request;
}

/// A list whose answer the debug buffer records whole.
Request ListQuestion(std::string mode) {
    Request request = Question(std::move(mode));
    request.answerTrace = AnswerTrace::Every;
    return request;
}

auto ReportCode(Slot<int>& slot) {
    return [&slot](const Answer& answer) { slot(AcceptServerTime(answer).code); };
}

auto ReportData(Slot<const std::string&, int>& slot) {
    return [&slot](const Answer& received) {
        const Answer answer = AcceptServerTime(received);
        slot(answer.data, answer.Ok() && answer.data.empty() ? NETWORK_RESULTCODE_Error_Result_Data : answer.code);
    };
}

}  // namespace

Routine DataStreamManager::Network_GetMessageList() {
    if (m_OpenInDoubt) {
        Answer ignored;
        auto undo = UndoFailedOpen(ignored);
        co_await undo;
    }
    auto exchange = Exchange(ListQuestion(NETWORK_SENDMODE_GetMessageList), [this](const Answer& received) {
        Answer answer = AcceptServerTime(received, {"MessageCount"});
        if (answer.Ok()) {
            Managers::UserData()->SetMessageCount(answer.extend);
            if (answer.data.empty()) answer = {NETWORK_RESULTCODE_Error_Result_Data};
        }
        Event_Delegate_DataStreamManager_GetMessageList(answer.data, answer.code);
    });
    co_await exchange;
}

Routine DataStreamManager::Network_OpenMessage(std::string_view sequence) {
    return OpenGifts(Command(NETWORK_SENDMODE_OpenMessage, {{"msg_seq", sequence}}),
                     Event_Delegate_DataStreamManager_OpenMessage);
}

Routine DataStreamManager::Network_OpenAllMessage() {
    return OpenGifts(Command(NETWORK_SENDMODE_OpenAllMessage), Event_Delegate_DataStreamManager_OpenAllMessage);
}

// Undoing an open puts back every gift that no save has ended. So no open may go out while a granted gift is unsaved.
Routine DataStreamManager::OpenGifts(Request request, Slot<int>& report) {
    const RoutineHandle previous = m_LastSave;
    if (previous.IsRunning()) co_await previous;
    if (m_SaveFailed) SaveQuietly();
    const RoutineHandle open = m_LastSave = StartRoutine(OpenInTurn(m_LastSave, std::move(request), report));
    co_await open;
}

Routine DataStreamManager::OpenInTurn(RoutineHandle previous, Request request, Slot<int>& report) {
    if (previous.IsRunning()) co_await previous;

    Answer answer;
    if (m_SaveFailed) {
        answer.code = NETWORK_RESULTCODE_Error_Network;
    } else if (m_OpenInDoubt) {
        auto undo = UndoFailedOpen(answer);
        co_await undo;
    }
    if (answer.Ok()) {
        auto exchange =
            Exchange(std::move(request), [&answer](const Answer& received) { answer = AcceptServerTime(received); });
        co_await exchange;
        m_OpenInDoubt = !answer.Ok();
    }
    report(answer.code);
}

// The server does this whenever the document is read. The document itself is not wanted: ours may be newer.
Routine DataStreamManager::UndoFailedOpen(Answer& outcome) {
    return Exchange(Question(NETWORK_SENDMODE_ReadUserData, {}, URL_RELEASE_UserData),
                    [this, &outcome](const Answer& answer) {
                        outcome.code = answer.code;
                        if (answer.Ok()) m_OpenInDoubt = false;
                    });
}

Routine DataStreamManager::Network_SendMessageInfo(std::string_view receiverId, std::string_view senderNickname) {
    const JsonFields body = {
        {"ReciverID", receiverId}, {"SenderNickName", senderNickname}, {"MessageType", kPlayerMessage}};
    return Exchange(Command(NETWORK_SENDMODE_SendMessageInfo, body),
                    ReportCode(Event_Delegate_DataStreamManager_SendMessageInfo));
}

Routine DataStreamManager::Network_MessageBlockUserList() {
    return Exchange(ListQuestion(NETWORK_SENDMODE_MessageBlockUserList),
                    ReportData(Event_Delegate_DataStreamManager_MessageBlockUserList));
}

Routine DataStreamManager::Network_GetGroupMessageStatus(std::string_view clanId) {
    return Exchange(Question(NETWORK_SENDMODE_GetGroupMessageStatus, {{"ClanID", clanId}}),
                    ReportData(Event_Delegate_DataStreamManager_GetGroupMessageStatus));
}

Routine DataStreamManager::Network_SendGroupMessageInfo(std::string_view clanId) {
    return Exchange(Command(NETWORK_SENDMODE_SendGroupMessageInfo, {{"ClanID", clanId}, {"MessageType", kClanMessage}}),
                    ReportCode(Event_Delegate_DataStreamManager_SendGroupMessageInfo));
}

Routine DataStreamManager::Network_SendGroupInviteInfo(std::string_view clanId) {
    return Exchange(Command(NETWORK_SENDMODE_SendGroupInviteInfo, {{"ClanID", clanId}}),
                    ReportCode(Event_Delegate_DataStreamManager_SendGroupInviteInfo));
}

// The clan battle's path spells "ClanId", the message path "ClanID".
Routine DataStreamManager::Network_SaveUserScore(int score, std::string_view clanId) {
    const JsonFields body = {{"UserScore", std::to_string(score)}, {"ClanId", clanId}};
    Request request = Command(NETWORK_SENDMODE_SaveUserScore, body, URL_RELEASE_ClanBattle);
    request.logsAddress = true;
    return Exchange(std::move(request), [this](const Answer& received) {
        const Answer answer = AcceptServerTime(received);
        Event_Delegate_DataStreamManager_SaveUserScore(answer.extend, answer.code);
    });
}

Routine DataStreamManager::Network_ReadBattleData(std::string_view clanId) {
    return Exchange(Question(NETWORK_SENDMODE_ReadBattleData, {{"ClanId", clanId}}, URL_RELEASE_ClanBattle),
                    ReportData(Event_Delegate_DataStreamManager_ReadBattleData));
}

}  // namespace corvallen
