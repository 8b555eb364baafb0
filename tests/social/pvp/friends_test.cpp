/*
 * Plays through the opponents tab: recommended cards, the friends list, searches, adding, removing
 * and inviting. Lists are mostly put straight into the store and then drawn by opening a sub-tab,
 * while requests run against a fake network that can break, hold or sign an answer. Friends and
 * search results share the same rows, so the tests tell them apart by the button: RemoveFriend
 * stands on a friend, AddFriend on a result. Where two presses or a redraw must come before an
 * answer, the code is called directly instead of through the driver.
 */
#include <algorithm>

#include "engine/ui/text_input.h"
#include "foundation/constant_codes.h"
#include "online/requests/data_stream_manager.h"
#include "platform/platform_services.h"
#include "scenes/social/pvp_parts.h"
#include "social/pvp/opponents_tab.h"
#include "social/pvp/pvp_screen_test.h"

namespace corvallen {
namespace {

using namespace Constant;

class FriendsTest : public PvpScreenTest {
protected:
    static inline const std::string kCard = "OpponentsTab/Recommended/Opponent1";
    static inline const std::string kRow = "OpponentsTab/Friends/List/Row1";

    // Needs the friends sub-tab to be open. The text is set without typing, and the answer has
    // arrived or failed by the time this returns.
    void Search(std::string_view text) {
        Part("OpponentsTab/Friends/Search/Input").Get<TextInput>()->SetValue(text);
        Play("tap Search/Find\nsettle");
    }
};

TEST_F(FriendsTest, AtMostThreeOpponentsAreShownAndTheFirstKeepsItsLastOne) {
    // A first slot that has never shown an opponent offers no fight against nobody.
    auto& fresh = Screen().GetNode().AddChild("Fresh").Add<PVPUI_RecommandTapUI>();
    for (int card = 0; card < 3; ++card) fresh.m_Rows.push_back(&BuildOpponentCard(fresh, "Card", {0, 0}));
    Store().m_PVPRecommendInfoList.clear();
    fresh.InitUI();
    EXPECT_FALSE(fresh.m_Rows.front()->IsActiveSelf());

    // The order matters: 5 fills the three cards, 1 leaves Stranger001 on the first, and 0 must
    // leave that card as it was. Hence the maximum of the length and 1 below.
    for (const int length : {5, 1, 0}) {
        Store().m_PVPRecommendInfoList.assign(length, Stranger(length));
        Play("tap Bar/Opponents");
        for (int card = 1; card <= 3; ++card) {
            EXPECT_EQ(Driver::IsShown(fmt::format("Opponent{}/Fight", card)), card <= std::max(length, 1)) << length;
        }
    }
    EXPECT_EQ(TextAt(kCard + "/Nickname"), "Stranger001");
}

TEST_F(FriendsTest, AFleetUnderRepairCannotBeFoughtUnlessItIsRecommended) {
    UserInfoData damaged = Stranger(1);
    // 5400 seconds are an hour and a half, shown as 01:30.
    damaged.RepairSecond(5400);
    // The same player stands in both lists, so the missing fight button can come only from the
    // list he is shown in.
    Store().m_PVPRecommendInfoList = Store().m_FriendInfoList = {damaged};
    Play("tap Bar/Opponents\nawait Opponent1/Fight 0.1\ntap ShowFriends\nexpect 01:30");
    EXPECT_FALSE(Driver::IsShown("Row1/Fight"));
}

TEST_F(FriendsTest, AFriendIsAnnouncedOnlyOnceTheServerHasAgreed) {
    m_Network.Break("AddFriends");
    m_Network.Break("RemoveFriends");
    Play("tap Opponent1/AddFriend\nsettle");
    Dismiss(VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
    EXPECT_EQ(SpriteAt(kCard + "/AddFriend"), "pvp_list_add");

    // Adding works again from here, but RemoveFriends stays broken until the network is mended
    // further down.
    m_Network.answers.erase("AddFriends");
    for (int press = 0; press < 2; ++press) Part(kCard + "/AddFriend").Get<Button>()->Clicked();
    // The icon changes at the press, ahead of the answer; the announcement has to wait for it.
    EXPECT_EQ(SpriteAt(kCard + "/AddFriend"), "pvp_list_add_2");
    EXPECT_EQ(Alert(), kNoAlert);
    Play("expect " + TextAt(kCard + "/Nickname") + " is now your friend");
    Dismiss(VX730_POPUP_PVP_FRIENDADD_SUCCESS);
    Play("tap Opponent1/AddFriend\nsettle");
    // One request failed and one succeeded. Neither the second of the two quick presses nor the
    // tap on a friend already added sent another.
    EXPECT_EQ(m_Network.TimesSent("AddFriends"), 2);

    Play("tap ShowFriends\ntap Row1/RemoveFriend\nsettle");
    Dismiss(VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
    m_Network.Mend();
    Play("tap Row1/RemoveFriend\nsettle");
    Dismiss(VX730_POPUP_PVP_FRIENDREMOVE_SUCCESS);
    EXPECT_FALSE(Part(kRow).IsActiveSelf());
}

TEST_F(FriendsTest, ASearchShowsItsResultsOrSaysWhyNot) {
    Store().m_FriendInfoList = {Stranger(1)};
    Play("tap ShowFriends");
    // The tab does not hide the cancel button outside a search: it belongs to the search field.
    EXPECT_TRUE(Driver::IsShown("Search/Cancel"));

    // One syllable is too short a search, and is turned down before a request goes out.
    Search("가");
    Dismiss(VX730_POPUP_PVP_FRIEND_SEARCH_LENGTH_ERROR);
    EXPECT_EQ(m_Network.TimesSent("SearchFriends"), 0);

    // The field still holds the refused syllable, which the backspace removes before the new text
    // is typed.
    Play("tap Search/Input\nkey backspace\ntype mizz\nkey enter\nsettle\nawait Row1/AddFriend 0.1");
    EXPECT_EQ(TextAt(kRow + "/Nickname"), "Mizzen");
    // The cancel button empties the field and leaves the results; the sub-tab's header leads back to the friends.
    Play("tap Search/Cancel\nsettle\nawait Row1/AddFriend 0");
    EXPECT_EQ(Part("OpponentsTab/Friends/Search/Input").Get<TextInput>()->Value(), "");
    Play("tap ShowFriends\nawait Row1/RemoveFriend 0.1");
    EXPECT_EQ(TextAt(kRow + "/Nickname"), "Stranger001");

    Search("mizz");
    // With no match the list falls back to the friends, not to the Mizzen found by the search
    // before.
    Search("nobody at all");
    Dismiss(VX730_POPUP_PVP_FRIEND_SEARCH_NORESULT);
    EXPECT_EQ(TextAt(kRow + "/Nickname"), "Stranger001");
}

TEST_F(FriendsTest, ARefreshWhileASearchIsOutShowsTheLastResults) {
    Store().m_FriendInfoList = {Stranger(1)};
    // Results left over from an earlier search, which differ from the friends so that the row
    // tells which list is drawn.
    Store().m_FriendSearchInfoList = {Stranger(2)};
    m_Network.Break("SearchFriends");
    Play("tap ShowFriends");
    Part("OpponentsTab/Friends/Search/Input").Get<TextInput>()->SetValue("mizz");
    // There is no settling here: the request has to be still out when the screen is redrawn.
    Play("tap Search/Find");
    EXPECT_EQ(TextAt(kRow + "/Nickname"), "Stranger001");
    Screen().UpdateUI();
    EXPECT_EQ(TextAt(kRow + "/Nickname"), "Stranger002");
    EXPECT_TRUE(Driver::IsShown("Row1/AddFriend"));
}

TEST_F(FriendsTest, AFailingSearchEndsAfterThreeTriesAndAnAbandonedOneShowsNothing) {
    m_Network.Break("SearchFriends");
    Play("tap ShowFriends");
    TextInput& input = *Part("OpponentsTab/Friends/Search/Input").Get<TextInput>();
    input.SetValue("mizz");
    Play("tap Search/Find");
    // The tries follow one another without a pause, each asking for what the input holds by then, however short.
    input.SetValue("k");
    Play("settle");
    const std::vector<HttpRequest> tries = m_Network.Sent("SearchFriends");
    ASSERT_EQ(tries.size(), 3u);
    EXPECT_THAT(FieldOf(tries[0], "body"), testing::HasSubstr("\"mizz\""));
    EXPECT_THAT(FieldOf(tries[2], "body"), testing::HasSubstr("\"k\""));
    Dismiss(VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);

    // The player leaves the search before its answer comes.
    m_Network.Mend();
    // Holding the network lets the player go back to the friends before the answer is delivered.
    m_Network.held = true;
    input.SetValue("mizz");
    Play("tap Search/Find\ntap ShowFriends");
    m_Network.held = false;
    Play("wait 2");
    // The late answer is still stored, but the row stays hidden: the sub-tab has returned to the
    // friends, of whom there are none.
    ASSERT_EQ(Store().m_FriendSearchInfoList.size(), 1u);
    EXPECT_FALSE(Part(kRow).IsActiveSelf());
}

TEST_F(FriendsTest, TheSpinnerStopsWhenTheListDoesNotCome) {
    Play("tap ShowFriends");
    m_Network.Break("FriendsList");
    Managers::DataStream()->RetryPVP([] { Managers::DataStream()->PVP_Request_FriendList("Newcomer", 1); }, {});
    // Running one frame of the list by hand shows the spinner before the driver lets the failing
    // tries go on.
    Screen().m_PVPUI->m_FriendUI->m_Displayer->OnFrame();
    EXPECT_TRUE(Driver::IsShown("Friends/Spinner"));
    Play("wait 3\ngone Friends/Spinner 0");
}

TEST_F(FriendsTest, FriendsAreInvitedThroughTheServiceOfTheLanguage) {
    Play("tap Bar/Invite\nsettle");
    EXPECT_TRUE(PlatformServices::Current().Social.LastSent);
    EXPECT_FALSE(PlatformServices::Current().Link.LastSent);

    Managers::LanguageCode = "KR";
    // Enters the screen again, now with the new language set.
    Lobby().SwitchToPVPUI();
    Play("tap Bar/Invite");
    ASSERT_TRUE(PlatformServices::Current().Link.LastSent);
    EXPECT_THAT(PlatformServices::Current().Link.LastSent->text, testing::HasSubstr(Player().UserNickName));
}

TEST_F(FriendsTest, TheBackKeyOffersToQuitAndLeavesTheSearchToTheTab) {
    Play("tap ShowFriends");
    Search("mizz");
    Play("key back\nawait Row1/AddFriend");
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_EXIT);

    // The tab uses up the first press to leave the search. The second finds nothing to leave and
    // reports false, so that the caller can act on it.
    EXPECT_TRUE(Screen().m_PVPUI->OnEscapePress());
    EXPECT_FALSE(Part(kRow).IsActiveSelf());
    EXPECT_FALSE(Screen().m_PVPUI->OnEscapePress());
}

TEST_F(FriendsTest, ADragFromAButtonScrollsAndTheRowThenActsOnItsNewPlayer) {
    for (int index = 0; index < 200; ++index) Store().m_FriendInfoList.push_back(Stranger(index));
    // The drag starts on a fight button, and must scroll the list without counting as a press of
    // it.
    Play("tap ShowFriends\ndrag Row6/Fight 0 400");
    EXPECT_FALSE(Driver::IsShown("Detail"));
    EXPECT_FALSE(Driver::Shows("Stranger000"));

    // Enough swipes to reach the end of the 200 friends. Rows are reused while scrolling, so Row10
    // now stands for the last player, Stranger199, and its button has to act on him.
    for (int swipe = 0; swipe < 160; ++swipe) Play("drag Friends/List 0 250");
    Play("tap Row10/Fight");
    EXPECT_EQ(TextAt("Detail/Opponent/Nickname"), "Stranger199");
}

TEST_F(FriendsTest, AnotherPlayersTextsAndNumbersCanDoNoHarm) {
    UserInfoData odd = Stranger(1);
    odd.UserNickName = "[ff0000]A&enterB";
    odd.Country = "../../secret";
    odd.CharacterIndex(99);
    odd.ShipIndex(99);
    odd.TacticIndex(99);
    // Besides numbers out of range, the list holds six entries where a fleet has four slots.
    odd.SetSubShipIndexList({99, -1, 1, 1, 1, 1});
    Store().m_PVPRecommendInfoList = {odd};
    // A signed but empty object is enough for the friend to count as added.
    m_Network.Sign("AddFriends", "{}");

    // The driver fails on a missing sprite or text.
    Play("tap Bar/Opponents\ntap Opponent1/AddFriend\nexpect ff0000]A＆enterB is now your friend");
    // The card keeps the name exactly as it is, while the alert above shows its ampersand in the
    // full-width form.
    EXPECT_EQ(TextAt(kCard + "/Nickname"), odd.UserNickName);
    Dismiss(VX730_POPUP_PVP_FRIENDADD_SUCCESS);
    Play("tap Opponent1/Fight\nsettle");
    EXPECT_EQ(TextAt("Detail/Opponent/Nickname"), odd.UserNickName);
}

}  // namespace
}  // namespace corvallen
