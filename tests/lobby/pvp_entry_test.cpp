/*
 * Follows the ways from the main screen to the PVP screen: the mode choice, the return from a PVP
 * battle, the attack report and the friend suggestions. The test network stands in for the server,
 * and each test signs, breaks, holds or empties its answers before the step that sends the
 * request. Counting the requests shows when lists are fetched, retried or reused. Several tests
 * fix what happens when the player moves on while an answer is still on its way.
 */
#include "engine/device/device.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "social/pvp/history_tab.h"
#include "support/lobby_test.h"
#include "support/test_network.h"

namespace corvallen {
namespace {

using namespace Constant;

// Builds one player's JSON. Doubled braces are fmt's escape for single ones. The nickname goes in
// unescaped, so it must hold no quotes or backslashes, and the age is placed before the ship
// although the parameters come the other way round.
std::string Rival(std::string_view nickname, int ship = 3, int secondsAgo = 0) {
    return fmt::format(R"({{"pvp_user_index": 1, "nickname": "{}", "psec": {},
                            "armed_data": {{"CharacterIndex": 2, "ShipIndex": {}, "ShipLevel": 7}}}})",
                       nickname, secondsAgo, ship);
}

/// The ways from the main screen to the PVP screen.
class PvpEntryTest : public LobbyTest {
protected:
    // The answer must be signed before the lobby is entered, as entering sends the request. An
    // empty vector would give an empty list.
    void ArriveTo(FixedText mode, std::string_view list, const std::vector<std::string>& players) {
        m_Network.Sign(mode, fmt::format(R"({{"{}": [{}]}})", list, fmt::join(players, ",")));
        EnterLobby();
    }
};

TEST_F(PvpEntryTest, TheListsAreTriedThreeTimesAndFetchedOncePerVisit) {
    m_Network.Break(NETWORK_SENDMODE_PVPFriendList);
    // The ten seconds leave room for all three tries before the alert is read.
    Play("tap Menu/Ready\ntap ModeSelect/Frame/Pvp\nwait 10");
    EXPECT_EQ(m_Network.TimesSent(NETWORK_SENDMODE_PVPFriendList), 3);
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);

    m_Network.Mend();
    Play("tap AlertBox/Frame/Ok\ntap ModeSelect/Frame/Pvp\nawait PvpScreen 1");
    Lobby().SwitchToGameMainUI();
    Play("tap Menu/Ready\ntap ModeSelect/Frame/Pvp\nawait PvpScreen 0");
    // The screen was asked for three times, yet this list was requested only twice, so at least
    // one press made do with what had already come.
    EXPECT_EQ(m_Network.TimesSent(NETWORK_SENDMODE_PVPRecommendList), 2);
}

TEST_F(PvpEntryTest, ASecondPressWhileTheListsAreOnTheirWayOpensTheScreenAtOnce) {
    // The empty answer keeps this list pending, so it is the second press and no arriving list
    // that opens the screen.
    m_Network.answers[NETWORK_SENDMODE_PVPRecommendList] = {};
    Play("tap Menu/Ready\ntap ModeSelect/Frame/Pvp\ntap ModeSelect/Frame/Pvp\nawait PvpScreen 0");
    EXPECT_EQ(m_Network.TimesSent(NETWORK_SENDMODE_PVPRecommendList), 1);
}

TEST_F(PvpEntryTest, ListsThatComeAfterTheChoiceWasClosedStillOpenTheScreen) {
    // Answers are held back until the window is gone; releasing them then opens the screen
    // although the choice was closed.
    m_Network.held = true;
    Play("tap Menu/Ready\ntap ModeSelect/Frame/Pvp\ntap ModeSelect/Frame/Close\ngone ModeSelect 0");
    m_Network.held = false;
    Play("await PvpScreen 1");
}

TEST_F(PvpEntryTest, AfterAPvpBattleTheScreenOpensAtOnceEvenWithoutANetwork) {
    // The game type of the last battle is what sends the lobby straight to the screen. The failed
    // tries are reported there later instead of barring the way.
    Player().SelectedGameType = VX730_GAMEMODE_PVP;
    m_Network.Break(NETWORK_SENDMODE_PVPRecommendList);
    EnterLobby();
    Play("await PvpScreen 0\nwait 10");
    EXPECT_EQ(m_Network.TimesSent(NETWORK_SENDMODE_PVPRecommendList), 3);
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
}

