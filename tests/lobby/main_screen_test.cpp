/*
 * Tests the lobby's main screen: back key, top bar, torpedoes, escort slots, formations, and the
 * doors to the store, free gold and invitations. Most tests set the player's data or the balance
 * values first, act through driver scripts, and then read the labels, the alert or the saved
 * document. Data that the lobby reads on entry, such as the country or the language, must be set
 * before EnterLobby is called again. Where time matters, the torpedo manager's routines are
 * stopped first.
 */
#include "engine/device/device.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "lobby/main_ui_ship_displayer.h"
#include "lobby/pop_up_manager.h"
#include "lobby/select/sub_ship_display_ui_object.h"
#include "online/player/torpedo_displayer.h"
#include "online/player/torpedo_manager.h"
#include "platform/platform_services.h"
#include "scenes/kit/kit.h"
#include "support/lobby_test.h"

namespace corvallen {
namespace {

using namespace Constant;

class MainScreenTest : public LobbyTest {
protected:
    // Slots count from 1 as on the screen while the array counts from 0, so the slot passed must
    // be at least 1.
    static SubShipDisplayUIObject& Slot(int slot) {
        return *MainScreen().m_MainUIShipDisplayer->m_SubShipUIDisplayObject[slot - 1];
    }
    static int Formation() { return Player().GetCurrentGameCharacter().SelectedTactic; }

    // The manager's routines are stopped first, or they could change the count or the time behind
    // the test. A negative secondsToNext puts the next recharge in the past.
    static void SetTorpedoes(int count, int secondsToNext) {
        Managers::Torpedo()->StopAllRoutines();
        Player().TorpedoCount = count;
        Player().TorpedoRechargeNextTime = Player().GetSyncServerTime() + secondsToNext;
    }

