/*
 * Follows a battle's end through the result screens and the saves that go with them, above all
 * when the network fails. A test cuts the line, lets requests hang, then restores it and watches
 * what the player sees. `UpdateSequence` is read before and after the taps to count the saves they
 * set off.
 */
#include "battle/hud/result_screens.h"
#include "engine/anim/tween.h"
#include "engine/storage/prefs.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "hud_fixture.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

class ResultsTest : public HudTest {
protected:
    /// Requests hang from now on, and fail when `PlayOffline` ends.
    void CutLine() {
        m_Network.Break();
        m_Network.held = true;
    }

    /// The requests that the lines of the script send fail.
    void PlayOffline(const std::string& script) {
        CutLine();
        // The extra wait lets the script's requests go out while the line is still cut. Resetting
        // the network then releases them, and the second wait gives their failure time to arrive.
        Play(script + "\nwait 0.2");
        m_Network = {};
        m_Driver->Wait(0.2f);
    }
};

TEST_F(ResultsTest, ScoreCountsUpBeforeTheNewBestIsMarked) {
    SetFleet({.character = 4});
    EnterStage(kPlainStage);
    const ResultUI& result = *Hud().m_ResultUI;
    Player().SetGameCoin(4321);
    Hud().LoadResultGameUI(7, 1500, 0, 1234, true);
    Play("await Result\nsaved GameCoin 4321\nexpect x7\nexpect x1,500\nexpect x0\nawait Doubled 0\nwait 0.75");
    // Halfway through the count 1,234 stands at about 617. The leeway of 100 keeps the text below
    // 1,000, where a comma would cut `stoi` short.
    EXPECT_NEAR(std::stoi(result.m_ScoreAmountLabel->Text()), 617, 100);
    EXPECT_FALSE(result.m_NewScoreAnimation->IsShown());
    Play("await NewBest 0.8\nexpect 1,234");
}

TEST_F(ResultsTest, AFailedSaveStillShowsTheResult) {
    EnterStage(kPlainStage);
    // The line must be cut before the result is loaded, because loading starts the save.
    CutLine();
    Hud().LoadResultGameUI(0, 10, 0, 0, false);
    // The save's answer comes through the save event, which is left empty once the screen is up.
    const Slot<int, const std::string&>& saveEvent =
        Managers::DataStream()->Event_Delegate_DataStreamManager_SaveUserData;
    EXPECT_TRUE(saveEvent);
    // While the save hangs, neither the result nor an indicator is on screen. The failure then
    // brings the result without an alert.
    PlayOffline("wait 0.2\ngone Result 0\ngone Indicator 0");
    Play("await Result 0\nwait 1.6\ngone AlertBox 0\ngone NewBest 0\ngone Doubled 0");
    EXPECT_FALSE(saveEvent);
    EXPECT_EQ(Hud().m_ResultUI->m_ScoreAmountLabel->Text(), "0");
}

TEST_F(ResultsTest, EachOkSavesAndTellsOfAFailure) {
    EnterPvp(OpponentWith({}));
    Hud().LoadPVPResultUI(false, 0, 3, 5);
    m_Driver->Await("PvpResult");
    EXPECT_TRUE(Driver::Shows("3" + Text(248) + " 5" + Text(249)));
    EXPECT_EQ(Hud().m_PVPResultUI->m_BG->SpriteName(), "pvp_lose_bg");

    const int sequence = Player().UpdateSequence.Get();
    PlayOffline("tap PvpResult/Frame/Ok");
    EXPECT_EQ(Player().UpdateSequence.Get(), sequence + 1);
    EXPECT_EQ(Hud()._uiRootAlertView->AlertType(), Constant::VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);

    // A tap while the try before it still waits saves once more, and that save takes the player to the lobby.
    CutLine();
    Play("tap AlertBox/Frame/Ok\ntap PvpResult/Frame/Ok\ntap PvpResult/Frame/Ok");
    // One save came from the failed try and two from the taps on Ok, which makes three.
    EXPECT_EQ(Player().UpdateSequence.Get(), sequence + 3);
    m_Network = {};
    Play("await Ranking 1");
}

TEST_F(ResultsTest, TheBackKeyIsOkAgainWhileTheSaveOfOkWaits) {
    StageData empty = Balance().GetStageData(kPlainStage);
    // A stage without waves is won with no fight, which leads straight to the result screen.
    empty.WaveIndexList.clear();
    Balance().SetStageData(empty);
    EnterStage(kPlainStage);
    Play("await Result 8");

    // No indicator covers the result screen, so nothing holds the key back.
    const int sequence = Player().UpdateSequence.Get();
    CutLine();
    Play("tap Result/Frame/Ok\nkey back");
    // The tap saves once and the back key once more, though the first save still waits.
    EXPECT_EQ(Player().UpdateSequence.Get(), sequence + 2);
    m_Network = {};
    Play("await Ranking 1");
}

TEST_F(ResultsTest, RetreatStaysPausedUntilItsSaveSucceeds) {
    PlayStage();
    Player().SetGameCoin(77);
    // The back key comes while the retreat's save hangs and must not set the battle going again.
    PlayOffline("tap Hud/Pause\ntap PausePanel/Frame/Quit\nkey back");
    EXPECT_EQ(Time::Scale(), 0);
    Play("gone Indicator 0\ntap AlertBox/Frame/Ok\ntap PausePanel/Frame/Quit\nawait Ranking 1\nsaved GameCoin 77");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ResultsTest, ATrialDataSetIsNeverSavedOnTheWayToTheShop) {
    EnterStage(kPlainStage);
    // Stores the player's own data first, so that there is something to return to when the trial
    // ends.
    Managers::DataStream()->SaveQuietly();
    m_Driver->Wait(0.2f);
    const int ownGold = Player().GameCoin();
    Prefs::SetInt(Constant::PREFKEY_ExperiencePopup_Mode_INT, Constant::INT_True);
    Player().SetGameCoin(999'999);

    CutLine();
    const int sequence = Player().UpdateSequence.Get();
    Hud().OnClickGoShopButton();
    EXPECT_EQ(Player().UpdateSequence.Get(), sequence + 1);
    // The empty script sends nothing new; it only lets the hanging request fail, so that the shop
    // can be tried again.
    PlayOffline("");
    Hud().OnClickGoShopButton();
    m_Driver->Await("Ranking");
    // The player's own gold is back in place of the trial's 999,999, and the trial mode is off.
    EXPECT_EQ(Player().GameCoin(), ownGold);
    EXPECT_EQ(Prefs::GetInt(Constant::PREFKEY_ExperiencePopup_Mode_INT), Constant::INT_False);
}

}  // namespace
}  // namespace corvallen
