/*
 * Plays out battles, friendships and rankings between players on one test server. Players join
 * under a nickname that doubles as their device id, and refer to each other by the index the
 * server gave them. The fixture's helpers send one request each or a save followed by a result,
 * and return the part of the answer under test. Time moves only when a test advances the clock, so
 * ages and repair times can be compared exactly.
 */
#include <set>

#include "server/server_fixture.h"

namespace corvallen::server {
namespace {

class PvpTest : public ServerTest {
protected:
    // Expects success, so tests of a refusal call Ask directly instead.
    Json Pvp(const std::string& device, const std::string& mode, const Json& body = Json::object()) {
        const Answer answer = Ask(device, "pvp", mode, body);
        EXPECT_EQ(answer.error, "") << mode;
        return answer.data;
    }

    /// Enrols a player under a nickname that is also the device id, and gives the player's index.
    int Join(const std::string& name) {
        Claim(name, name);
        return Pvp(name, "RankListFriends")["MyRank"]["pvp_user_index"];
    }

    // The save comes first because it makes the result a new battle. A result sent again without
    // one is taken as a resend and does not count.
    Json Fight(const std::string& device, int opponent, bool win) {
        Save(device);
        return Pvp(device, "SaveBattleResult", {{"UserIndex", opponent}, {"Win", win}})["MyInfo"];
    }

    Json Recommended(const std::string& device, int stage) {
        return Pvp(device, "RecommendList", {{"MaxStage", stage}})["Recommend"];
    }
    Json Search(const std::string& text) { return Pvp("Ann", "SearchFriends", {{"SearchNick", text}})["SearchList"]; }
    Json Friends(const std::string& device) { return Pvp(device, "FriendsList")["FriendsList"]; }
    // Mode A lists the battles the player started, and D those in which the player was attacked.
    Json History(const std::string& device, const char* mode) {
        return Pvp(device, "BattleHistory", {{"Mode", mode}})["BattleList"];
    }
};

TEST_F(PvpTest, LonePlayerMeetsThreeRivalsNearTheirStage) {
    std::map<std::string, int> stages;
    for (const Json& rival : Json::parse(ReadFile(SEED_DIR "/rivals.json").value())) {
        stages[rival["nickname"]] = rival["stage"];
    }
    for (int stage = 1; stage <= 61; ++stage) {
        // The set drops repeated names, so a size of three also proves that the rivals differ.
        const auto names = Column(Recommended("Ann", stage), "nickname").get<std::set<std::string>>();
        EXPECT_EQ(names.size(), 3u);
        for (const std::string& name : names) EXPECT_NEAR(stages.at(name), stage, 5) << name;
    }
}

TEST_F(PvpTest, SameSeedGivesTheSameOpponents) {
    const auto draw = [&](std::uint32_t seed) {
        options.seed = seed;
        Restart();
        // Two draws are compared, so the seed must fix the sequence and not just the first list.
        return Json{Recommended("Ann", 20), Recommended("Ann", 20)};
    };
    EXPECT_EQ(draw(1), draw(1));
    EXPECT_NE(draw(1), draw(2));
}

TEST_F(PvpTest, OtherPlayersComeFirstWithTheirSavedFleetHeldWithinLimits) {
    Join("Ann");
    // Enrols a player who has no nickname and therefore must not be offered as an opponent.
    Read("nameless");
    // Each part of this document tests one rule of reading a fleet. Ship 99 is held to 8. For
    // escorts IsSelect is the slot, counted from 1: escort 7 goes to slot 2 with its level cut
    // from 500 to 10, and escort 5 to slot 4. Slot 0 means not in use, slot 5 does not exist, and
    // the bare 1 is skipped, which leaves 0, 7, 0, 5.
    server->StoreDocument("Bob", R"({"UserNickName": "Bob",
        "_characterList": [{"IndexNumber": 1}, {"IndexNumber": 3, "IsSelect": true, "SelectedTactic": 2}],
        "m_UserShipDataList": [{"IndexNumber": 1, "Level": 9}, {"IndexNumber": 99, "IsSelect": true, "Level": 4}],
        "m_UserSubShipDataList": [{"IndexNumber": 7, "IsSelect": 2, "Level": 500}, {"IndexNumber": 2, "IsSelect": 0},
                                  {"IndexNumber": 3, "IsSelect": 5}, {"IndexNumber": 5, "IsSelect": 4, "Level": 3}, 1],
        "m_UserStageDataList": [{"IndexNumber": 12, "IsOpen": true}, {"IndexNumber": 13}]})");

