/*
 * Drives the PVP ranking and history tabs and the lobby's world ranking popup against a test
 * network that can fail, hold back or replace an answer. The PVP tests start on the open PVP
 * screen, choose tabs by script, and compare the rows with the signed answers and the store. The
 * world ranking tests also write rows straight into the ranking service and raise its event, which
 * gives exact page lengths without a server. Network settings have to be made before the tap that
 * sends the request.
 */
#include "engine/ui/scroll_view.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "foundation/text/text_manager.h"
#include "online/ranking/world_rank_manager.h"
#include "social/pvp/history_tab.h"
#include "social/pvp/pvp_screen_test.h"
#include "social/pvp/ranking_tab.h"
#include "social/ranking/world_ranking_ui.h"

namespace corvallen {
namespace {

using StandingsTest = PvpScreenTest;

// Both requests fail first and would succeed after the mend, so the counts at the end tell whether
// a tab asked again. The ranking stays at one request, and the history at two, one for each of its
// lists.
TEST_F(StandingsTest, AFailedRankingOrHistoryIsNotAskedForAgainInThisLobbyVisit) {
    m_Network.Break("RankListAll");
    m_Network.Break("BattleHistory");
    Screen().ShowRankingUI();
    // The frame step is called by hand, so that the spinner is seen before the failed answer has
    // been worked off.
    Screen().m_PVPRankingUI->m_RankDisplayer->OnFrame();
    EXPECT_TRUE(Driver::IsShown("Places/Spinner"));
    Play("settle");
    EXPECT_TRUE(Driver::IsShown("Places/Spinner")) << "the empty ranking goes on waiting, and nothing is told";
    EXPECT_FALSE(Driver::IsShown("AlertBox"));
    Play("tap Bar/History\nsettle");

    m_Network.Mend();
    Play("tap ShowDefences\nsettle\ntap ShowAttacks\ntap Bar/Ranking\ntap ShowFriends\ntap ShowWorld\nsettle");
    EXPECT_FALSE(Driver::IsShown("Places/List/Row1"));
    EXPECT_EQ(m_Network.TimesSent("RankListAll"), 1);
    EXPECT_EQ(m_Network.TimesSent("BattleHistory"), 2) << "the attacks once, and the defences";
}

// Six frames hold two turns, and the angle falls by 48 in all, which makes 24 degrees a turn.
TEST_F(StandingsTest, AnEmptyRankingTurnsItsSpinnerEveryThirdFrameUntilItsRowsCome) {
    // Answers are held back until the flag is cleared, so the list stays empty while the frames
    // are counted.
    m_Network.held = true;
    Screen().ShowRankingUI();
    PVPUI_RankingDisplay& list = *Screen().m_PVPRankingUI->m_RankDisplayer;
    Node& spinner = *list.m_LoadingSprite;
    const float before = spinner.LocalAngle();
    for (int frame = 0; frame < 6; ++frame) list.OnFrame();
    EXPECT_TRUE(spinner.IsActiveSelf());
    EXPECT_FLOAT_EQ(spinner.LocalAngle(), before - 48);

    m_Network.held = false;
    Play("settle");
    ASSERT_FALSE(Store().m_WorldRankList.empty());
    EXPECT_FALSE(spinner.IsActiveSelf());
}

TEST_F(StandingsTest, AnAnswerForAListThatWasLeftDoesNotReplaceTheOneShown) {
    Play("tap Bar/Ranking\nsettle");
    // The buttons are clicked directly, with no frame between them, so the friends' answer comes
    // in when the world list is already chosen. Two scripted taps could let the first answer
    // arrive in between.
    Part("RankingTab/Places/ShowFriends").Get<Button>()->Clicked();
    Part("RankingTab/Places/ShowWorld").Get<Button>()->Clicked();
    Play("settle");
    ASSERT_EQ(Store().m_FriendRankList.size(), 2u);
    // Row7 lies beyond a friend list of two, so it can only come from the world list.
    EXPECT_TRUE(Driver::IsShown("Places/List/Row7"));

    // There is no settle here: the friends' answer was stored although it was not shown, and the
    // tap shows it from the store.
    Play("tap Places/ShowFriends");
    EXPECT_FALSE(Driver::IsShown("Places/List/Row3"));

    PVPUI_History& history = *Screen().m_HistoryUI;
    Screen().ShowHistoryUI(false);
    Play("settle");
    // The same race in the history: the attacks are asked for and left at once, and their answer
    // must not take the place of the defences.
    history.ShowAttackHistory();
    history.ShowDefendHistory();
    Play("settle");
    EXPECT_TRUE(history.m_Displayer->Shows(Store().m_HistoryDefendList));
}

TEST_F(StandingsTest, ThePlayerFliesTheSameFlagInBothRankings) {
    for (const std::string ranking : {"ShowWorld", "ShowFriends"}) {
        Play("tap Bar/Ranking\ntap Places/" + ranking + "\nsettle");
        EXPECT_EQ(SpriteAt("RankingTab/Places/List/Row1/Flag"), "flag_us") << ranking;
    }
}

TEST_F(StandingsTest, RankRowsShowMedalsNumbersAndRecords) {
    // Row1 shows MyRank, and TopRank follows from Row2 on. Rank 1000 becomes "999+" while 999 is
    // still written out, rank 3 becomes a medal in place of the number, and rank 0 stays a plain
    // "0" without a medal.
    m_Network.Sign("RankListAll", R"({
        "MyRank": {"rank": 1000, "win_count": 0, "loss_count": 1234, "armed_data": {"ShipIndex": 1, "ShipLevel": 4}},
        "TopRank": [{"rank": 3}, {"rank": 999}, {"rank": 0}],
        "RewardNotice": [{"win_count": 10, "color_code": "ff0000", "image_index": 2, "reward_string": "A parrot"}]})");
    const std::string row = "RankingTab/Places/List/Row";
    Sprite& medal = *Part(row + "2/Medal").Get<Sprite>();
    // A wrong size is set beforehand, so the check below passes only if filling the row gives the
    // medal its natural size.
    medal.SetSize({5, 5});
    Play("tap Bar/Ranking\nsettle");
    EXPECT_EQ(medal.Size(), medal.NaturalSize());
    EXPECT_EQ(SpriteAt(row + "1"), "pvp_rank_myranking_list_bg");
    EXPECT_EQ(SpriteAt(row + "2"), "pvp_list_bg");
    EXPECT_EQ(TextAt(row + "1/Record"), "0W1,234L");
    // Text() keeps the colour tag that PlainText() leaves out, so the colour is checked as well.
    EXPECT_EQ(Part(row + "1/Ship/Label").Get<Label>()->Text(), "[f8c751]" + Text(3010) + " LV. 4");
    // This entry came without armed_data, which leaves the ship's name empty and its level at 0.
    EXPECT_EQ(Part(row + "2/Ship/Label").Get<Label>()->Text(), "[f8c751] LV. 0") << "a ship this game does not know";
    EXPECT_EQ(SpriteAt(row + "2/Medal"), "pvp_rank_medal_3");
    EXPECT_FALSE(Driver::IsShown(row + "2/Rank"));
    for (const auto& [number, text] : {std::pair{"1", "999+"}, {"3", "999"}, {"4", "0"}}) {
        EXPECT_EQ(TextAt(row + number + "/Rank"), text);
        EXPECT_FALSE(Driver::IsShown(row + number + "/Medal"));
    }