TEST_F(PvpEntryTest, TheLastAttackIsReportedAndLeadsToTheHistoryAtEachShowing) {
    // 86,400 + 7,200 + 180 + 4 seconds. The 4 left over are dropped, giving 01d 02h 03m.
    constexpr int kOneDayTwoHoursThreeMinutes = 93'784;
    ArriveTo(NETWORK_SENDMODE_PVPPopup, "BattleLast",
             {Rival("Earlier"), Rival("Raider", 3, kOneDayTwoHoursThreeMinutes)});
    Play("expect Raider\nexpect 01d 02h 03m ago\nexpect Turtle Ship");

    // Returning to the main screen brings the same report up again, so the second round must work
    // like the first.
    for (int showing = 0; showing < 2; ++showing) {
        Play("tap AttackReport/Frame/Ok\nawait PvpScreen 1");
        EXPECT_TRUE(Scenes::Find<PVPUI_History>());
        Lobby().SwitchToGameMainUI();
    }
}

TEST_F(PvpEntryTest, AnAttackersNameAndFleetAreNotTrusted) {
    // The name carries a colour tag and the ship number is far beyond the eight known ones. The
    // tag has to appear as plain letters, and the report must still open.
    ArriveTo(NETWORK_SENDMODE_PVPPopup, "BattleLast", {Rival("[ff0000]Red", 99)});
    Play("expect [ff0000]Red");

    // Signed before the report is closed, because closing it is what lets the suggestion come up.
    m_Network.Sign(NETWORK_SENDMODE_PVPFriendAddPopup, R"({"PopUpList": [)" + Rival("Admirer") + "]}");
    Play("key back\nawait FriendSuggestion 1\nkey back\ngone FriendSuggestion 1\nawait MainScreen 0");
}

TEST_F(PvpEntryTest, SuggestionsComeInTurnAndAFriendIsAnnouncedOnlyOnceAdded) {
    ArriveTo(NETWORK_SENDMODE_PVPFriendAddPopup, "PopUpList", {Rival("First"), Rival("Second"), Rival("Third")});
    const std::string add = "tap FriendSuggestion/Frame/Ok\nsettle\n";

    m_Network.Break(NETWORK_SENDMODE_PVPFriendAdd);
    // A failed request announces no friend and leaves First on show, so the same button can be
    // pressed again below.
    Play(add + "await AlertBox 5\nsettle");
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
    m_Network.Mend();

    Play("tap AlertBox/Frame/Ok\n" + add + "expect First is now your friend\ntap AlertBox/Frame/Ok");
    // Closing a suggestion skips just that one. After the last is added, the way leads on to the
    // friends page.
    Play("expect Second\ntap FriendSuggestion/Frame/Close\nexpect Third\nawait MainScreen 0");
    m_Network.Sign(NETWORK_SENDMODE_PVPFriendAdd, "{}");
    Play(add + "expect Third is now your friend\nawait Friends/Search 1");
}

TEST_F(PvpEntryTest, ClosingTheLastSuggestionWhileItsListsAreOnTheirWayStaysOnTheMainScreen) {
    ArriveTo(NETWORK_SENDMODE_PVPFriendAddPopup, "PopUpList", {Rival("Only")});
    m_Network.Sign(NETWORK_SENDMODE_PVPFriendAdd, "{}");
    m_Network.answers[NETWORK_SENDMODE_PVPFriendList] = {};
    bool listsCome = false;
    // Answers the friend list once listsCome is set and leaves other requests alone. The flag is
    // captured by reference, so flipping it below takes effect on the waiting request.
    m_Network.tamper = [&](const HttpRequest& request, HttpProgress& answer) {
        if (!listsCome || FieldOf(request, "mode") != NETWORK_SENDMODE_PVPFriendList) return;
        answer = {
            .done = true,
            .body = Envelope(R"({"FriendsList": []})", fmt::format(R"({{"ServerTime":{}}})", Device::UnixTime()))};
    };
    Play("tap FriendSuggestion/Frame/Ok\nexpect Only is now your friend\ntap AlertBox/Frame/Ok\nwait 1");
    // Makes sure that the request is really under way; otherwise the closing below would prove
    // nothing.
    ASSERT_EQ(m_Network.TimesSent(NETWORK_SENDMODE_PVPFriendList), 1);

    Play("tap FriendSuggestion/Frame/Close\ngone FriendSuggestion 1");
    listsCome = true;
    // Unlike lists that arrive after the mode choice was closed, these must not open the screen,
    // nor be asked for again.
    Play("wait 2\nawait MainScreen 0\ngone PvpScreen 0");
    EXPECT_EQ(m_Network.TimesSent(NETWORK_SENDMODE_PVPFriendList), 1);
}

}  // namespace
}  // namespace corvallen