    Json list = Recommended("Ann", 1);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_THAT(Column(list, "nickname").get<std::vector<std::string>>(),
                testing::Each(testing::Not(testing::AnyOf("Ann", ""))));
    EXPECT_EQ(list[0]["nickname"], "Bob");
    EXPECT_EQ(list[0]["armed_data"], Json::parse(R"({"CharacterIndex": 3, "TacticIndex": 2, "ShipIndex": 8,
        "ShipLevel": 4, "SubShipIndexList": [0, 7, 0, 5], "SubShipLeveList": [0, 10, 0, 3]})"));
    // Stage 12 is the highest open one; 13 is listed without being open and does not raise the
    // reward.
    EXPECT_EQ(list[0]["winning_reward"],
              rules["pvp"]["reward_base"].get<int>() + 12 * rules["pvp"]["reward_per_stage"].get<int>());
}

TEST_F(PvpTest, PlayersFindAndBefriendEachOther) {
    const int ann = Join("Ann");
    const int anna = Join("Hanna");
    // The search ignores case and matches inside a name, and Ann does not find herself. The
    // percent sign and underscore below are SQL wildcards that must be taken as plain characters.
    EXPECT_EQ(Column(Search("aNN"), "nickname"), Json::array({"Hanna"}));
    EXPECT_EQ(Search("%_"), Json::array());

    for (const int nobody : {ann, 9999}) {
        EXPECT_EQ(Ask("Ann", "pvp", "AddFriends", {{"UserIndex", nobody}}).error, "NO_SUCH_PLAYER");
    }
    Pvp("Ann", "AddFriends", {{"UserIndex", anna}});
    // Adding the same friend twice leaves one entry.
    Pvp("Ann", "AddFriends", {{"UserIndex", anna}});
    EXPECT_EQ(Column(Friends("Ann"), "nickname"), Json::array({"Hanna"}));
    EXPECT_EQ(Friends("Hanna"), Json::array());
    // Friendship goes one way, so Hanna is told who added her, and told once: the second request
    // comes back empty.
    EXPECT_EQ(Column(Pvp("Hanna", "PopupFriendAdd")["PopUpList"], "nickname"), Json::array({"Ann"}));
    EXPECT_EQ(Pvp("Hanna", "PopupFriendAdd")["PopUpList"], Json::array());

    Pvp("Hanna", "AddFriends", {{"UserIndex", ann}});
    EXPECT_EQ(Pvp("Ann", "PopupFriendAdd")["PopUpList"], Json::array()) << "she is a friend already";
    Pvp("Ann", "RemoveFriends", {{"UserIndex", anna}});
    EXPECT_EQ(Friends("Ann"), Json::array());
    EXPECT_EQ(Friends("Hanna").size(), 1u);
}

TEST_F(PvpTest, BothSidesSeeABattleAsTheyFared) {
    Join("Ann");
    const int bob = Join("Bob");
    Fight("Ann", bob, false);
    now += 100;
    Json record = Fight("Ann", bob, true);
    EXPECT_EQ(record["win_count"], 1);
    EXPECT_EQ(record["loss_count"], 1);
    EXPECT_EQ(Pvp("Ann", "SaveBattleResult", {{"UserIndex", bob}, {"Win", true}})["MyInfo"], record) << "a resend";
    // Bob changes ships after the battle, yet the history must still show the one he fought with.
    Save("Bob", Json::parse(R"({"m_UserShipDataList": [{"IndexNumber": 2, "IsSelect": true}]})"));
    now += 20;

    Json attacks = History("Ann", "A");
    EXPECT_EQ(Column(attacks, "Win"), (Json{true, false}));
    // The lost battle is 100 + 20 seconds old and the won one 20, with the newest first.
    EXPECT_EQ(Column(attacks, "psec"), (Json{20, 120}));
    EXPECT_EQ(attacks[0]["nickname"], "Bob");
    EXPECT_EQ(attacks[0]["armed_data"]["ShipIndex"], 1) << "the fleet that fought";
    EXPECT_EQ(Column(History("Bob", "D"), "Win"), (Json{false, true}));
    EXPECT_EQ(History("Ann", "D"), Json::array());

    // Only battles that others started are news, so Ann, who attacked, has none. Bob gets his
    // once, with the newest last.
    EXPECT_EQ(Pvp("Ann", "PopupHistory")["BattleLast"], Json::array());
    Json news = Pvp("Bob", "PopupHistory")["BattleLast"];
    EXPECT_EQ(news.back()["nickname"], "Ann");
    EXPECT_EQ(news.back()["psec"], 20);
    EXPECT_EQ(Pvp("Bob", "PopupHistory")["BattleLast"], Json::array());
}

TEST_F(PvpTest, BeatenFleetIsUnderRepairForAWhile) {
    Join("Ann");
    const int bob = Join("Bob");
    Fight("Ann", bob, false);
    // An attack that failed does not put the defender under repair.
    EXPECT_EQ(Search("Bob")[0]["sec_under_repair"], 0);

    Fight("Ann", bob, true);
    // Stops one second short of the end, then steps onto it, to pin the exact moment at which Bob
    // can be met again.
    now += rules["pvp"]["repair_seconds"].get<int>() - 1;
    EXPECT_EQ(Search("Bob")[0]["sec_under_repair"], 1);
    EXPECT_NE(Recommended("Ann", 1)[0]["nickname"], "Bob");
    now += 1;
    EXPECT_EQ(Recommended("Ann", 1)[0]["nickname"], "Bob");
}

// The same signed result, sent again after more saves of the sender's and after the repair is over, is the battle
// that it was: it neither counts again nor puts the loser under repair again.
TEST_F(PvpTest, AResultCountsOnceWhenEverItComesAgain) {
    Join("Ann");
    const int bob = Join("Bob");
    Save("Ann");
    // Signed once and posted three times, so the server receives the same form each time despite
    // the saves in between.
    const Form result = Signed("Ann", "SaveBattleResult", Json{{"UserIndex", bob}, {"Win", true}}.dump());
    for (int sent = 0; sent < 3; ++sent) {
        EXPECT_EQ(Open(Post("/vx730/pvp.php", result)).data["MyInfo"]["win_count"], 1);
        // The first pass is left out because the repair after the real battle is still running
        // then.
        if (sent > 0) {
            EXPECT_EQ(Search("Bob")[0]["sec_under_repair"], 0) << "under repair again";
        }
        Save("Ann");
        now += rules["pvp"]["repair_seconds"].get<int>();
    }
    EXPECT_EQ(History("Bob", "D").size(), 1u);
    EXPECT_EQ(Fight("Ann", bob, true)["win_count"], 2) << "a battle of its own";
}

TEST_F(PvpTest, WinsRaiseTheRankAndEarnEachTierOnce) {
    Join("Ann");
    const int bob = Join("Bob");
    Join("Eve");
    Pvp("Ann", "AddFriends", {{"UserIndex", bob}});
    Fight("Ann", bob, false);
    const int before = Pvp("Ann", "RankListAll")["MyRank"]["rank"];
    // Eve has joined but is no friend, so she is missing here. Bob without a battle stands above
    // Ann with a loss.
    EXPECT_EQ(Column(Pvp("Ann", "RankListFriends")["TopRank"], "nickname"), Json::array({"Bob", "Ann"}));

    Json tiers = rules["pvp"]["tiers"];
    const int wins = tiers[1]["wins"];
    // The clock stands still, so these wins count even while Bob is under repair.
    for (int win = 0; win < wins; ++win) Fight("Ann", bob, true);
    Fight("Ann", bob, false);

    Json world = Pvp("Ann", "RankListAll");
    const int rank = world["MyRank"]["rank"];
    EXPECT_LT(rank, before);
    EXPECT_EQ(world["MyRank"]["win_count"], wins);
    EXPECT_EQ(world["MyRank"]["loss_count"], 2);
    // Ranks start at 1 and the list at 0.
    EXPECT_EQ(world["TopRank"][rank - 1]["nickname"], "Ann");
    EXPECT_EQ(Column(world["RewardNotice"], "win_count"), Column(tiers, "wins"));
    EXPECT_EQ(Pvp("Ann", "RankListFriends")["MyRank"]["rank"], 1);
    // The newest message comes first. Each tier passed on the way sent its gift once, and the
    // later battles sent no more.
    EXPECT_EQ(Column(Inbox("Ann"), "msg_title"),
              (Json{tiers[1]["gift"]["title"]["eng"], tiers[0]["gift"]["title"]["eng"],
                    rules["welcome_gifts"][0]["title"]["eng"]}));
}

}  // namespace
}  // namespace corvallen::server