    void Accept() { Play("tap AlertBox/Frame/Ok"); }
};

TEST_F(MainScreenTest, TheBackKeyClosesWhatIsOpenThenAsksToQuit) {
    Play("tap Tabs/Escorts\nkey back");
    EXPECT_EQ(MainScreen().CurMode, MainUI::kCharacterPanel);
    // With a window open, back closes just that window and must not raise the quit question as
    // well.
    Play("tap Menu/Ready\nkey back\ngone ModeSelect 0");
    EXPECT_EQ(Alert(), kNoAlert);

    Play("key back");
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_EXIT);
    // Back toggles the question: the second press closes it, the third opens it again. No number
    // of back presses quits; that takes the Ok handler.
    Play("key back");
    EXPECT_EQ(Alert(), kNoAlert);
    Play("key back");
    EXPECT_FALSE(Device::IsQuitRequested());
    Lobby().m_UIRootAlertView->OnClickPaymentPopupAlertViewOkButton();
    EXPECT_TRUE(Device::IsQuitRequested());
}

TEST_F(MainScreenTest, TheTopBarGroupsAmountsAndCountsDownBelowFiveTorpedoes) {
    Player().SetGameCoin(1'234'567);
    Player().SetGameJewel(0);
    Lobby().LoadGameGoldAndGameJewelInfo();
    EXPECT_EQ(Lobby()._displayGameGoldLabel->PlainText(), "1,234,567");
    EXPECT_EQ(Lobby()._displayGameJewelLabel->PlainText(), "0");

    const Label& timer = *Lobby().m_TorpedoDisplayer->m_TimerLabel;
    // The cap is raised to 9, yet 5 torpedoes still read MAX, so this bar goes by a fixed five and
    // not by the balance.
    Balance().TorpedoMaxValue(9);
    // 754 seconds are 12 minutes and 34 seconds, shown as 12:34. A time already past, here -3, is
    // held at 0:00 instead of going negative.
    const struct {
        int count, seconds;
        const char* shown;
    } cases[] = {{5, 754, "MAX"}, {4, -3, "0:00"}, {4, 59, "0:59"}, {0, 754, "12:34"}};
    for (const auto& [count, seconds, shown] : cases) {
        SetTorpedoes(count, seconds);
        Lobby().UpdateTorpedoUI();
        EXPECT_EQ(timer.Text(), shown);
    }
    Play("wait 5");
    // Five seconds after 12:34 the timer should read 12:29; 12:30 is accepted because the wait may
    // end just short of a whole second.
    EXPECT_THAT(timer.Text(), testing::AnyOf("12:29", "12:30"));
}

TEST_F(MainScreenTest, TheStandAloneTopBarShowsRealBalancesAndTheBalancesCap) {
    auto& bar = kit::Screen(SceneRoot()).Add<PopUpManager>();
    // The loop runs over the addresses of the pointer members and gives each a label of its own.
    // The bar writes into them, so they must exist before its first load.
    for (Label** label : {&bar._displayGameGoldLabel, &bar._displayGameJewelLabel, &bar._displayTorpedoLabel,
                          &bar._displayTorpedoTimeLabel}) {
        *label = &kit::Text(bar, "Label", {0, 0}, kit::kOnWood);
    }
    bar._displayTorpedoMaxSprite = &kit::Picture(bar, "Max", {0, 0});
    // The shop's shown gold is set to 1 to prove that this bar reads the real balance of 1000.
    Player().ShopDisplayGameCoin = 1;
    bar.LoadGameGoldAndGameJewelInfo();
    EXPECT_EQ(bar._displayGameGoldLabel->Text(), "1,000");

    SetTorpedoes(5, 90);
    bar.InitializeGameTorpedoInfo();
    EXPECT_TRUE(bar._displayTorpedoMaxSprite->IsActiveSelf());
    // Five torpedoes were full until the cap rose to 6. The bar notices by itself on its next
    // refresh, hence the wait of just over a second.
    Balance().TorpedoMaxValue(6);
    Play("wait 1.1");
    EXPECT_FALSE(bar._displayTorpedoMaxSprite->IsActiveSelf());
    // About 89 of the 90 seconds are left, so matching the start "1:2" allows for a second either
    // way.
    EXPECT_TRUE(Driver::Shows("X 5") && Driver::Shows("1:2"));
}

TEST_F(MainScreenTest, TorpedoesAreRefilledOnlyWhenNoneIsLeft) {
    // With one torpedo left the tap must offer nothing, even though the bar is not full.
    SetTorpedoes(1, 100);
    Play("tap TopBar/Torpedoes");
    EXPECT_EQ(Alert(), kNoAlert);

    SetTorpedoes(0, 100);
    Play("tap TopBar/Torpedoes");
    Accept();
    EXPECT_EQ(Alert(), VX730_POPUP_PURCHASE_OK);
    Play("settle\nexpect X5\nsaved TorpedoCount 5");
    // Read from the saved document and not from memory, so the torpedoes and their price are both
    // known to have reached the save.
    EXPECT_EQ(m_Driver->SavedDocument()["GameJewel"].AsInt(), 30 - Balance().TorpedoRechargeCost());
}

// The save after a purchase is sent and forgotten: a failed one undoes nothing, and the next save carries the slot.
TEST_F(MainScreenTest, ASlotCostsCrystalsAndStandsThoughItsSaveFails) {
    const int price = Balance().SubShipUnlockCost2();
    // One crystal short: the purchase is refused and the slot count stays at 1. The exact price,
    // further down, must be enough.
    Player().SetGameJewel(price - 1);
    Play("tap Fleet/Slot2");
    Accept();
    EXPECT_EQ(Alert(), VX730_POPUP_RECHARGE_JEWEL);
    EXPECT_EQ(Player().SubShipEquipAvailableSlotCount, 1);

    Player().SetGameJewel(price);
    m_Network.Break(NETWORK_SENDMODE_SaveUserData);
    // Back clears the recharge alert first, since it lies over the fleet.
    Play("key back\ntap Fleet/Slot2");
    Accept();
    Play("settle\ngone Slot2/Lock 0");
    EXPECT_EQ(Alert(), VX730_POPUP_PURCHASE_OK);
    EXPECT_EQ(Player().GameJewel(), 0);
    EXPECT_EQ(Player().SubShipEquipAvailableSlotCount, 2);
}

TEST_F(MainScreenTest, TheFleetShowsTheCaptainsSlotsAndCyclesTheirFormations) {
    UserSubShipData escort = NewSubShip(7, true);
    // IsSelect holds the number of the slot the escort stands in.
    escort.IsSelect = 1;
    Player().SetUserSubShipData(escort);
    Player().SubShipEquipAvailableSlotCount = 2;
    Player().SetPurchaseGameCharacter(3);
    Player().SetSelectGameCharacter(3);
    EnterLobby();
    EXPECT_EQ(Slot(1).m_ShipSprite->SpriteName(), "PlayerSubShip_7");
    // Two slots are bought and this captain has three, so slot 2 is open and empty, slot 3 is
    // locked and slot 4 is not drawn at all.
    Play("await Slot2/Empty 0\ngone Slot2/Lock 0\nawait Slot3/Lock 0\ngone Slot4 0");

    // This captain has formations 1, 3 and 5; the last puts the first escort ahead on the left.
    Play("tap Formation/Previous");
    EXPECT_EQ(Formation(), 5);
    EXPECT_FALSE(Sounds(FX_SOUND::FX_Button_Common)) << "the formation arrows are silent";
    // Left is negative x and ahead is positive y.
    const Vec3 offset = Slot(1).GetNode().LocalPosition();
    EXPECT_TRUE(offset.x < -60 && offset.y > 40);
    // The cycle wraps both ways: Previous went from 1 to 5, and Next goes from 5 back to 1.
    Play("expect Square\ntap Formation/Next");
    EXPECT_EQ(Formation(), 1);

    // This is a copy, so the changed formation counts only once it is written back.
    GameCharacter captain = Player().GetCurrentGameCharacter();
    captain.SelectedTactic = 2;
    Player().SetGameCharacter(captain);
    Play("tap Formation/Next");
    EXPECT_EQ(Formation(), 3) << "a formation that is not theirs counts as their first";

    // The flagship works as a switch: the first tap opens the ship panel, the next returns to the
    // captains.
    Play("tap Fleet/Flagship\nawait ShipPanel 0");
    EXPECT_TRUE(Sounds(FX_SOUND::FX_Button_Common));
    Play("tap Fleet/Flagship\nawait CharacterPanel 0");
}

TEST_F(MainScreenTest, TheTitlesWishForTheStoreComesBeforeTheTutorialOnce) {
    Player().TutorialFlagV119 = false;
    // Entering the lobby uses the wish up. The first entry opens the store and holds the greeting
    // back; the second finds no wish and greets.
    Player().ToShopIndex = VX730_POPUP_RECHARGE_JEWEL;
    EnterLobby();
    Play("await Store 0\ngone Greeting 0");
    EnterLobby();
    Play("gone Store 0\nawait Greeting 0");
}

TEST_F(MainScreenTest, FreeGoldIsOfferedInKoreaUnderASignedName) {
    Play("gone FreeGold 0");
    Managers::SetiOSCountryCode("KR");
    EnterLobby();
    // The country changes after the lobby was entered, and the button is still there to be tapped.
    Managers::SetiOSCountryCode("us");

    Play("tap FreeGold\ntap FreeGoldWindow/Frame/Placement\nsettle");
    EXPECT_EQ(Alert(), VX730_POPUP_INSTALL_KAKAO) << "there are no offers";
    const std::string& user = Player().UserID;
    // The checksum is taken over the parts run together without separators, while the name itself
    // joins the same parts with bars and puts the checksum last.
    const std::string check = DataStreamManager::getParameterCheckSum(user + "2VX7302");
    EXPECT_EQ(PlatformServices::Current().Offerwall.UserName, user + "|2|VX730|2|" + check);
    EXPECT_EQ(PlatformServices::Current().Placements.UserId, PlatformServices::Current().Offerwall.UserName);
}

TEST_F(MainScreenTest, TheInvitationServiceFollowsTheLanguage) {
    Play("tap Menu/Invite\nsettle");
    // The main lobby invites through the shared link, which keeps its first texts.
    EXPECT_THAT(PlatformServices::Current().Social.LastSent, testing::Optional(testing::FieldsAre("hi", "me", "", 0)));

    Managers::LanguageCode = "KR";
    EnterLobby();
    Play("tap Menu/Invite");
    // An assertion and not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(PlatformServices::Current().Link.LastSent);
    EXPECT_THAT(PlatformServices::Current().Link.LastSent->text, testing::HasSubstr(Player().UserNickName));
}

}  // namespace
}  // namespace corvallen
