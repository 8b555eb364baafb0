#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/json_fields.h"
#include "online/player/user_data_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/requests/data_stream_manager.h"
#include "online/requests/request.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTries = 3;
constexpr float kSecondsBetweenTries = 1;

PVPDataManager& Store() {
    return *PVPDataManager::Instance();
}

template <class Row>
std::vector<Row> ReadRows(const Json& list, auto... more) {
    std::vector<Row> rows;
    for (const Json& entry : list.Items()) rows.push_back(Row::FromJson(entry, more...));
    return rows;
}

/// Also takes the reward tiers, which come with either ranking. Both rankings keep the countries that the answer
/// gives: without them every friend, the player too, would fly the Korean flag that stands for an unknown country.
void TakeRanking(const Json& data, std::vector<UserPVPRankInfoData>& ranking) {
    auto own = UserPVPRankInfoData::FromJson(data["MyRank"]);
    own.UserNickName = Managers::UserData()->UserNickName;
    own.LoseCount(data["MyRank"]["loss_count"].AsInt());  // The other rows call it "lose_count".

    ranking = ReadRows<UserPVPRankInfoData>(data["TopRank"]);
    ranking.insert(ranking.begin(), own);
    Store().m_RewardList = ReadRows<PVPRewardData>(data["RewardNotice"]);
}

/// The friend tab shows a spinner while this runs. It stops after a failure as well: the request may never be answered,
/// and the spinner would then turn for the rest of the visit.
Routine AsLoadingFriends(Routine request) {
    Store().IsLoadingFriendInfoList = true;
    co_await request;
    Store().IsLoadingFriendInfoList = false;
}

/// In real time, since a battle may be paused while it waits for its result to be stored.
Routine AfterPause(std::function<void()> action) {
    co_await UnscaledSeconds{kSecondsBetweenTries};
    action();
}

}  // namespace

Request DataStreamManager::PVPRequest(std::string_view mode, std::string body) {
    return {.url = ServerAddress(URL_RELEASE_PvpInfo),
            .mode = std::string(mode),
            .body = std::move(body),
            .extend = "",
            .sequenced = true,
            .answerTrace = AnswerTrace::FailuresOnly};
}

Routine DataStreamManager::SendPVP(std::string_view mode, std::string body, PVPReader read) {
    // The answer goes to the listener of its own request. With the one shared slot read at the answer, a friend
    // added from the lobby's last suggestion would be reported to the lobby as its opponents, and the friend
    // operation would never hear its own answer.
    const auto done = Event_Delegate_DataStreamManager_PVP.Current();
    return Exchange(PVPRequest(mode, std::move(body)), [done, read](const Answer& answer) {
        if (!answer.Ok() || !read) return done(answer.code, "");
        const Json data = Json::ParseOrNull(answer.data);
        if (!data.IsObject()) return done(NETWORK_RESULTCODE_Error_Result_Extend, "");
        done(NETWORK_RESULTCODE_OK, read(answer, data));
    });
}

Routine DataStreamManager::SendPVPPopup(std::string_view mode) {
    const auto done = Event_Delegate_DataStreamManager_PVP.Current();
    return Exchange(PVPRequest(mode, ""), [done](const Answer& answer) {
        if (!answer.Ok()) return done(answer.code, "");
        if (answer.data.empty()) return done(NETWORK_RESULTCODE_Error_Result_Extend, "");
        done(NETWORK_RESULTCODE_OK, answer.data);  // The lobby reads it as it stands.
    });
}

void DataStreamManager::RetryPVP(std::function<void()> request, Listener<int, Text> done, Resend resend) {
    TryPVP(std::move(request), std::move(done), kTries, resend);
}

void DataStreamManager::TryPVP(std::function<void()> request, Listener<int, Text> done, int triesLeft, Resend resend) {
    Event_Delegate_DataStreamManager_PVP.Set(*this, [=, this](int code, Text text) {
        const bool settled = code == NETWORK_RESULTCODE_OK || code == NETWORK_RESULTCODE_Error_UserSequence;
        if (settled || triesLeft == 1) return done(code, text);
        const auto again = [=, this] {
            // The request may refer to its listener's owner.
            if (done) TryPVP(request, done, triesLeft - 1, resend);
        };
        if (resend == Resend::AtOnce) return again();
        StartRoutine(AfterPause(again));
    });
    request();
    Event_Delegate_DataStreamManager_PVP.Clear();
}

