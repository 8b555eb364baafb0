/*
 * Drives the lobby's guided tour from its greeting to the choice between staying in the shop and
 * starting a battle. Tests begin either as a first run, with the tour's flag cleared before the
 * lobby is entered, or as a replay from the settings. Shared step scripts then carry them forward,
 * and checks read the tour's step objects, the player's gold and the alerts. The two beginnings
 * differ in when the shout is charged, which most of the later tests pin down.
 */
#include "engine/render/label.h"
#include "engine/text/numbers.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/game_audio_object.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/text/text_manager.h"
#include "lobby/select/stage_buttons.h"
#include "lobby/shop/game_shop_parts.h"
#include "lobby/tutorial/main_tutorial.h"
#include "lobby/tutorial/main_tutorial_steps.h"
#include "support/lobby_test.h"

namespace corvallen {
namespace {

using namespace Constant;

class FirstRunTourTest : public LobbyTest {
protected:
    // The flag has to be cleared before the lobby is entered, since entering is what brings up the
    // greeting.
    void FirstRun() {
        Player().TutorialFlagV119 = false;
        EnterLobby();
    }
    void Replay() { Play("tap Menu/Settings\ntap Settings/Frame/Tutorial"); }
    // Stops with the choice still open, so each test can take Stay or Start itself. The shout's
    // equip tap already lies behind it.
    void TourToTheChoice() { Play("include steps/tour_of_the_fleet.road\ninclude steps/tour_to_the_shop.road"); }
    static int Shouts() { return Player().GetGameItemCount(VX730_ITEM_SHOUT); }
    static int ShoutPrice() { return Balance().GetGameItemBalance(VX730_ITEM_SHOUT).ItemValue; }
    // Dereferences the tour and its item step unchecked, so call it while the tour exists.
    static const MainTutorial_ItemBuy& ItemStep() {
        return *Lobby().m_MainTutorial->m_ItemBuyGameObject->Get<MainTutorial_ItemBuy>();
    }
};

TEST_F(FirstRunTourTest, TheGreetingWaitsAndNothingBeneathTheTourCanBeReached) {
    FirstRun();
    // This tap comes at once and hits the middle of the screen, yet the greeting must still be
    // there afterwards.
    m_Driver->TapAt(kScreenSize / 2.0f);
    Play("await Greeting 0");
    EXPECT_THROW(Play("tap Menu/Ready"), DriveError);

    // Without the tour, back on the escort tab returns to the captains. Here the tab stays and the
    // quit question appears instead.
    Play("include steps/tour_of_the_fleet.road\nkey back");
    EXPECT_EQ(MainScreen().CurMode, MainUI::kSubShipPanel);
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_EXIT);
}

TEST_F(FirstRunTourTest, OnlyTheItemStepsPagesSound) {
    FirstRun();
    Play("await Welcome/Next 2.5");
    // Checked after each tap, so a sound is pinned to the step that made it.
    for (const char* next : {"Welcome", "CaptainCard", "Fleet", "ShipCard", "Upgrade", "EscortTab"}) {
        Play(std::string("tap ") + next + "/Next");
        EXPECT_FALSE(Sounds(FX_SOUND::FX_Button_Common)) << next;
    }
    Play("tap OpenBook/Next");
    EXPECT_TRUE(Sounds(FX_SOUND::FX_Button_GameReady));
    Play("tap CloseBook/Next\ninclude steps/tour_to_the_shop.road");
    EXPECT_TRUE(Sounds(FX_SOUND::FX_Button_Common)) << "the last page turn";
}

TEST_F(FirstRunTourTest, TheStepsWriteTheirWordsAndDrawTheirOwnStageAndShout) {
    FirstRun();
    TourToTheChoice();
    const MainTutorial& tour = *Lobby().m_MainTutorial;
    const auto& ship = *tour.m_ShipGameObject->Get<MainTutorial_Ship>();
    EXPECT_EQ(ship.m_ExplainLabel3->Text(), COLOR_WHITE + Text(194));
    const auto& formation = *tour.m_TacticGameObject->Get<MainTutorial_Tactic>();
    // Text() keeps colour tags, so this label must hold the bare words while its neighbours start
    // with white.
    EXPECT_EQ(formation.m_PressShipLabel->Text(), Text(195)) << "no colour tag";
    EXPECT_EQ(ItemStep().m_Explain3Label2->Text(), COLOR_WHITE + Text(213));

    const auto& map = *tour.m_SelectStageGameObject->Get<MainTutorial_StageSelect>();
    EXPECT_EQ(map.m_StageSelectUIObject->Stage().Index(), 1);
    EXPECT_TRUE(map.m_StageSelectUIObject->m_CurrentStageSprite->IsActiveSelf());
    EXPECT_TRUE(ItemStep().m_ShoutButton->m_ActiveSprite->IsActiveSelf()) << "drawn equipped by the tap";
}

TEST_F(FirstRunTourTest, TheCoinLabelFollowsTheShownGoldAndWritesZero) {
    // A first run reaches the choice with no gold at all, whereas a replay one coin short is
    // stopped at the equip tap.
    Player().SetGameCoin(0);
    FirstRun();
    TourToTheChoice();
    EXPECT_EQ(ItemStep().m_CoinLabel->Text(), "0");
    // Only the shown amount is changed, not the real balance, which proves which of the two the
    // label reads.
    Player().ShopDisplayGameCoin = 12345;
    Play("settle");
    EXPECT_EQ(ItemStep().m_CoinLabel->Text(), "12,345");
}

TEST_F(FirstRunTourTest, WithManyEscortsTheSwipeMustReachTheThird) {
    // The extra escorts lengthen the row: one swipe leaves the deploy step hidden and a second one
    // brings it up.
    for (const int escort : {5, 6, 7}) Player().SetUserSubShipData(NewSubShip(escort, true));
    FirstRun();
    Play("include steps/tour_of_the_fleet.road\ndrag Swipe/Drag -120 0\nsettle\ngone Deploy 0");
    Play("drag Swipe/Drag -120 0\nawait Deploy 0.1");
}

TEST_F(FirstRunTourTest, StayingInTheShopPutsTheShoutOnTheBill) {
    FirstRun();
    TourToTheChoice();
    // In a first run the equip tap leaves the shown gold whole; the price comes off once the
    // player stays.
    EXPECT_EQ(Player().ShopDisplayGameCoin, 1000);
    Play("tap Choice/Stay\ngone Choice 0\nawait ItemShop 0");
    EXPECT_TRUE(Player().TutorialFlagV119);
    EXPECT_EQ(Player().ShopDisplayGameCoin, 1000 - ShoutPrice());
}

TEST_F(FirstRunTourTest, AReplaysTapTakesAnEquippedShoutOffAndChargesNothing) {
    // The tour's tap toggles. Starting from an equipped shout it switches it off, so nothing is
    // bought and all 1000 coins remain.
    Player().ToggleGameItemEquip(VX730_ITEM_SHOUT);
    Replay();
    TourToTheChoice();
    Play("tap Choice/Start\nawait GameMainLoadingScene 1");
    EXPECT_FALSE(Player().GetGameItemEquip(VX730_ITEM_SHOUT));
    EXPECT_EQ(Shouts(), 0);
    EXPECT_EQ(Player().GameCoin(), 1000);
}

TEST_F(FirstRunTourTest, AReplaysTapEquipsTheShoutAtItsPrice) {
    Replay();
    TourToTheChoice();
    // A replay takes the price off the shown gold at the tap, before the choice is made.
    EXPECT_EQ(ItemStep().m_CoinLabel->Text(), Grouped(1000 - ShoutPrice()));
    Play("tap Choice/Start\nawait GameMainLoadingScene 1");
    EXPECT_EQ(Shouts(), 1);
    EXPECT_EQ(Player().GameCoin(), 1000 - ShoutPrice());
}

TEST_F(FirstRunTourTest, AReplayWithoutTheGoldSailsWithoutAShout) {
    // One coin below the price is the largest balance that must still be refused.
    Player().SetGameCoin(ShoutPrice() - 1);
    Replay();
    Play("include steps/tour_of_the_fleet.road\ndrag Swipe/Drag -150 0");
    // The steps are spelled out because the alert cuts in after the equip tap, and the store it
    // leads to must be closed before the tour goes on.
    Play("tap Deploy/Next\ntap Sortie/Next\ntap Mode/Next\ntap FirstStage/Next\ntap Equip/Next");
    EXPECT_EQ(Alert(), VX730_POPUP_RECHARGE_COIN);

    Play("tap AlertBox/Frame/Ok\ntap Store/Frame/Close");
    Play("tap Equipped/Next\ntap Choice/Start\nawait GameMainLoadingScene 1");
    EXPECT_EQ(Shouts(), 0);
    EXPECT_EQ(Player().GameCoin(), ShoutPrice() - 1);
}

TEST_F(FirstRunTourTest, TheStartBlocksTheShopAndAFailureGivesTheTorpedoBack) {
    FirstRun();
    TourToTheChoice();
    // Broken only now, so that the failing save is the one sent by the start.
    m_Network.Break(NETWORK_SENDMODE_SaveUserData);
    // The handler is called directly, so the shop's own start button is tried while this start is
    // still under way.
    Lobby().m_MainTutorial->m_ItemBuyGameObject->Get<MainTutorial_ItemBuy>()->OnClickGameStartButton();
    EXPECT_THROW(Play("tap ItemShop/Bar/Start"), DriveError);
    Play("await ItemShop");
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
    EXPECT_EQ(Player().TorpedoCount, 5);
    EXPECT_FALSE(Lobby().m_MainTutorial->IsRunning());
}

TEST_F(FirstRunTourTest, WithoutATorpedoTheTourEndsInTheShop) {
    FirstRun();
    TourToTheChoice();
    // Emptied after the tour, so the start itself is what finds no torpedo. The tour still counts
    // as finished, and no shout is kept.
    Player().TorpedoCount = 0;
    Play("tap Choice/Start\nawait ItemShop 0");
    EXPECT_EQ(Alert(), VX730_POPUP_RECHARGE_HEART);
    EXPECT_TRUE(Player().TutorialFlagV119);
    EXPECT_EQ(Shouts(), 0);
}

}  // namespace
}  // namespace corvallen
