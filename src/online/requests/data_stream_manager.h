#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"
#include "foundation/constant.h"
#include "online/requests/wire_records.h"

namespace corvallen {

class Json;
struct Answer;
struct GameBalanceDataStruct;
struct LuckyPresent;
struct Purchase;
struct Request;
class Transfer;
struct UserDataStruct;

/// The game's client of the game server and its side services.
///
/// Set the request's slot, then start it. It reports once, with a `NETWORK_RESULTCODE_` and, on failure, empty texts,
/// after it has installed what the answer carries. A function that returns a routine leaves the start to the caller,
/// and the request ends unreported with the caller's node; the others run here and outlive scenes. Saves, PVP requests
/// and receipts report to the listener that was set when they started, the rest to the one set when the answer comes.
class DataStreamManager : public Component, public SceneSingleton<DataStreamManager> {
public:
    using Text = const std::string&;

    void OnCreate() override;
    void OnFirstFrame() override;

    // Identity

    /// Fills the request header, and sets up analytics and the store.
    void SetInitDataStream(std::string_view loginid, std::string_view ver);
    /// Counts from the next `SetInitDataStream`.
    void RefreshDeviceId();
    const std::string& OsType() const { return osType; }
    const std::string& GameCode() const { return gameCode; }
    const std::string& MType() const { return mType; }
    const MsgHeader& Header() const { return msgHeader; }

    static std::string Md5Sum(std::string_view text);
    static std::string getParameterCheckSum(std::string_view text);

    /// The last request that failed was refused because the server's disk is full, which no connection mends.
    bool ServerDiskFull() const { return m_ServerDiskFull; }

    /// Takes the debug lines, newest first. They are kept only under `PROJECTMODE_OutDebugMessage`.
    std::string MsgBuffer();
    void addMessageBuffer(std::string_view text);

    // Login

    Slot<Text, Text, int> Event_Delegate_DataStreamManager_GetConData;  // Data, extension, code.
    Slot<int> Event_Delegate_DataStreamManager_ReadBalanceData;
    Slot<int> Event_Delegate_DataStreamManager_MakeBalanceData;
    Slot<int> Event_Delegate_DataStreamManager_ReadUserData;
    Slot<int> Event_Delegate_DataStreamManager_ReadUserDataExp;
    Slot<int> Event_Delegate_DataStreamManager_DeleteUserData;
    Slot<Text, int> Event_Delegate_DataStreamManager_CheckAndUpdateUser;  // Extension, code.

    Routine Network_GetConData();
    Routine Network_ReadBalanceData();
    Routine Network_MakeBalanceData(const GameBalanceDataStruct& document);
    Routine Network_ReadUserData();
    Routine Network_ReadUserDataExp(std::string_view index);
    Routine Network_DeleteUserData();
    Routine Network_CheckAndUpdateUser(const UserDataStruct& document, std::string_view bannerEventIndex);

    // Saves. They go out one at a time, in order: two in flight could arrive out of order, and the server refuses the
    // older sequence number, which ends the game. A failure undoes nothing: the next save carries it all again.

    /// Raises the sequence number and sends the player's data; `done` gets the result code. Each save has a listener of
    /// its own: in one slot shared by all, a later save would take the answer of an earlier one, whose caller would
    /// then wait for ever behind its busy indicator.
    ///
    /// `documentBuilt`, when given, runs once the document is built and before the answer's listener is set.
    ///
    ///     Managers::DataStream()->Save({*this, &Shop::OnSaved});
    void Save(Listener<int> done, bool attendanceComplete = false, const std::function<void()>& documentBuilt = {});
    /// The same, for a caller that does not wait: the save event is cleared, the sequence number raised and the
    /// player's data sent through `Network_SaveUserData_Input_1`, whose answer nobody hears.
    void SaveQuietly();

    Slot<int, Text> Event_Delegate_DataStreamManager_SaveUserData;  // Code, extension.

    /// The sequence number of the server's document: after every successful save, and every read of the player's own.
    Slot<int> DocumentSaved;
    Slot<int> DocumentRead;