Routine DataStreamManager::PVP_Request(std::string_view userNickname, int maxStage) {
    const JsonFields body = {{"UserNickName", userNickname}, {"MaxStage", maxStage}};
    return SendPVP(NETWORK_SENDMODE_PVPRecommendList, JsonObjectText(body), [](const Answer& answer, const Json& data) {
        auto opponents = ReadRows<UserInfoData>(data["Recommend"]);
        for (UserInfoData& opponent : opponents) opponent.RepairSecond(0);
        Store().SetPVPRecommendList(std::move(opponents));
        return answer.extend;
    });
}

Routine DataStreamManager::IEPVP_Request_FriendList(std::string_view userNickname, int maxStage) {
    const JsonFields body = {{"UserNickName", userNickname}, {"MaxStage", maxStage}};
    const auto read = [](const Answer& answer, const Json& data) {
        Store().IsLoadingFriendInfoList = false;
        Store().m_FriendInfoList = ReadRows<UserInfoData>(data["FriendsList"]);
        return answer.extend;
    };
    return AsLoadingFriends(SendPVP(NETWORK_SENDMODE_PVPFriendList, JsonObjectText(body), read));
}

Routine DataStreamManager::IEPVP_Request_FriendSearch(std::string_view userNickname, int maxStage,
                                                      std::string_view nickname) {
    const JsonFields body = {{"UserNickName", userNickname}, {"MaxStage", maxStage}, {"SearchNick", nickname}};
    return SendPVP(NETWORK_SENDMODE_PVPFriendSearchList, JsonObjectText(body), [](const Answer&, const Json& data) {
        Store().m_FriendSearchInfoList = ReadRows<UserInfoData>(data["SearchList"]);
        return std::to_string(Store().m_FriendSearchInfoList.size());
    });
}

Routine DataStreamManager::IEPVP_Request_FriendAdd(int userIndex) {
    return SendPVP(NETWORK_SENDMODE_PVPFriendAdd, JsonObjectText({{"UserIndex", userIndex}}));
}

Routine DataStreamManager::IEPVP_Request_FriendRemove(int userIndex) {
    return SendPVP(NETWORK_SENDMODE_PVPFriendRemove, JsonObjectText({{"UserIndex", userIndex}}));
}

Routine DataStreamManager::IEPVP_Request_SaveBattleResult(int userIndex, bool win) {
    const JsonFields body = {{"UserIndex", userIndex}, {"Win", win}};
    return SendPVP(NETWORK_SENDMODE_PVPSaveResult, JsonObjectText(body), [](const Answer& answer, const Json& data) {
        Store().MyWinCount = data["MyInfo"]["win_count"].AsInt();
        Store().MyLoseCount = data["MyInfo"]["loss_count"].AsInt();
        return answer.extend;
    });
}

Routine DataStreamManager::IEPVP_Request_WorldRank() {
    return SendPVP(NETWORK_SENDMODE_PVPWorldRank, "", [](const Answer& answer, const Json& data) {
        TakeRanking(data, Store().m_WorldRankList);
        return answer.extend;
    });
}

Routine DataStreamManager::IEPVP_Request_FriendRank() {
    return SendPVP(NETWORK_SENDMODE_PVPFriendRank, "", [](const Answer& answer, const Json& data) {
        TakeRanking(data, Store().m_FriendRankList);
        return answer.extend;
    });
}

Routine DataStreamManager::IEPVP_Request_History(int mode, int maxStage) {
    const bool attack = mode == 0;
    const JsonFields body = {{"Mode", attack ? "A" : "D"}, {"MaxStage", maxStage}};
    return SendPVP(NETWORK_SENDMODE_PVPHistory, JsonObjectText(body), [attack](const Answer& answer, const Json& data) {
        auto& history = attack ? Store().m_HistoryAttackList : Store().m_HistoryDefendList;
        history = ReadRows<UserHistoryData>(data["BattleList"], attack);
        return answer.extend;
    });
}

Routine DataStreamManager::IEPVP_Request_Popup() {
    return SendPVPPopup(NETWORK_SENDMODE_PVPPopup);
}

Routine DataStreamManager::IEPVP_Request_Friend_Add_Popup() {
    return SendPVPPopup(NETWORK_SENDMODE_PVPFriendAddPopup);
}

}  // namespace corvallen