    // The rewards are opened, left for the history and must be there again on the way back.
    Play("tap ShowRewards\ntap Bar/History\ntap Bar/Ranking\nexpect A parrot");
    EXPECT_EQ(Part("RankingTab/Rewards/List/Row1/Wins").Get<Label>()->Text(), "[ff0000]10W");
}

TEST_F(StandingsTest, TheLogTellsOfEachBattleAndLeadsToRevenge) {
    m_Network.Sign("AddFriends", "{}");
    // 90061 seconds are 86400 + 3600 + 60 + 1, so the row reads one day, one hour and one minute,
    // and the last second is dropped. Player 7 stands in two battles on purpose, for the friend
    // check further down.
    m_Network.Sign("BattleHistory", R"({"BattleList": [
        {"pvp_user_index": 7, "nickname": "Seven", "Win": false, "psec": 90061},
        {"pvp_user_index": 8, "nickname": "Eight", "Win": true, "sec_under_repair": 7200},
        {"pvp_user_index": 7, "nickname": "Seven", "Win": true}]})");
    Play("tap Bar/History\ntap ShowDefences\ntap ShowAttacks\nexpect 02:01");
    // Going back to the attacks sends nothing new: one request went out for the attacks and one
    // for the defences.
    EXPECT_EQ(m_Network.TimesSent("BattleHistory"), 2);
    const std::string row = "HistoryTab/List/Row";
    EXPECT_EQ(TextAt(row + "1/When"), "01d 01h 01m ago");
    EXPECT_EQ(TextAt(row + "1/Result"), "Lost");
    EXPECT_EQ(TextAt(row + "2/Result"), "Won");
    EXPECT_FALSE(Driver::IsShown("Row2/Fight"));
    const auto& battle = Part(row + "2").Get<PVPUI_History_UserInfoObject>()->m_UserInfoData;
    EXPECT_TRUE(battle.Win()) << "the row keeps the battle, not only the other player";
    EXPECT_EQ(battle.m_UserInfoData.UserNickName, "Eight");
    EXPECT_EQ(Part(row + "1/Repair/Time").Get<Label>()->Text(), "[000000]TIMER") << "hidden, with nothing to show";

    Play("tap Row1/AddFriend\nsettle");
    Dismiss(Constant::VX730_POPUP_PVP_FRIENDADD_SUCCESS);
    // The tap was on Row1, but Row3 is a battle with the same player 7, so its button has to
    // change too.
    EXPECT_EQ(SpriteAt(row + "3/AddFriend"), "pvp_list_add_2");

    Play("tap Row1/Fight");
    EXPECT_EQ(TextAt("Detail/Opponent/Nickname"), "Seven");
    // Closing the opponent's details leads to the recommended opponents and not back to the log.
    Play("tap Detail/Close\nawait Recommended 0.1");
}

