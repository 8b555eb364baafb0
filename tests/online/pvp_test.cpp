/*
 * Drives the PVP requests, the friend list and the world ranking over a network that a test can
 * break, mend or feed with canned answers, then checks the reported code and the lists the answers
 * filled. Ask runs a request and returns the code heard on the PVP event, while the text heard
 * lands in m_Heard. Enlist saves a profile that others can find, and Search looks one up on behalf
 * of whoever is logged in. The player to be found is therefore enlisted first and the one who asks
 * last.
 */
#include "online/online_test.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/ranking/world_rank_manager.h"

namespace corvallen {
namespace {

using namespace testing;

class PVPTest : public OnlineTest {
protected:
    static PVPDataManager& Store() { return *PVPDataManager::Instance(); }

    int Ask(const std::function<void()>& request) {
        return CodeOf(Stream().Event_Delegate_DataStreamManager_PVP, request);
    }

    /// Logs in as a player of that name whose flagship has that level.
    void Enlist(const std::string& name, int shipLevel) {
        // The login comes first because the name, ship and escort below are written into the data
        // of the current user.
        LogIn(name);
        Stream().SetNickName(User().UserID, name);
        Settle();
        // The request above tells the server the name; the local copy is needed too, since Search
        // sends it as the name of the one who asks.
        User().UserNickName = name;
        UserShipData ship = User().GetCurrentUserShipData();
        ship.Level = shipLevel;
        User().SetUserShipData(ship);
        // Escort 2 is the one selected, which is why an opponent's lists later read 2,0,0,0 for
        // the index and 1,0,0,0 for the level.
        UserSubShipData escort = User().GetUserSubShipData(2);
        escort.IsSelect = 1;
        User().SetUserSubShipData(escort);
        // A fatal assertion leaves only this helper, so the calling test goes on even when the
        // save failed.
        ASSERT_EQ(Save(), 1);
    }