    /// These send a given document, and leave the sequence number to the caller. The score is not sent.
    Routine Network_SaveUserData(UserDataStruct document, int bestScore, bool attendance, bool coupon);
    void Network_SaveUserData_Input_1(const UserDataStruct& document);
    void Network_SaveUserData_Input_2(const UserDataStruct& document, int bestScore);
    void Network_SaveUserData_Input_3(const UserDataStruct& document, int bestScore, bool attendance);
    void Network_SaveUserData_Input_4(const UserDataStruct& document, int bestScore, bool attendance, bool coupon);

    // Side services

    /// The status that goes with a code other than OK. Else 0 is free, 1 taken, and below 0 not allowed.
    static constexpr int kNicknameUnchecked = 2;
    Slot<int, int, Text> m_SetNickNameDelegate;  // Code, status, error text.
    Slot<int, int, Text>& SetNickNameEvent = m_SetNickNameDelegate;
    Slot<int, Text> Event_Delegate_DataStreamManager_Popup_Info;  // Code, the whole answer.
    // The world ranking's listeners take the request's code.
    using Delegate_DataStreamManager_SetWorldRankingGameResult = Listener<int>;
    using Delegate_DataStreamManager_SetWorldRankingData = Listener<int>;
    Slot<int> _delegate_DataStreamManager_SetWorldRankingGameResult;
    Slot<int> _delegate_DataStreamManager_SetWorldRankingData;
    Slot<int>& Event_Delegate_DataStreamManager_SetWorldRankingGameResult =
        _delegate_DataStreamManager_SetWorldRankingGameResult;
    Slot<int>& Event_Delegate_DataStreamManager_SetWorldRankingData = _delegate_DataStreamManager_SetWorldRankingData;
    // The push setting's listeners take "0" or "1" and the code.
    using Delegate_DataStreamManager_GetPushOnOff = Listener<Text, int>;
    using Delegate_DataStreamManager_SetPushOnOff = Listener<Text, int>;
    Slot<Text, int> Event_Delegate_DataStreamManager_GetPushOnOff;
    Slot<Text, int> Event_Delegate_DataStreamManager_SetPushOnOff;

    /// Reports nothing when the service cannot be reached: the player just tries again.
    void SetNickName(std::string_view userid, std::string_view nickname);
    Routine IESetNickName(std::string_view userid, std::string_view nickname);
    Routine Network_Popup_Info(const PostData_PushInfo& info);
    Routine Network_SetWorldRankingGameResult(std::string body);
    Routine Network_SetWorldRankingData(std::string body);
    Routine Network_GetPushOnOff();
    Routine Network_SetPushOnOff(bool on);
    /// These three report nothing.
    Routine Network_SaveLog(int pageCode, int itemCode);
    Routine Network_SaveToken();
    Routine IEPush(std::string data);

    // Inbox and clans

    // The code-only listeners.
    using Delegate_DataStreamManager_SendMessageInfo = Listener<int>;
    using Delegate_DataStreamManager_OpenMessage = Listener<int>;
    using Delegate_DataStreamManager_OpenAllMessage = Listener<int>;
    using Delegate_DataStreamManager_SendGroupMessageInfo = Listener<int>;
    using Delegate_DataStreamManager_SendGroupInviteInfo = Listener<int>;
    // The listeners of a text (empty after a failure) and the code.
    using Delegate_DataStreamManager_GetMessageList = Listener<Text, int>;
    using Delegate_DataStreamManager_MessageBlockUserList = Listener<Text, int>;
    using Delegate_DataStreamManager_GetGroupMessageStatus = Listener<Text, int>;
    using Delegate_DataStreamManager_SaveUserScore = Listener<Text, int>;
    using Delegate_DataStreamManager_ReadBattleData = Listener<Text, int>;
    Slot<Text, int> Event_Delegate_DataStreamManager_GetMessageList;  // A JSON array of messages, code.
    Slot<int> Event_Delegate_DataStreamManager_OpenMessage;
    Slot<int> Event_Delegate_DataStreamManager_OpenAllMessage;
    Slot<int> Event_Delegate_DataStreamManager_SendMessageInfo;
    Slot<Text, int> Event_Delegate_DataStreamManager_MessageBlockUserList;
    Slot<Text, int> Event_Delegate_DataStreamManager_GetGroupMessageStatus;
    Slot<int> Event_Delegate_DataStreamManager_SendGroupMessageInfo;
    Slot<int> Event_Delegate_DataStreamManager_SendGroupInviteInfo;
    Slot<Text, int> Event_Delegate_DataStreamManager_SaveUserScore;
    Slot<Text, int> Event_Delegate_DataStreamManager_ReadBattleData;

