/*
 * Serves the inbox a list of gifts from the fake network, receives them row by row or all at once,
 * and compares the player's data, the saves and the requests sent. Open has to put the list in
 * place before it taps the mail button, because that tap fetches it. Other cases hold back, break
 * or lose an answer, to see what is granted and what is sent again.
 */
#include "data/game_balance_data_manager.h"
#include "engine/ui/scroll_view.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "social/inbox/inbox_list.h"
#include "social/inbox/inbox_popup_view.h"
#include "social/social_test.h"

namespace corvallen {
namespace {

using namespace Constant;

class InboxTest : public SocialTest {
protected:
    static InboxPopupView& Inbox() { return *MainScreen().m_InboxPopupView; }
    static const std::vector<InboxListCell*>& Rows() { return Inbox().m_ListPanel->Cells(); }

    void Open(const std::vector<Gift>& gifts) {
        std::vector<std::string> messages;
        for (const Gift& gift : gifts) {
            // The size before the push serves as the sequence, so no two gifts share one: the
            // first gets "0" but stands in the row Message1.
            messages.push_back(
                fmt::format(R"({{"msg_seq":"{}","msg_title":"Gift","item_code":"{}","item_count":"{}"}})",
                            messages.size(), gift.code, gift.count));
        }
        m_Network.Sign("message.php", fmt::format("[{}]", fmt::join(messages, ",")));
        Play("tap Menu/Mail\nsettle");
    }
};

class InboxSumTest : public InboxTest, public testing::WithParamInterface<bool> {};

TEST_P(InboxSumTest, GiftsAddUpTheSameOneByOneAndAllAtOnce) {
    Player().TorpedoCount = 0;
    // Torpedoes add up to 2 + 2 = 4, coins to 1000 + 70 and crystals to 30 + 4. The last gift, {0,
    // 0}, offers nothing to receive and is the one row left over.
    Open({{1, 2}, {1, 2}, {5000, 70}, {5001, 4}, {4002, 2}, {4003, 1}, {1002, 1}, {2001, 1}, {2002, 1}, {0, 0}});
    if (const bool allAtOnce = GetParam(); allAtOnce) {
        Play("tap Inbox/Frame/ReceiveAll\nawait Received 1");
    } else {
        // Rows keep their names when the ones above them leave, so the loop can simply count on.
        for (int row = 1; row <= 9; ++row) Play(fmt::format("tap Message{}/Receive\nawait Received 1\nkey back", row));
    }
    Play("saved TorpedoCount 4\nsaved GameCoin 1070\nsaved GameJewel 34\nexpect 1,070");
    EXPECT_EQ(Player().GetGameItemCount(VX730_ITEM_POWERUP), 0) << "the inbox gives no boosts";
    EXPECT_EQ(Player().GetGameItemCount(VX730_ITEM_HEALTHUP), 0);
    EXPECT_TRUE(Player().GetGameCharacter(3).IsPurchase);
    EXPECT_TRUE(Player().GetUserShipData(2).IsPurchase);
    // The ship received last, code 2002, also becomes the current one.
    EXPECT_EQ(Player().GetCurrentUserShipData().IndexNumber, 3);
    EXPECT_EQ(Rows().size(), 1u);
    Play("gone Message10/Receive 0");
}

INSTANTIATE_TEST_SUITE_P(, InboxSumTest, testing::Bool());

TEST_F(InboxTest, AGiftThatGrantsNothingLeavesItsRowAndIsAnnouncedAllTheSame) {
    const std::string before = Player().GetUserDataStruct().ToJson();
    const int saves = m_Network.TimesSent(URL_RELEASE_UserData);
    Open({{2099, 1}, {1099, 1}, {3000, 1}, {5000, -5}, {4002, 1}, {4003, 1}, {2098, 1}});
    // The player's whole document has to stay as it was, even after the gift of -5 coins. The
    // seventh gift is kept back for ReceiveAll.
    for (int row = 1; row <= 6; ++row) Play(fmt::format("tap Message{}/Receive\nawait Received 1\nkey back", row));
    EXPECT_EQ(Player().GetUserDataStruct().ToJson(), before);
    EXPECT_EQ(m_Network.TimesSent(URL_RELEASE_UserData), saves);
    EXPECT_EQ(Rows().size(), 1u);
    Play("tap Inbox/Frame/ReceiveAll\nawait Received 1\nkey back\nawait Inbox/Frame/Empty 0");
}

TEST_F(InboxTest, GiftsWithoutTorpedoesKeepTheTorpedoesHeldAboveTheCap) {
    // At three above the cap, a grant that clamps the stock without adding to it would show as a
    // loss of 3.
    const int aboveCap = Managers::GameBalanceData()->TorpedoMaxValue() + 3;
    Player().TorpedoCount = aboveCap;
    Open({{VX730_ITEM_HEART, 0}, {VX730_ITEM_COIN, 10}});
    Play("tap Message1/Receive\nawait Received 1\nkey back");
    EXPECT_EQ(Player().TorpedoCount, aboveCap) << "alone";
    Play("tap Inbox/Frame/ReceiveAll\nawait Received 1");
    EXPECT_EQ(Player().TorpedoCount, aboveCap) << "all at once";
}

TEST_F(InboxTest, NothingElseHappensWhileARequestIsOut) {
    Open({{5000, 70}, {5001, 4}});
    // An empty answer is not done, so the request stays out for the rest of the test.
    m_Network.answers["message.php"] = {};
    Play("tap Message1/Receive");
    const int sent = m_Network.TimesSent("message.php");
    EXPECT_THROW(Play("tap Message2/Receive"), DriveError);
    EXPECT_THROW(Play("tap Inbox/Frame/Close"), DriveError);
    // The driver refuses such taps, so the handler is called directly to see that it turns the
    // request down by itself.
    Inbox().OnClickInboxPopupViewAllReceiveButton();
    Play("key back\nawait Inbox\ngone AlertBox 0");
    EXPECT_EQ(m_Network.TimesSent("message.php"), sent);
}

TEST_F(InboxTest, AFailureGrantsNothingAndAListThatDidNotComeCannotBeReceived) {
    Open({{5000, 70}});
    m_Network.Break("message.php");
    Play("tap Message1/Receive\ntap Inbox/Frame/ReceiveAll\nsettle\ngone Received 0");
    EXPECT_EQ(Player().GameCoin(), 1000);
    EXPECT_EQ(Rows().size(), 1u);

    Play("key back\ntap Menu/Mail\nsettle\ngone Inbox/Frame/Spinner 0");
    // Counted after the failed reopening, so that the request for the list is not taken for an
    // attempt to receive.
    const int sent = m_Network.TimesSent("message.php");
    Inbox().OnClickInboxPopupViewAllReceiveButton();
    EXPECT_EQ(m_Network.TimesSent("message.php"), sent);
}

TEST_F(InboxTest, ALongListScrollsToItsLastGift) {
    Open(std::vector<Gift>(200, {5000, 1}));
    Inbox().m_ListPanel->m_ScrollView->Reveal(Rows().back()->GetNode());
    Play("tap Message200/Receive\nawait Received 1");
    EXPECT_EQ(Player().GameCoin(), 1001);
}

TEST_F(InboxTest, AGiftWhoseAnswerWasLostOutlastsASave) {
    // The server has handled the request by now; just its answer is replaced, so the game sees a
    // failure where the gift was in fact opened.
    m_Network.tamper = [](const HttpRequest& request, HttpProgress& answer) {
        if (FieldOf(request, "mode") == "OpenMessage") answer = {.done = true, .error = "lost"};
    };
    Play("tap Menu/Mail\ntap Message1/Receive\nsettle\ngone Received 0\nkey back");
    // This save knows nothing of the opened gift, and must not wipe it out before it is received
    // below.
    Managers::DataStream()->SaveQuietly();
    Play(
        "tap Menu/Mail\ntap Inbox/Frame/ReceiveAll\nawait Received 1\nsaved GameCoin "
        "1500");
    EXPECT_EQ(Player().InboxMessageCount, 0);
}

}  // namespace
}  // namespace corvallen
