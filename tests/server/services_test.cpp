#include <algorithm>
#include <chrono>

#include <sqlite3.h>

#include "server/server_fixture.h"

namespace corvallen::server {
namespace {

class ServicesTest : public ServerTest {
protected:
    int Upload(const std::string& user, const std::string& nickname, int score, int stage) {
        const Json body = {
            {"user_id", user}, {"nickname", nickname}, {"score", score}, {"season_score", stage}, {"public_data", "2"}};
        return AskService("", "update_result", body).status;
    }

    Json Ranking(const std::string& user) {
        return Json::parse(AskService("", "get_ranking", {{"user_id", user}}).body);
    }

    Answer Charge(const std::string& device, const Json& receipt) {
        return Ask(device, "appcharge", "SaveChargeData", receipt);
    }

    Http Promotions(const std::string& key) {
        return Post("/cross_popup/popup_info.php", {{"data", "{}"}, {"check", Checksum("{}", key)}});
    }
};

TEST_F(ServicesTest, TitleListsComeFromTheSeedWithPicturesOnThisServer) {
    const auto notices = [this] {
        const Json shipped = Ask("ann", "connect", "GetConData", {{"ClientTime", ""}}).data;
        EXPECT_EQ(shipped["ImageBannerEnable"], false);
        EXPECT_EQ(shipped["PopUpEventList"], Json::array());
        return Column(shipped["PopUpNoticeList"], "ImageURL");
    };
    // Each language has the picture with its own words.
    for (const std::string code : {"ENG", "KR"}) {
        language = code;
        EXPECT_EQ(notices(),
                  Json::array({fmt::format("http://127.0.0.1:{}/pictures/{}/notice.png", server->Port(), code)}));
    }
    EXPECT_EQ(Json::parse(Promotions(kKey).body), (Json{{"status", 1}, {"PopUpList", Json::array()}}));

    ChangeRules(Json::parse(R"({"cross_promotions": [{"index": 7, "picture": "/c.png", "link": "goto:shop"}]})"));
    EXPECT_EQ(Json::parse(Promotions(kKey).body)["PopUpList"][0],
              (Json{{"PopUpIndex", "7"},
                    {"ImageURL", fmt::format("http://127.0.0.1:{}/c.png", server->Port())},
                    {"LinkURL", "goto:shop"}}));
    EXPECT_EQ(Promotions("wrong").status, 400);
}

TEST_F(ServicesTest, WorldRankingOrdersByBestScoreAndHidesUserIds) {
    Claim("ann", "Ann");
    Claim("bob", "Bob");
    EXPECT_EQ(Ranking("user-ann")["my_rank"], Json::object());
    Upload("user-ann", "Ann", 90'000'000, 81);
    Upload("user-ann", "Ann", 10, 1);
    Upload("user-bob", "Bob", 0, 1);

    Json ranking = Ranking("user-bob");
    Json first = ranking["top_rank"][0];
    first.erase("user_id");
    EXPECT_EQ(first, Json::parse(R"({"rank": 1, "nickname": "Ann", "best_score": 90000000, "stage": 80,
                                     "public_data": "2", "profile_image_url": "us"})"));
    EXPECT_GT(ranking["top_rank"].size(), 50u) << "the rivals fill it";
    EXPECT_EQ(ranking["my_rank"]["rank"], ranking["top_rank"].size());
    EXPECT_THAT(ranking.dump(), testing::Not(testing::HasSubstr("user-ann")));

    for (int other = 0; other < 50; ++other) {
        const std::string name = fmt::format("Other{}", other);
        Claim(name, name);
        Upload("user-" + name, name, 1, 1);
    }
    Json crowded = Ranking("user-bob");
    EXPECT_EQ(crowded["top_rank"].size(), 99u);
    EXPECT_EQ(crowded["my_rank"]["rank"], ranking["top_rank"].size() + 50);
}

// However a player came by a nickname, nobody else posts under it, and a player keeps one row.
TEST_F(ServicesTest, OnlyAPlayerTiedToItsIdPostsAndOnlyUnderItsOwnName) {
    Claim("ann", "Ann");
    Claim("bob", "Bob");
    Save("carol", {{"UserNickName", "Carol"}});
    struct Post {
        const char* user;
        const char* nickname;
        int status;
    };
    for (const auto& [user, nickname, status] : {
             Post{"user-nobody", "Nobody", 400},  // no nickname check tied the id to a player
             Post{"user-carol", "Carol", 400},    // nor this one: Carol's name came in a save
             Post{"user-bob", "Carol", 400},
             Post{"user-bob", "Ann", 400},
             Post{"user-bob", "SaltyPete", 400},  // a rival's
             Post{"rival:SaltyPete", "SaltyPete", 400},
             Post{"user-ann", "ann", 200},
             Post{"user-bob", "Bob", 200},
             Post{"user-bob", "Bob", 200},
         }) {
        EXPECT_EQ(Upload(user, nickname, 2'147'483'647, 1), status) << user << " as " << nickname;
    }
    const Json names = Column(Ranking("user-bob")["top_rank"], "nickname");
    EXPECT_EQ(names[0], "Ann") << "listed under the name as its holder writes it";
    EXPECT_EQ(names[1], "Bob");
    EXPECT_EQ(std::ranges::count(names, Json("Bob")), 1) << "one row, however often he posts";
    EXPECT_EQ(std::ranges::count(names, Json("Carol")), 0);

    // A new nickname, or a new id from the nickname check, carries the row along; another player cannot take the id.
    Claim("bob", "Bobby");
    AskService("bob", "check_nickname", {{"user_id", "user-bob-2"}, {"nickname", "Bobby"}});
    EXPECT_EQ(Ranking("user-bob")["my_rank"], Json::object());
    EXPECT_EQ(Ranking("user-bob-2")["my_rank"]["nickname"], "Bobby");
    EXPECT_EQ(Column(Ranking("user-bob")["top_rank"], "nickname")[1], "Bobby");
    EXPECT_EQ(Ranking("user-bob-2")["my_rank"]["rank"], 2);
    const Http stolen = AskService("eve", "check_nickname", {{"user_id", "user-bob-2"}, {"nickname", "Eve"}});
    EXPECT_EQ(Json::parse(stolen.body)["status"], 1);
    EXPECT_EQ(Upload("user-bob-2", "Bobby", 3, 1), 200);
}

// A ranking is read on a snapshot of its own, beside a write that another connection holds open.
TEST_F(ServicesTest, RankingIsReadBesideAWriteUnderWay) {
    Claim("ann", "Ann");
    Upload("user-ann", "Ann", 5, 1);
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open((options.dataDir / "server.db").c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; UPDATE players SET wins = 1", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    const Http read = AskService("", "get_ranking", {{"user_id", "user-ann"}});
    const auto waited = std::chrono::steady_clock::now() - start;
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    EXPECT_EQ(read.status, 200);
    EXPECT_LT(waited, std::chrono::seconds(2)) << "it waited for the write";
}

TEST_F(ServicesTest, ReceiptBelongsToItsFirstSender) {
    const Json receipt = {{"ProductId", "vx730_gold_30"}, {"OrderId", "order-1"}, {"PurchaseToken", "t"}};
    EXPECT_EQ(Read("ann").extend["FirstInAppPurchase"], true);
    EXPECT_EQ(Charge("ann", receipt).error, "");
    Restart();
    EXPECT_EQ(Charge("ann", receipt).error, "");
    EXPECT_EQ(Read("ann").extend["FirstInAppPurchase"], false);
    EXPECT_EQ(Inbox("ann").size(), 2u) << "the welcome gift and one for the first purchase";

    const Json refused[] = {receipt,
                            {{"ProductId", "vx730_gold_31"}, {"OrderId", "order-2"}},
                            {{"ProductId", "vx730_gold_30"}, {"OrderId", nullptr}}};
    for (const Json& bad : refused) EXPECT_EQ(Charge("bob", bad).error, "RECEIPT_REFUSED") << bad;
    EXPECT_EQ(Inbox("bob").size(), 1u);
    EXPECT_EQ(Charge("ann", {{"ProductId", "vx730_gold_500"}, {"OrderId", "order-1"}}).error, "RECEIPT_REFUSED");
    Ask("ann", "user_data", "DeleteUserData");
    EXPECT_EQ(Charge("ann", receipt).error, "RECEIPT_REFUSED");
}

TEST_F(ServicesTest, OtherStoresReceiptsAreUnderstood) {
    const Json oneStore = {{"ProductId", "0910000001"}, {"Txid", "tx-1"}};
    EXPECT_EQ(Charge("ann", oneStore).data, oneStore);
    const Json apple =
        Json::parse(R"({"inAppPurchaseReceipts": [{"productID": "vx730_gold_10", "transactionID": "9"}]})");
    EXPECT_EQ(Charge("ann", apple).data["ProductId"], "vx730_gold_10");
}

TEST_F(ServicesTest, PushSwitchIsKeptForEachDevice) {
    const auto ask = [&](const std::string& query) { return Get("/vx730/token.php?service=VX730&mode=" + query); };
    EXPECT_EQ(ask("SaveToken&udid=ann&token=t").body, "1");
    EXPECT_EQ(ask("SetPushOnOff&udid=ann&onoff=0").body, "0");
    EXPECT_EQ(ask("SetPushOnOff&udid=ann&onoff=yes").status, 400);
    EXPECT_EQ(ask("GetPushOnOff&udid=ann").body, "0");
    EXPECT_EQ(ask("GetPushOnOff&udid=bob").body, "1");
    ask("SetPushOnOff&udid=ann&onoff=1");
    EXPECT_EQ(ask("GetPushOnOff&udid=ann").body, "1");
}

}  // namespace
}  // namespace corvallen::server