    Routine Network_GetMessageList();
    /// These two take their turn among the saves and, once begun, outlive the caller. It must grant the gifts and
    /// save as soon as it hears OK. After a failure the gifts stay in the inbox, even if the server did open them.
    Routine Network_OpenMessage(std::string_view sequence);
    Routine Network_OpenAllMessage();
    Routine Network_SendMessageInfo(std::string_view receiverId, std::string_view senderNickname);
    Routine Network_MessageBlockUserList();
    Routine Network_GetGroupMessageStatus(std::string_view clanId);
    Routine Network_SendGroupMessageInfo(std::string_view clanId);
    Routine Network_SendGroupInviteInfo(std::string_view clanId);
    Routine Network_SaveUserScore(int score, std::string_view clanId);
    Routine Network_ReadBattleData(std::string_view clanId);

    // PVP. The answers fill `PVPDataManager`.

    /// Code and text: the number of players found for a search, the answer's data for the two popups.
    using Delegate_DataStreamManager_PVP = Slot<int, Text>;
    Delegate_DataStreamManager_PVP _delegate_DataStreamManager_PVP;
    Delegate_DataStreamManager_PVP& Event_Delegate_DataStreamManager_PVP = _delegate_DataStreamManager_PVP;

    enum class Resend { AfterASecond, AtOnce };
    /// Makes up to three tries, a second apart or each at once on the failed answer; none after a sequence error, or
    /// once the owner of `done` is gone. `done` hears only how the last one ended.
    ///
    ///     stream->RetryPVP([=] { stream->PVP_Request_Recommend(name, stage); }, {*this, &Lobby::OnOpponents});
    void RetryPVP(std::function<void()> request, Listener<int, Text> done, Resend resend = Resend::AfterASecond);

    void PVP_Request_Recommend(std::string_view userNickname, int maxStage) {
        StartRoutine(PVP_Request(userNickname, maxStage));
    }
    void PVP_Request_FriendList(std::string_view userNickname, int maxStage) {
        StartRoutine(IEPVP_Request_FriendList(userNickname, maxStage));
    }
    void PVP_Request_FriendSearch(std::string_view userNickname, int maxStage, std::string_view nickname) {
        StartRoutine(IEPVP_Request_FriendSearch(userNickname, maxStage, nickname));
    }
    void PVP_Request_FriendAdd(int userIndex) { StartRoutine(IEPVP_Request_FriendAdd(userIndex)); }
    void PVP_Request_FriendRemove(int userIndex) { StartRoutine(IEPVP_Request_FriendRemove(userIndex)); }
    void PVP_Request_SaveBattleResult(int userIndex, bool win) {
        StartRoutine(IEPVP_Request_SaveBattleResult(userIndex, win));
    }
    void PVP_Request_WorldRank() { StartRoutine(IEPVP_Request_WorldRank()); }
    void PVP_Request_FriendRank() { StartRoutine(IEPVP_Request_FriendRank()); }
    /// Mode 0 is the player's attacks, any other the defences.
    void PVP_Request_History(int mode, int maxStage) { StartRoutine(IEPVP_Request_History(mode, maxStage)); }
    void PVP_Request_Popup() { StartRoutine(IEPVP_Request_Popup()); }
    void PVP_Request_Friend_Add_Popup() { StartRoutine(IEPVP_Request_Friend_Add_Popup()); }

    /// The routines that those start, in the same order.
    Routine PVP_Request(std::string_view userNickname, int maxStage);
    Routine IEPVP_Request_FriendList(std::string_view userNickname, int maxStage);
    Routine IEPVP_Request_FriendSearch(std::string_view userNickname, int maxStage, std::string_view nickname);
    Routine IEPVP_Request_FriendAdd(int userIndex);
    Routine IEPVP_Request_FriendRemove(int userIndex);
    Routine IEPVP_Request_SaveBattleResult(int userIndex, bool win);
    Routine IEPVP_Request_WorldRank();
    Routine IEPVP_Request_FriendRank();
    Routine IEPVP_Request_History(int mode, int maxStage);
    Routine IEPVP_Request_Popup();
    Routine IEPVP_Request_Friend_Add_Popup();

