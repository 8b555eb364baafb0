/*
 * Checks a player's inbox through requests to a running test server. The fixture replaces the
 * rules with three welcome gifts and a first purchase gift, so the expected titles and counts are
 * fixed here. Listing, opening, reading and saving are then combined, because whether an opened
 * gift is gone for good depends on the request that follows.
 */
#include "server/server_fixture.h"

namespace corvallen::server {
namespace {

class InboxTest : public ServerTest {
protected:
    InboxTest() {
        ChangeRules(Json::parse(R"({"welcome_gifts": [
            {"item_code": 0, "count": 0, "title": {"kr": "편지", "eng": "Letter"}},
            {"item_code": 1, "count": 2, "title": {"kr": "깃발", "eng": "Flags"}},
            {"item_code": 5000, "count": 30, "title": {"kr": "골드", "eng": "Gold"}}],
            "first_purchase_gift": {"title": {"eng": "Thanks"}}})"));
    }

    Json Titles() { return Column(Inbox("ann"), "msg_title"); }
    std::string OpenOne(const std::string& device, const Json& message) {
        return Ask(device, "message", "OpenMessage", {{"msg_seq", message["msg_seq"]}}).error;
    }
};

TEST_F(InboxTest, ListsInThePlayersLanguageAndClearsTheNewMark) {
    EXPECT_EQ(Titles(), (Json{"Gold", "Flags", "Letter"}));
    EXPECT_EQ(Column(Inbox("ann"), "item_code"), (Json{"5000", "1", "0"}));
    EXPECT_EQ(Column(Inbox("ann"), "item_count"), (Json{"30", "2", "0"}));
    language = "KR";
    EXPECT_EQ(Titles(), (Json{"골드", "깃발", "편지"}));
    // The listings above have already shown the messages, so none of the three still counts as
    // new.
    Json counts = Read("ann").extend;
    EXPECT_EQ(counts["MessageCount"], 3);
    EXPECT_EQ(counts["MessageNewCount"], 0);
}

TEST_F(InboxTest, OpenedGiftEndsWithTheNextSaveAndReturnsWithoutOne) {
    const Json gold = Inbox("ann")[0];
    EXPECT_EQ(OpenOne("bob", gold), "NO_SUCH_MESSAGE");
    EXPECT_EQ(OpenOne("ann", gold), "");
    EXPECT_EQ(Titles(), (Json{"Flags", "Letter"}));

    // With no save in between, a read brings the opened gift back.
    Read("ann");
    EXPECT_EQ(Titles(), (Json{"Gold", "Flags", "Letter"}));

    OpenOne("ann", gold);
    Save("ann");
    EXPECT_EQ(Read("ann").extend["MessageCount"], 2);
    EXPECT_EQ(OpenOne("ann", gold), "NO_SUCH_MESSAGE");
}

TEST_F(InboxTest, OpenAllLeavesLettersAndGiftsThatCameAfterTheList) {
    // Opening all takes the gifts already listed, so the purchase gift that arrives afterwards
    // stays beside the letter.
    Inbox("ann");
    Inbox("bob");
    Ask("ann", "appcharge", "SaveChargeData", {{"ProductId", "vx730_gold_10"}, {"OrderId", "1"}});
    EXPECT_EQ(Ask("ann", "message", "OpenAllMessage").error, "");
    EXPECT_EQ(Titles(), Json::array({"Thanks", "Letter"}));
    EXPECT_EQ(Inbox("bob").size(), 3u);
}

}  // namespace
}  // namespace corvallen::server
