/*
 * Sends the player's document to the server, one save at a time. Save and SaveQuietly advance the
 * update sequence, copy the player data and queue the copy; SaveInTurn then waits for the save
 * before it, sends, and settles what was accepted. Purchases and attendance are not fixed at
 * queueing but read when the save's turn comes, so what a failed save could not report goes out
 * with the next.
 */
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "online/requests/request.h"

namespace corvallen {
namespace {

// The doubled braces are fmt's way to write single ones. The purchase list stands without quotes
// because WriteRecord already gives JSON, while the flags are sent as texts.
std::string SaveExtension(const UserDataManager& user, bool attendance, bool coupon) {
    return fmt::format(
        R"({{"ProfileBlock_flag":"{}","attendanceComplete":"{}","ZorvCouponAction":"{}","PurchaseList": {}}})",
        user.UserProfileBlock == 1 ? "True" : "False", attendance ? "Y" : "N", coupon ? "True" : "False",
        WriteRecord(user.PurchaseList));
}

}  // namespace

void DataStreamManager::Save(Listener<int> done, bool attendanceComplete, const std::function<void()>& documentBuilt) {
    UserDataManager& user = *Managers::UserData();
    // Must come before the document is copied, or the document would carry the previous sequence
    // number.
    user.UpdateSequence = user.NextUpdateSequence();
    const UserDataStruct document = user.GetUserDataStruct();
    // Runs after the copy, so what it changes in the player data is not part of this document.
    if (documentBuilt) documentBuilt();
    QueueSave(document, attendanceComplete, false, {*this, [done](int code, Text) { done(code); }});
}

void DataStreamManager::SaveQuietly() {
    UserDataManager& user = *Managers::UserData();
    // Network_SaveUserData reports to whoever is in this slot; without clearing it, the listener
    // of an earlier save would hear of this one.
    Event_Delegate_DataStreamManager_SaveUserData.Clear();
    user.UpdateSequence = user.NextUpdateSequence();
    Network_SaveUserData_Input_1(user.GetUserDataStruct());
}

void DataStreamManager::Network_SaveUserData_Input_1(const UserDataStruct& document) {
    Network_SaveUserData_Input_4(document, 0, false, false);
}

void DataStreamManager::Network_SaveUserData_Input_2(const UserDataStruct& document, int bestScore) {
    Network_SaveUserData_Input_4(document, bestScore, false, false);
}

void DataStreamManager::Network_SaveUserData_Input_3(const UserDataStruct& document, int bestScore, bool attendance) {
    Network_SaveUserData_Input_4(document, bestScore, attendance, false);
}

void DataStreamManager::Network_SaveUserData_Input_4(const UserDataStruct& document, int bestScore, bool attendance,
                                                     bool coupon) {
    StartRoutine(Network_SaveUserData(document, bestScore, attendance, coupon));
}

Routine DataStreamManager::Network_SaveUserData(UserDataStruct document, int /*bestScore*/, bool attendance,
                                                bool coupon) {
    QueueSave(document, attendance, coupon, Event_Delegate_DataStreamManager_SaveUserData.Current());
    // A later save may replace m_LastSave during the wait; the copy keeps to the save queued here.
    const RoutineHandle save = m_LastSave;
    co_await save;
}

void DataStreamManager::QueueSave(const UserDataStruct& document, bool attendance, bool coupon,
                                  Listener<int, Text> done) {
    // The old handle is passed on before it is replaced, which makes a chain: with A, B and C
    // queued, C waits for B and B for A.
    m_LastSave = StartRoutine(SaveInTurn(m_LastSave, document, attendance, coupon, std::move(done)));
}

Routine DataStreamManager::SaveInTurn(RoutineHandle previous, UserDataStruct document, bool attendance, bool coupon,
                                      Listener<int, Text> done) {
    if (previous.IsRunning()) co_await previous;

    // Only now is it known what the saves before this one have left to report.
    UserDataManager& user = *Managers::UserData();
    const std::vector<int> carried = user.PurchaseList;
    // The flag sticks until a save succeeds: if one with attendance fails, the next sends "Y" even
    // when queued without it.
    attendance = m_AttendanceUnreported |= attendance;

    // Starts as OK, so the save goes out unless undoing a doubtful open puts a failure here; that
    // failure is then reported as the save's own.
    Answer answer;
    if (m_OpenInDoubt) {
        auto undo = UndoFailedOpen(answer);
        co_await undo;
    }
    if (answer.Ok()) {
        auto exchange = Exchange({.url = Constant::ServerAddress(Constant::URL_RELEASE_UserData),
                                  .mode = Constant::NETWORK_SENDMODE_SaveUserData,
                                  .body = document.ToJson(),
                                  .extend = SaveExtension(user, attendance, coupon),
                                  .sequenced = true,
                                  .answerTrace = AnswerTrace::FailuresOnly,
                                  .logsAddress = true},
                                 [&answer](const Answer& received) { answer = received; });
        co_await exchange;
    }

    // An answer without both message counts is a failed save too, so its purchases and attendance
    // stay for the next one.
    answer = CheckServerTime(answer, {"MessageCount", "MessageNewCount"});
    m_SaveFailed = !answer.Ok();
    if (answer.Ok()) {
        // Only what this save carried: a purchase made while it was out has not reached the server yet, and emptying
        // the list would lose it.
        for (const int code : carried) user.RemovePurchaseList(code);
        // Saves still waiting add their own attendance only in their turn, so none of theirs is
        // lost here.
        m_AttendanceUnreported = false;
        user.SetServerTime(answer.extend);
        user.SetMessageCount(answer.extend);
        user.SetMessageNewCount(answer.extend);
        // The document's number, not the player's, which later saves may have advanced meanwhile.
        DocumentSaved(document.UpdateSequence);
    }
    done(answer.code, answer.extend);
}

}  // namespace corvallen