class WorldRankingTest : public LobbyTest {
protected:
    // The content node also holds the next page's button, which has no row component, and rows
    // that are switched off on a short page. Both are left out, so the size of the result is the
    // number of rows the player sees.
    static std::vector<const WorldRankUIObject*> ShownRows() {
        std::vector<const WorldRankUIObject*> rows;
        for (const auto& node : MainScreen().m_WorldRankingUI->GetNode().Find("Frame/List/Content")->Children()) {
            const auto* row = node->Get<WorldRankUIObject>();
            if (row && node->IsActiveSelf()) rows.push_back(row);
        }
        return rows;
    }

    /// As if the service had answered with that many rows, ranked from -1.
    void Receive(int length) {
        // The rows are replaced and the service's own event is raised, so the popup takes the path
        // of a real answer. Row n of the whole list has rank n - 1, which lets a test tell the
        // page from its first rank: 49 on the second and 99 on the third.
        WorldRankManager& service = *WorldRankManager::Instance();
        service.m_WorldRankingData.clear();
        for (int index = 0; index < length; ++index) service.m_WorldRankingData.push_back({.UserRank = index - 1});
        service.GetWorldRankingEvent(Constant::NETWORK_RESULTCODE_OK);
        Settle();
    }
    /// The next page's button closes the list, so the player scrolls down to it.
    void TapNext() {
        const WorldRankingUI& popup = *MainScreen().m_WorldRankingUI;
        popup.m_ScrollView->Reveal(*popup.m_NextButton);
        Play("tap Content/Next");
    }
    /// A page is filled a frame after it was asked for.
    void Settle() { m_Driver->Wait(0.05f); }
};

