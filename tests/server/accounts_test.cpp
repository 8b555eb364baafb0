/*
 * Exercises player accounts through the server's own requests: reading and saving the game
 * document, claiming nicknames, deletion, the daily attendance gift and the banner reward. The
 * fixture's helpers send a request for a named player and return an Answer with data, extend and
 * error. Time moves only when a test changes now, and each test relies on what its earlier
 * requests stored.
 */
#include <thread>

#include "server/server_fixture.h"

namespace corvallen::server {
namespace {

using AccountsTest = ServerTest;

TEST_F(AccountsTest, NewPlayerCanSetSail) {
    Answer answer = Read("ann");
    EXPECT_EQ(answer.data["_characterList"],
              Json::parse(R"([{"IndexNumber":1,"IsPurchase":true,"IsSelect":true,"SelectedTactic":1}])"));
    EXPECT_EQ(answer.data["_gameItemList"], Json::array());
    EXPECT_EQ(answer.data["SoundFlag"], true);
    EXPECT_EQ(answer.data["TorpedoCount"], 5);
    EXPECT_EQ(answer.extend["ServerTime"], kNoon);
    EXPECT_EQ(answer.extend["MessageCount"], 1);
    EXPECT_EQ(answer.extend["MessageNewCount"], 1);
    EXPECT_EQ(Read("ann").extend["MessageCount"], 1) << "the welcome gift comes once";
}

TEST_F(AccountsTest, SaveSurvivesARestartByteForByte) {
    const std::string document =
        R"({"UpdateSequence":1, "UserNickName":"\uAC70\uBD81", "Pad":")" + std::string(20'000, '+') + "\"}";
    Answer saved = Open(Post("/vx730/user_data.php", Signed("ann-device", "SaveUserData", document)));
    EXPECT_EQ(saved.extend, (Json{{"ServerTime", kNoon}, {"MessageCount", 1}, {"MessageNewCount", 1}}));
    Restart();
    EXPECT_EQ(Json::parse(Post("/vx730/user_data.php", Signed("ann-device", "ReadUserData", "N/A")).body)["data"],
              document);
    EXPECT_EQ(Read("bob").data, rules["new_player"]);