    // Receipts. They have codes of their own.

    static constexpr int kReceiptAccepted = 101;
    static constexpr int kReceiptRefused = 111;
    static constexpr int kReceiptUnanswered = 112;
    /// Of a ONE store purchase only the product is known, and only once it is accepted.
    using DataStreamIAPOkManagerDelegate = Slot<const Purchase&, int>;
    using DataStreamIAPErrorManagerDelegate = Slot<const Purchase&, Text, int>;  // Purchase, mode, code.
    /// Read when the answer arrives: a purchase handed over later takes the reports of one still out.
    DataStreamIAPOkManagerDelegate DataStreamIAPOkManagerEvent;
    DataStreamIAPErrorManagerDelegate DataStreamIAPErrorManagerEvent;

    Routine SendIABValidateReceipt(Purchase purchase);
    Routine SendTstoreValidateReceipt(std::string receiptData);

    // Development

    /// Saves the rich test player.
    void testcodeinituserdata();
    /// Uploads the balance that is loaded.
    void testcodeinitbalancedata();
    /// Draws 100,000 lucky presents and works out how often each grade and each present came first.
    Routine LuckyTestCode();
    /// What that works out from the first presents of its draws: each grade's share of the 100,000 draws, then each
    /// present's, in the order in which they first came.
    static std::string LuckyTestReport(const std::vector<LuckyPresent>& firsts);
    /// Does nothing.
    void gachatestcode();

private:
    using AnswerHandler = std::function<void(const Answer&)>;
    /// Stores a PVP answer's data, and gives the text for the listener.
    using PVPReader = std::function<std::string(const Answer&, const Json& data)>;

    /// Carries every request: signs it, sends it, checks the answer as far as it asks, and hands that over.
    Routine Exchange(Request request, AnswerHandler handle);
    void QueueSave(const UserDataStruct& document, bool attendance, bool coupon, Listener<int, Text> done);
    Routine SaveInTurn(RoutineHandle previous, UserDataStruct document, bool attendance, bool coupon,
                       Listener<int, Text> done);
    Routine OpenGifts(Request request, Slot<int>& report);
    Routine OpenInTurn(RoutineHandle previous, Request request, Slot<int>& report);
    /// Has the server put back what a failed open may have taken. `outcome` must outlive the routine.
    Routine UndoFailedOpen(Answer& outcome);
    static Request PVPRequest(std::string_view mode, std::string body);
    /// Without a reader the answer needs no data; with one, the data must be an object.
    Routine SendPVP(std::string_view mode, std::string body, PVPReader read = {});
    /// Hands the answer's data on unread, as long as there is some.
    Routine SendPVPPopup(std::string_view mode);
    void TryPVP(std::function<void()> request, Listener<int, Text> done, int triesLeft, Resend resend);
    Routine SendReceipt(std::string body, Purchase purchase);
    std::string HeadText();
    void TraceRequest(const Request& request, std::string_view head);
    void TraceAnswer(const Request& request, const Transfer& transfer);
    std::string Masked(std::string_view text) const;

    std::string osType = "2";
    std::string mType = Constant::CURRENT_MARKET;
    std::string gameCode = "VX730";
    std::string codeName = Constant::AppNameString;
    std::string refreshDeviceId = Constant::DefaultDeviceId;
    MsgHeader msgHeader;
    /// The game server's answer read last, or its initial state while the last one could not be read.
    ClsReturn clsReturn;
    std::string msgBuffer;
    /// The address of the request sent last.
    std::string m_strURL;
    std::string m_ClientTime;
    /// The end of the queue of saves and opens.
    RoutineHandle m_LastSave;
    bool m_SaveFailed = false;
    /// An open has failed, and may have reached the server all the same.
    bool m_OpenInDoubt = false;
    /// The reward is in the document from then on, so every save must say so until one gets through.
    bool m_AttendanceUnreported = false;
    bool m_ServerDiskFull = false;
};

}  // namespace corvallen