// The second opening shows the raised score, which it can only have by sending it first. The third
// one fails, and must still show that score and put its spinner away.
TEST_F(WorldRankingTest, EachOpeningUploadsTheScoreAndAFailedOneKeepsThePage) {
    Play("tap Menu/WorldRanking\nsettle\nkey back");
    Player().m_UserStageDataList.front().MaxScore = 9'000'000;
    Play("tap Menu/WorldRanking\nsettle");
    EXPECT_EQ(ShownRows().at(0)->m_ScoreLabel->PlainText(), "9,000,000");
    EXPECT_EQ(ShownRows().at(0)->m_RankSprite->SpriteName(), "rank_medal_1");

    m_Network.Break("get_ranking.php");
    Play("tap WorldRankingPopup/Frame/Close\ntap Menu/WorldRanking\nexpect 9,000,000");
    EXPECT_FALSE(Driver::IsShown("WorldRankingPopup/Frame/Spinner"));
}

TEST_F(WorldRankingTest, PagesHoldFiftyRowsAndOnlyTheFirstOfAllIsThePlayers) {
    Play("tap Menu/WorldRanking\nsettle");
    // Exactly fifty rows fill one page, so no next button may appear. The ranks start at -1, which
    // is shown as "999+", rank 0 still gets a medal sprite, and the sixth row has rank 4.
    Receive(50);
    EXPECT_FALSE(Driver::IsShown("Content/Next"));
    EXPECT_EQ(ShownRows().at(0)->m_RankLabel->PlainText(), "999+");
    EXPECT_EQ(ShownRows().at(1)->m_RankSprite->SpriteName(), "rank_medal_0");
    EXPECT_EQ(ShownRows().at(5)->m_RankLabel->PlainText(), "4");

    // 120 rows make pages of 50, 50 and 20. The player's frame belongs to the first row of the
    // whole list, so the first rows of later pages must not have it.
    Receive(120);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        if (page > 0) TapNext();
        EXPECT_EQ(ShownRows().size(), page < 2 ? 50u : 20u);
        EXPECT_EQ(ShownRows().at(0)->m_MyFrameSprite->IsActiveSelf(), page == 0);
        EXPECT_EQ(Driver::IsShown("Frame/Previous"), page > 0);
        EXPECT_EQ(Driver::IsShown("Content/Next"), page < 2);
    }
    // From the third page back to the second, whose first row is entry 50 with rank 49.
    Play("tap Frame/Previous");
    EXPECT_EQ(ShownRows().at(0)->m_RankLabel->PlainText(), "49");
    const Node& next = *MainScreen().m_WorldRankingUI->m_NextButton;
    const Node& last = ShownRows().back()->GetNode();
    EXPECT_EQ(next.Parent(), last.Parent()) << "the list ends in the next button";
    // Y grows upwards, so the smaller value puts the button below the last row.
    EXPECT_LT(next.LocalPosition().y, last.LocalPosition().y);
    EXPECT_GT(next.LocalPosition().y, -9999);
}

// The rows on screen and the page number part ways here: the failed opening leaves the second page
// in view but counts from the first again. The next tap therefore shows rank 49 once more, where a
// kept page number would have gone on to 99.
TEST_F(WorldRankingTest, AnOpeningWhoseReadFailsKeepsThePageButPagesFromTheFirst) {
    Play("tap Menu/WorldRanking\nsettle");
    Receive(120);
    TapNext();
    Settle();
    EXPECT_EQ(ShownRows().at(0)->m_RankLabel->PlainText(), "49");

    m_Network.Break("get_ranking.php");
    Play("tap WorldRankingPopup/Frame/Close\ntap Menu/WorldRanking\nsettle");
    EXPECT_EQ(ShownRows().at(0)->m_RankLabel->PlainText(), "49") << "a failed read leaves the page";
    TapNext();
    Settle();
    EXPECT_EQ(ShownRows().at(0)->m_RankLabel->PlainText(), "49") << "the opening went back to the first page";
    TapNext();
    Settle();
    EXPECT_EQ(ShownRows().at(0)->m_RankLabel->PlainText(), "99") << "the rows of the last good read are still there";
}

}  // namespace
}  // namespace corvallen