    UserInfoData Search(const std::string& name) {
        // Expectations rather than assertions, because a fatal assertion cannot be used in a
        // function that returns a value. An empty list makes at(0) throw. The result is a copy, so
        // it outlives later changes to the list.
        EXPECT_EQ(Ask([&] { Stream().PVP_Request_FriendSearch(User().UserNickName, 1, name); }), 1);
        EXPECT_EQ(m_Heard, "1");
        return Store().m_FriendSearchInfoList.at(0);
    }
};

TEST_F(PVPTest, TwoProfilesFindEachOtherAndSeeEachOthersBattles) {
    Enlist("Defender", 3);
    Enlist("Attacker", 7);
    const UserInfoData defender = Search("Defender");
    EXPECT_EQ(defender.ShipLevel(), 3);
    EXPECT_THAT(defender.SubShipIndexList(), ElementsAre(2, 0, 0, 0));
    EXPECT_THAT(defender.SubShipLevelList(), ElementsAre(1, 0, 0, 0));
    ASSERT_EQ(Ask([] { Stream().PVP_Request_Recommend("Attacker", 1); }), 1);
    EXPECT_THAT(Store().m_PVPRecommendInfoList, Contains(Field(&UserInfoData::UserNickName, "Defender")));

    // The flag is the result as the logged-in player sees it. The same battle must later read as
    // lost in the other player's history.
    ASSERT_EQ(Ask([&] { Stream().PVP_Request_SaveBattleResult(defender.UserIndex(), true); }), 1);
    EXPECT_EQ(Store().MyWinCount, 1);
    // A first argument of 0 fills the attack list, 1 the defend list.
    ASSERT_EQ(Ask([] { Stream().PVP_Request_History(0, 1); }), 1);
    ASSERT_THAT(Store().m_HistoryAttackList, SizeIs(1));
    EXPECT_TRUE(Store().m_HistoryAttackList[0].Win());
    ASSERT_EQ(Ask([] { Stream().PVP_Request_WorldRank(); }), 1);
    EXPECT_EQ(Store().m_WorldRankList.at(0).UserNickName, "Attacker");
    EXPECT_EQ(Store().m_WorldRankList.at(0).WinCount(), 1);
    EXPECT_THAT(Store().m_RewardList, Not(IsEmpty()));

    // A plain login, since enlisting again would save over the profile.
    LogIn("Defender");
    EXPECT_EQ(Search("Attacker").ShipLevel(), 7);
    ASSERT_EQ(Ask([] { Stream().PVP_Request_Popup(); }), 1);
    EXPECT_EQ(UserInfoData::FromJson(Json::ParseOrNull(m_Heard)["BattleLast"].Items().at(0)).UserNickName, "Attacker");
    ASSERT_EQ(Ask([] { Stream().PVP_Request_History(1, 1); }), 1);
    ASSERT_THAT(Store().m_HistoryDefendList, SizeIs(1));
    EXPECT_EQ(Store().m_HistoryDefendList[0].m_UserInfoData.UserNickName, "Attacker");
    EXPECT_FALSE(Store().m_HistoryDefendList[0].Win());
    EXPECT_FALSE(Store().m_HistoryDefendList[0].AttackHistory());
    EXPECT_EQ(Ask([] { Stream().PVP_Request_Friend_Add_Popup(); }), 1);
}

TEST_F(PVPTest, AFriendIsListedOnceAndOnlyWhenTheServerHasAgreed) {
    Enlist("Friend", 1);
    Enlist("Player", 1);
    int announced = 0;
    Store().FriendAdded.Add([&] { ++announced; });
    Slot<int> done;
    // The entry is copied out of the search results because a successful add empties that list.
    // The listener is taken from the slot inside the inner lambda, so it is read when CodeOf runs
    // the request and not earlier.
    const auto add = [&] {
        const UserInfoData found = Store().m_FriendSearchInfoList.at(0);
        return CodeOf(done, [&] { Store().AddToFriend(found, done.Current()); });
    };
    const UserInfoData other = Search("Friend");

    m_Network.Break();
    // The failed add must also leave the search results in place, as the second call to add reads
    // the same first entry again.
    EXPECT_EQ(add(), 101);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(Store().IsInFriendList(other.UserIndex()));

    m_Network.Mend();
    EXPECT_EQ(add(), 1);
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(Store().m_FriendSearchInfoList, IsEmpty());
    ASSERT_EQ(Ask([] { Stream().PVP_Request_FriendList("Player", 1); }), 1);
    ASSERT_EQ(Ask([] { Stream().PVP_Request_FriendRank(); }), 1);
    EXPECT_THAT(Store().m_FriendRankList, Contains(Field(&UserPVPRankInfoData::UserNickName, "Friend")));
    // Adding a friend twice is reported as a success, yet the list must still hold a single entry.
    EXPECT_EQ(CodeOf(done, [&] { Store().AddToFriend(other, done.Current()); }), 1);
    EXPECT_THAT(Store().m_FriendInfoList, SizeIs(1));

    EXPECT_EQ(CodeOf(done, [&] { Store().RemoveFromFriend(other, done.Current()); }), 1);
    EXPECT_THAT(Store().m_FriendInfoList, IsEmpty());
}

TEST_F(PVPTest, AFriendAddedFromAnotherListStaysAmongTheSearchResults) {
    Enlist("Friend", 1);
    Enlist("Player", 1);
    Search("Friend");
    ASSERT_EQ(Ask([] { Stream().PVP_Request_Recommend("Player", 1); }), 1);
    const auto& recommended = Store().m_PVPRecommendInfoList;
    // The iterator points into the store's own list and is read again after the add, so this
    // relies on AddToFriend leaving the recommendations as they are.
    const auto friendly = std::ranges::find(recommended, "Friend", &UserInfoData::UserNickName);
    ASSERT_NE(friendly, recommended.end());
    Slot<int> done;
    EXPECT_EQ(CodeOf(done, [&] { Store().AddToFriend(*friendly, done.Current()); }), 1);
    EXPECT_TRUE(Store().IsInFriendList(friendly->UserIndex()));
    EXPECT_THAT(Store().m_FriendSearchInfoList, SizeIs(1));
}

TEST_F(PVPTest, EachAnswerGoesToTheListenerOfItsOwnRequest) {
    std::string popup, search;
    Stream().Event_Delegate_DataStreamManager_PVP.Set([&](int, const std::string& text) { popup += text; });
    // Both requests are under way before anything settles, and the listener is replaced in
    // between. A request that looked up its listener only on arrival would deliver both texts to
    // the second one.
    Stream().PVP_Request_Popup();
    Stream().Event_Delegate_DataStreamManager_PVP.Set([&](int, const std::string& text) { search += text; });
    Stream().PVP_Request_FriendSearch("Player", 1, "Nobody at all");
    Settle();
    EXPECT_THAT(popup, HasSubstr("BattleLast"));
    EXPECT_EQ(search, "0");
}

TEST_F(PVPTest, OddEntriesAreReadLenientlyAndABrokenAnswerLeavesTheListAlone) {
    const auto recommend = [] { Stream().PVP_Request_Recommend("Player", 1); };
    // The index is a number in a text and must still read as 12. Six escorts are cut to four, the
    // level "x" becomes 0 and missing levels are filled with 0. The level key is read in exactly
    // this spelling.
    m_Network.Answer("", Envelope(R"({"Recommend":[{"pvp_user_index":"12","sec_under_repair":60,
        "armed_data":{"SubShipIndexList":[1,2,3,4,5,6],"SubShipLeveList":[9,"x"]}}]})",
                                  ""));
    ASSERT_EQ(Ask(recommend), 1);
    // Nothing, a truncated array and a bare number are each refused with 143, and the opponent
    // from the first answer must survive all three.
    for (const char* data : {"", "[", "7"}) {
        m_Network.Answer("", Envelope(data, ""));
        EXPECT_EQ(Ask(recommend), 143) << data;
    }
    const UserInfoData& opponent = Store().m_PVPRecommendInfoList.at(0);
    EXPECT_EQ(opponent.UserIndex(), 12);
    EXPECT_EQ(opponent.RepairSecond(), 0);
    EXPECT_THAT(opponent.SubShipIndexList(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(opponent.SubShipLevelList(), ElementsAre(9, 0, 0, 0));

    // The lobby's popups take the data as it comes, as long as some comes.
    const auto popup = [] { Stream().PVP_Request_Popup(); };
    m_Network.Answer("", Envelope("[", ""));
    EXPECT_EQ(Ask(popup), 1);
    EXPECT_EQ(m_Heard, "[");
    m_Network.Answer("", Envelope("", ""));
    EXPECT_EQ(Ask(popup), 143);
}

TEST_F(PVPTest, ARequestGetsThreeTriesASecondApartButNoneAfterASequenceError) {
    std::vector<int> codes;
    const auto ask = [&] {
        // Cleared for each round, so the counts below are tries of one request.
        m_Network.sent.clear();
        Stream().RetryPVP([] { Stream().PVP_Request_WorldRank(); },
                          {Store(), [&](int code, const std::string&) { codes.push_back(code); }});
    };
    // With game time standing still, the pause between tries has to run on real time or no second
    // try would come.
    Time::SetScale(0);
    m_Network.Break();
    ask();
    // Tries fall at about 0, 1 and 2 seconds, so 1.9 seconds see two of them, and the next 5 add
    // only the third.
    RunSeconds(1.9f);
    EXPECT_THAT(m_Network.sent, SizeIs(2));
    RunSeconds(5);
    EXPECT_THAT(m_Network.sent, SizeIs(3));

    ask();
    RunSeconds(0.5f);
    // Mended between the first and second try: the second succeeds and ends the series.
    m_Network.Mend();
    RunSeconds(5);
    EXPECT_THAT(m_Network.sent, SizeIs(2));

    m_Network.Answer("", R"({"result":false,"error_msg":"UPDATE_SEQUENCE_ERROR"})");
    ask();
    RunSeconds(5);
    EXPECT_THAT(m_Network.sent, SizeIs(1));
    // One code per round: failures that are followed by another try are not passed on.
    EXPECT_THAT(codes, ElementsAre(101, 1, 145));
}

TEST_F(PVPTest, TheWorldRankingShowsTheUploadedTotalsAndReadsOnlyWholeNumbers) {
    Enlist("Ranker", 1);
    for (const int index : {1, 2}) {
        User().SetUserStageDataClear(index);
        UserStageData stage = User().GetUserStageData(index);
        stage.MaxScore = 6000;
        User().SetUserStageData(stage);
    }
    WorldRankManager& ranking = *WorldRankManager::Instance();
    const auto read = [&] {
        return CodeOf(ranking.GetWorldRankingEvent, [&] { ranking.GetWorldRanking(User().UserID); });
    };
    ASSERT_EQ(CodeOf(ranking.SaveWorldRankingEvent, [&] { ranking.SaveWorldRanking(); }), 1);
    // The score is the sum over the stages, 2 x 6000 = 12000. The comparison is by text, so the
    // order and spacing of the members count as well.
    EXPECT_THAT(FieldOf(m_Network.sent.back(), "body"),
                EndsWith(R"(", "score":12000, "season_score":3, "last_season_score":0, "best_score":0, )"
                         R"("nickname":"Ranker", "profile_image_url":"", "public_data":"1", "ProfileBlock_flag":0})"));
    ASSERT_EQ(read(), 1);
    ASSERT_GT(ranking.m_WorldRankingData.size(), 1u);
    EXPECT_EQ(ranking.m_WorldRankingData[0].UserScore, 12000);
    EXPECT_EQ(ranking.m_WorldRankingData[0].UserStage, 3);
    const std::size_t rows = ranking.m_WorldRankingData.size();
    m_Network.Break();
    EXPECT_EQ(read(), 101);
    EXPECT_THAT(ranking.m_WorldRankingData, SizeIs(rows)) << "a read that failed leaves the rows it found";
    m_Network.Mend();

    // Unlike the PVP lists, this reader takes no number from a text: "4" gives 0, 2.5 gives 0, and
    // only 10 is kept.
    m_Network.Answer("", R"({"my_rank":{"rank":"4","best_score":10,"stage":2.5}})");
    ASSERT_EQ(read(), 1);
    ASSERT_THAT(ranking.m_WorldRankingData, SizeIs(1));
    EXPECT_EQ(ranking.m_WorldRankingData[0].UserRank, 0) << "a number in a text is not a whole number";
    EXPECT_EQ(ranking.m_WorldRankingData[0].UserScore, 10);
    EXPECT_EQ(ranking.m_WorldRankingData[0].UserStage, 0);

    m_Network.Answer("", "<html>");
    EXPECT_EQ(read(), 101);
    EXPECT_THAT(ranking.m_WorldRankingData, IsEmpty()) << "the rows go before the answer is read";
}

TEST_F(PVPTest, WithoutARequestManagerAnUploadSendsNothingAndTellsNobody) {
    Stream().GetNode().Destroy();
    Node& hub = Instantiate<Node>([](Node& root) -> Node& {
        root.Add<Managers>();
        root.Add<WorldRankManager>();
        return root;
    });
    WorldRankManager& ranking = *hub.Get<WorldRankManager>();
    int heard = 0;
    ranking.SaveWorldRankingEvent.Set([&](int) { ++heard; });
    m_Network.sent.clear();
    // The values are passed in directly, and with nothing to carry them the call must return
    // quietly, without raising its event.
    ranking.SaveWorldRanking("id", "Ranker", 1, 1, "1");
    Settle();
    EXPECT_THAT(m_Network.sent, IsEmpty());
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace corvallen