    // Stops the server so that its file is closed before it is read. The device's name must not
    // appear there as plain text.
    server.reset();
    EXPECT_EQ(ReadFile(options.dataDir / "server.db").value().find("ann-device"), std::string::npos);
}

TEST_F(AccountsTest, SequenceMustRiseButMayLeaveGaps) {
    EXPECT_EQ(Save("ann", {{"UpdateSequence", 5}, {"GameCoin", 50}}).error, "");
    // With 5 stored, a save must be higher, but by no more than 1,000,000: 1,000,005 is accepted
    // further down and 1,000,006 is refused. The banner request differs in one point only, as it
    // also accepts the stored number itself.
    for (const int refused : {5, 4, -1, 1'000'006, 2'000'000'000, 2147483647}) {
        EXPECT_EQ(Save("ann", {{"UpdateSequence", refused}, {"GameCoin", 1}}).error, "UPDATE_SEQUENCE_ERROR");
        EXPECT_EQ(Ask("ann", "banner_touch", "CheckAndUpdateUser", {{"UpdateSequence", refused}},
                      {{"ImageBannerEventIndex", 1}})
                      .error,
                  refused == 5 ? "" : "UPDATE_SEQUENCE_ERROR");
    }
    EXPECT_EQ(Read("ann").data["GameCoin"], 50);
    EXPECT_EQ(Save("ann", {{"UpdateSequence", 1'000'005}}).error, "");

    // Storing a document directly skips the sequence rule and may set the number back. Players
    // then go on from the new number, so 3 is accepted after 2.
    server->StoreDocument("ann", R"({"UpdateSequence":2,"GameCoin":7})");
    EXPECT_EQ(Read("ann").data["GameCoin"], 7);
    EXPECT_EQ(Save("ann", {{"UpdateSequence", 3}}).error, "");
    EXPECT_EQ(Read("ann").data["UpdateSequence"], 3);
}

TEST_F(AccountsTest, FiftyPlayersSaveAtOnce) {
    constexpr int kPlayers = 50;
    constexpr int kSaves = 4;
    std::vector<std::jthread> players;
    for (int player = 0; player < kPlayers; ++player) {
        players.emplace_back([this, player] {
            for (int save = 0; save < kSaves; ++save) {
                EXPECT_EQ(Save(std::to_string(player), {{"GameCoin", player}}).error, "");
            }
        });
    }
    // Destroying a jthread joins it, so all the saves are finished before the results are read. A
    // final sequence of 4 for each player shows that none was lost or counted twice.
    players.clear();
    for (int player = 0; player < kPlayers; ++player) {
        EXPECT_EQ(Read(std::to_string(player)).data, (Json{{"GameCoin", player}, {"UpdateSequence", kSaves}}));
    }
}

// Claim gives 0 for a name that is now the player's, 1 for one that belongs to somebody else and
// -1 for one that is unfit. Repeating one's own name is fine, and case does not make a name
// different.
TEST_F(AccountsTest, NicknamesAreUniqueAndFitForALabel) {
    EXPECT_EQ(Claim("ann", "Ann"), 0);
    EXPECT_EQ(Claim("ann", "Ann"), 0);
    EXPECT_EQ(Claim("bob", "ANN"), 1);
    EXPECT_EQ(Claim("bob", "SaltyPete"), 1) << "a rival's";
    // Length is not counted in bytes: ten Hangul syllables pass, though they take 30. Six emoji,
    // which are 12 UTF-16 units, are too long, while Bob with one emoji passes. The escapes are
    // control and direction marks that a label would not show as letters.
    for (const char* name : {"", "B", "가", "ElevenChars", "[ff0000]B", "B\nB", " Bob", "Admin", "😀😀😀😀😀😀", "\u202EnnA",
                             "Bo\u2066b", "B\u200Fob", "Bob\u0085", "\uFEFFBob", "Bo\u061Cb"}) {
        EXPECT_EQ(Claim("bob", name), -1) << name;
    }
    for (const char* name : {"가나다라마바사아자차", "a\"b\\", "');--", "Ñandú", "Bob😀"}) {
        EXPECT_EQ(Claim("bob", name), 0) << name;
    }

    Save("eve", {{"UserNickName", "Ann"}});
    EXPECT_EQ(Claim("ann", "Ann"), 0) << "a save cannot take a name away";
    EXPECT_EQ(Claim("ann", "Anne"), 0);
    // Taking a new name releases the old one for others.
    EXPECT_EQ(Claim("bob", "Ann"), 0);
}

TEST_F(AccountsTest, DeletingAPlayerLeavesNothingOfThem) {
    Claim("ann", "Ann");
    Claim("bob", "Bob");
    Save("ann", {{"GameCoin", 9}});
    // Fetched before the deletion, because Bob's friend list and battle both have to refer to Ann
    // by this index.
    const Json ann = Ask("ann", "pvp", "RankListAll").data["MyRank"]["pvp_user_index"];
    Ask("bob", "pvp", "AddFriends", {{"UserIndex", ann}});
    Ask("bob", "pvp", "SaveBattleResult", {{"UserIndex", ann}, {"Win", true}});
    AskService("", "update_result", {{"user_id", "user-ann"}, {"nickname", "Ann"}, {"score", 5}, {"season_score", 1}});

    EXPECT_EQ(Ask("ann", "user_data", "DeleteUserData").error, "");
    EXPECT_EQ(Read("ann").data, rules["new_player"]);
    EXPECT_EQ(Ask("bob", "pvp", "FriendsList", Json::object()).data["FriendsList"], Json::array());
    EXPECT_EQ(Ask("bob", "pvp", "BattleHistory", {{"Mode", "A"}}).data["BattleList"], Json::array());
    EXPECT_EQ(Json::parse(AskService("", "get_ranking", {{"user_id", "user-ann"}}).body)["my_rank"], Json::object());
    EXPECT_EQ(Claim("bob", "Ann"), 0);
}

TEST_F(AccountsTest, AttendanceIsOfferedUntilTakenOnceADayAndWrapsAfterAWeek) {
    const auto offer = [&] { return Read("ann").extend["attend"]; };
    const auto take = [&] { Save("ann", Json::object(), {{"attendanceComplete", "Y"}}); };
    EXPECT_EQ(offer()["items"].size(), 7u);
    Save("ann", Json::object(), {{"attendanceComplete", "N"}});
    // Eight visits give days 0 to 6 and then 0 again. The second take on the same day must change
    // nothing, and the gap of three days after visit 2 must not cost the player the place in the
    // week.
    for (int visit = 0; visit < 8; ++visit) {
        EXPECT_EQ(offer()["day"], std::to_string(visit % 7));
        take();
        take();
        EXPECT_EQ(offer()["set_index"], "");
        now += visit == 2 ? 3 * kDay : kDay;
    }

    EXPECT_EQ(offer()["day"], "1");
    // Midnight passes between the offer of day 1 and its taking, so the new day still has its own
    // offer, day 2.
    now += kDay;
    take();
    EXPECT_EQ(offer()["day"], "2") << "taking yesterday's reward after midnight does not use up today's";
}

TEST_F(AccountsTest, BannerRewardIsPaidOnce) {
    const auto touch = [&](const Json& document, int event) {
        return Ask("ann", "banner_touch", "CheckAndUpdateUser", document, {{"ImageBannerEventIndex", event}});
    };
    // The crystals already stand at the largest 32-bit value, so the reward of 3 must leave them
    // there and not wrap around, while the gold rises from 10 to 110.
    const Json document = {{"UpdateSequence", 1}, {"GameCoin", 10}, {"GameJewel", 2147483647}};
    Save("ann", document);
    EXPECT_EQ(touch(document, 1).data, document) << "the banner is off";

    ChangeRules({{"banner", {{"enabled", true}, {"event_index", 4}, {"gold", 100}, {"crystals", 3}}}});
    // Neither a wrong event number nor a sequence below the stored one may use up the reward,
    // which is still paid by the next request.
    EXPECT_EQ(touch(document, 3).data, document);
    EXPECT_EQ(touch({{"UpdateSequence", 0}}, 4).error, "UPDATE_SEQUENCE_ERROR");
    Answer paid = touch(document, 4);
    EXPECT_EQ(paid.data, (Json{{"UpdateSequence", 1}, {"GameCoin", 110}, {"GameJewel", 2147483647}}));
    EXPECT_EQ(paid.extend["Reward"]["SpecialReward_flag"], true);
    EXPECT_EQ(touch(paid.data, 4).extend["Reward"]["SpecialReward_flag"], false);
    EXPECT_EQ(Read("ann").data, paid.data);
}

}  // namespace
}  // namespace corvallen::server
