/*
 * Tests the three selection tabs of the lobby, for captains, ships and escorts, along with the
 * escort draw. The fixture makes the player rich, so a refusal comes from a rule and not from want
 * of money. Tests write player records or balance rows, then act through driver scripts or call
 * button handlers directly, and read cards, alerts and balances. Handlers are called directly
 * where a button is out of reach or where script time would disturb the result. Three tests build
 * a view by hand and wire its members themselves.
 */
#include <algorithm>
#include <limits>
#include <map>

#include "engine/render/label.h"
#include "engine/text/numbers.h"
#include "foundation/constant_codes.h"
#include "lobby/select/character_card_parts.h"
#include "lobby/select/character_select_ui.h"
#include "lobby/select/escort_rules.h"
#include "lobby/select/ship_select_ui.h"
#include "lobby/select/ship_select_ui_object.h"
#include "lobby/select/sub_ship_gacha.h"
#include "lobby/select/sub_ship_info_object.h"
#include "lobby/select/sub_ship_list_views.h"
#include "lobby/select/sub_ship_scroller.h"
#include "lobby/select/sub_ship_select_ui.h"
#include "scenes/kit/kit.h"
#include "support/lobby_test.h"

namespace corvallen {
namespace {

using namespace Constant;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SelectTest : public LobbyTest {
protected:
    static constexpr int kRich = 1'000'000;
    // Must match the balance table: an escort at this level has no next one.
    static constexpr int kLastEscortLevel = 10;

    SelectTest() {
        Player().SetGameCoin(kRich);
        Player().SetGameJewel(kRich);
    }

    static SubShipScroller& Ships() { return *MainScreen().m_ShipSelectUI->m_SubShipScroller; }
    static SubShipScroller& Escorts() { return *MainScreen().m_SubShipSelectUI->m_SubShipScroll; }
    // Looks the card up by the ship's own number, not by its place in the carousel. Neither lookup
    // is checked, so the card must exist.
    static ShipSelectUI_Object& ShipCard(int ship) {
        return *Ships().GetNode().Find("Ship" + std::to_string(ship))->Get<ShipSelectUI_Object>();
    }
    // Escorts without a card cannot be looked up, so give the escort with OwnEscort first.
    static SubShipInfoObject& EscortCard(int escort) {
        return *Escorts().GetNode().Find("Escort" + std::to_string(escort))->Get<SubShipInfoObject>();
    }
    // Returns the cards in the carousel's order, which is what the order tests compare.
    static std::vector<std::string> CardNames(const SubShipScroller& carousel) {
        std::vector<std::string> names;
        for (const auto* card : carousel.m_SubShipScrollObjectList) names.push_back(card->GetNode().Name());
        return names;
    }

    // Replaces the whole record, so an earlier slot or level is lost. Slot 0 means ashore. The
    // final UpdateUI redraws the cards; without it they would still show the old record.
    static void OwnEscort(int escort, int slot = 0, int level = 1) {
        UserSubShipData record = NewSubShip(escort, true);
        record.IsSelect = slot;
        record.Level = level;
        Player().SetUserSubShipData(record);
        MainScreen().UpdateUI();
    }
    static int SlotOf(int escort) { return Player().GetUserSubShipData(escort).IsSelect; }
    static void Command(int captain) {
        Player().SetPurchaseGameCharacter(captain);
        Player().SetSelectGameCharacter(captain);
    }
    static int GradeOf(int escort) { return Balance().GetSubShipDescriptionInfo(escort).Grade; }
    // Reads the alert and then clears it, so that the next check in a loop cannot pass on a
    // leftover.
    static int TakeAlert() {
        const int alert = Alert();
        Lobby().m_UIRootAlertView->RemoveUIRootAlertView();
        return alert;
    }
};

TEST_F(SelectTest, ShipsStandInDisplayOrderAndTheCarouselOpensOnTheFlagship) {
    ShipCard(5).OnClickShipBuyButton();
    EnterLobby();
    EXPECT_THAT(CardNames(Ships()),
                ElementsAre("Ship1", "Ship2", "Ship5", "Ship6", "Ship7", "Ship3", "Ship4", "Ship8"));
    // The pointer counts places from 0. The flagship is Ship5 after its purchase, and it stands
    // third, hence 2.
    EXPECT_EQ(Ships().m_DestScrollPointer, 2);
}

TEST_F(SelectTest, AFlagshipAtTheLeastDisplayPlaceStillOpensTheCarousel) {
    for (ShipDescriptionInfo& ship : Balance()._shipDescriptionInfoList) {
        // The smallest int is a trap for comparing by subtraction, which would overflow, and for
        // using that value to mean "none".
        if (ship.ShipIndex == 1) ship.ShipDisplayIndex = std::numeric_limits<int>::min();
    }
    EnterLobby();
    EXPECT_EQ(CardNames(Ships()).front(), "Ship1");
}

TEST_F(SelectTest, TheCarouselSnapsToACardAndStopsAtItsEnds) {
    Play("tap Tabs/Flagship");
    // Each drag starts from the card the last one reached. 150 to the right at card 0 is held
    // there, -40 springs back, -160 moves on to card 2, and 70 to the right returns to card 1.
    for (const auto& [distance, card] : {std::pair{150.f, 0}, {-40.f, 0}, {-160.f, 2}, {70.f, 1}}) {
        m_Driver->Drag("ShipPanel/Carousel", {distance, 0});
        EXPECT_EQ(Ships().m_DestScrollPointer, card) << distance;
    }
    // Exactly between two cards, 2.5 goes to 2, where rounding halves up would give 3.
    Ships().SetScrollPointer(2.5f);
    Ships().OnReleaseBG();
    EXPECT_EQ(Ships().m_DestScrollPointer, 2) << "a half goes to the even card";

    // Eight cards make 7 the last place, so a further drag to the left must leave it there.
    Ships().SetScrollPointer(7);
    m_Driver->Drag("ShipPanel/Carousel", {-150, 0});
    EXPECT_EQ(Ships().m_DestScrollPointer, 7);
}

TEST_F(SelectTest, ADragThatBeginsOnAPriceScrollsAndBuysNothing) {
    // The first drag brings Ship2 to the middle so that the second can begin right on its price.
    Play("tap Tabs/Flagship\n drag ShipPanel/Carousel -100 0\n drag Ship2/BuyGold -100 0");
    EXPECT_EQ(Ships().m_DestScrollPointer, 2);
    EXPECT_EQ(Player().GameCoin(), kRich);
}

TEST_F(SelectTest, TurtleShipsUnlockOneAfterAnother) {
    // Bought beforehand, so the chain below can start with ship 7.
    for (const int ship : {2, 5, 6}) ShipCard(ship).OnClickShipBuyButton();
    // Each row holds a locked ship, the alert for trying to buy it, and the ship that opens it.
    // Ship 7 opens 3, 3 opens 4 and 4 opens 8, so the rows must run in this order: each key is a
    // ship the row before has unlocked.
    for (const auto& [ship, lock, key] : {std::tuple{3, VX730_POPUP_MESSAGE_SHIP3_LOCKED, 7},
                                          {4, VX730_POPUP_MESSAGE_SHIP4_LOCKED, 3},
                                          {8, VX730_POPUP_MESSAGE_SHIP8_LOCKED, 4}}) {
        ShipCard(ship).OnClickShipBuyButton();
        EXPECT_EQ(TakeAlert(), lock);
        EXPECT_FALSE(Player().GetUserShipData(ship).IsPurchase);
        EXPECT_TRUE(ShipCard(ship).m_PlayerShipLockedSprite->IsActiveSelf());

        // The lock must vanish with this purchase alone, without the lobby being entered again.
        ShipCard(key).OnClickShipBuyButton();
        EXPECT_EQ(TakeAlert(), VX730_POPUP_PURCHASE_OK);
        EXPECT_FALSE(ShipCard(ship).m_PlayerShipLockedSprite->IsActiveSelf());
    }
}

TEST_F(SelectTest, NothingIsChargedTwiceAndPurchasesAreReported) {
    CharacterSelectUI& captains = *MainScreen().m_CharacterSelectUI;
    // Brings captain 2 to the front, since the buy button acts on the captain shown.
    captains.OnClickRightButton();
    for (int press = 0; press < 2; ++press) {
        ShipCard(2).OnClickShipBuyButton();
        captains.OnClickCharacterBuyButton();
    }
    const int ship = Balance().GetShipStatInfo(2, 1).Cost;
    EXPECT_EQ(Player().GameCoin(), kRich - ship - Balance().GetGameCharacterInfoBalance(2).CharacterValue());
    // Four presses leave two entries, in the order of buying.
    EXPECT_THAT(Player().PurchaseList, ElementsAre(2001, 1001));
}

TEST_F(SelectTest, AnUpgradeCountsTheBarsUpAndTheLastLevelOffersNoMore) {
    // One level below the last, so a single upgrade reaches the end.
    UserShipData ship = Player().GetUserShipData(1);
    ship.Level = 19;
    Player().SetUserShipData(ship);
    ShipStatInfo before = Balance().GetShipStatInfo(1, 19), after = Balance().GetShipStatInfo(1, 20);
    // Grades of 0 and 100 make the shown number read as the percentage of the effect that has run.
    before.AttackGrade = 0;
    after.AttackGrade = 100;
    Balance().SetShipStatInfo(before);
    Balance().SetShipStatInfo(after);
    const auto attack = [] { return std::stoi(ShipCard(1).m_AttackStatDisplay->m_ValueLabel->PlainText()); };

    Play("tap Tabs/Flagship\n tap Ship1/UpgradeGold\n expect +100\n tap ShipUpgrade/Frame/Ok\n wait 0.45");
    // At 0.45 seconds the count is about halfway. The wide tolerance allows for the time that the
    // script's own steps take.
    EXPECT_NEAR(attack(), 50, 15);
    Play("wait 0.7\n await Ship1/MaxLevel 0\n gone Ship1/UpgradeGold 0");
    EXPECT_EQ(attack(), 100);

    // Confirms once more with no level left: neither the level nor the gold may change.
    MainScreen().m_ShipSelectUI->m_UpgradeConfirmPopUp->OnClickOk();
    EXPECT_EQ(Player().GetUserShipData(1).Level, 20);
    // The price of an upgrade stands in the row of the level it leads to, here 20.
    EXPECT_EQ(Player().GameCoin(), kRich - after.Cost);
}

TEST_F(SelectTest, ALevelPricedInCrystalsIsOfferedOnTheOneUpgradeButton) {
    ShipStatInfo next = Balance().GetShipStatInfo(1, 2);
    // The currency is a property of the level's row, so one button has to serve both kinds,
    // changing its icon and the balance it draws on.
    next.ValueType = ValueType::kCrystals;
    next.Cost = 1234;
    Balance().SetShipStatInfo(next);
    Play("tap Tabs/Flagship");
    const ShipSelectUI_Object& card = ShipCard(1);
    EXPECT_TRUE(card.m_UpgradeShipButton->IsActiveSelf());
    EXPECT_EQ(card.m_UpgradeShipIcon->SpriteName(), "icon_crystal");
    EXPECT_EQ(card.m_UpgradeShipLabel->PlainText(), "1,234");

    Play("tap Ship1/UpgradeGold\n tap ShipUpgrade/Frame/Ok");
    EXPECT_EQ(Player().GameJewel(), kRich - 1234);
    EXPECT_EQ(Player().GetUserShipData(1).Level, 2);
}

TEST_F(SelectTest, ASecondUpgradeCountsUpBesideTheFirstUnderOneBanner) {
    UserShipData ship = Player().GetUserShipData(1);
    ship.Level = 18;
    Player().SetUserShipData(ship);
    // Attack is 0, 50 and 100 at levels 18, 19 and 20, so each upgrade adds 50.
    for (const auto& [level, attack] : {std::pair{18, 0}, {19, 50}, {20, 100}}) {
        ShipStatInfo row = Balance().GetShipStatInfo(1, level);
        row.AttackGrade = static_cast<float>(attack);
        Balance().SetShipStatInfo(row);
    }
    const auto attack = [] { return std::stoi(ShipCard(1).m_AttackStatDisplay->m_ValueLabel->PlainText()); };
    // Both handlers are called directly, so no time passes between the press and the check that
    // follows it.
    const auto upgrade = [] {
        ShipCard(1).OnClickShipUpgradeButton();
        MainScreen().m_ShipSelectUI->m_UpgradeConfirmPopUp->OnClickOk();
    };
    Play("tap Tabs/Flagship");

    upgrade();
    // The redraw writes the final value over the effect's starting value, so 50 shows before the
    // counting has begun.
    EXPECT_EQ(attack(), 50) << "the redraw follows the start of the effect, until its next step";
    m_Driver->Wait(0.5f);
    upgrade();
    m_Driver->Wait(0.7f);
    // The first effect is over 1.2 seconds after its start. The second is 0.7 seconds into its run
    // from 50 to 100: 50 + 0.7 * 50 = 85.
    EXPECT_NEAR(attack(), 85, 8) << "the second effect draws after the first has ended";
    // The first effect's end must not take the banner away while the second still runs.
    EXPECT_TRUE(ShipCard(1).m_UpgradeBanner->IsActiveSelf());
    m_Driver->Wait(0.5f);
    EXPECT_EQ(attack(), 100);
    EXPECT_FALSE(ShipCard(1).m_UpgradeBanner->IsActiveSelf());
}

TEST_F(SelectTest, ThePreviewFiresAOneSecondVolleyEveryTwoSeconds) {
    Play("tap Tabs/Flagship");
    // The looks fall at 1.5, 2.5, 3.5 and 4.5 seconds, each in the middle of a phase. Shots fly
    // from 2 to 3 and from 4 to 5, so the answers alternate.
    for (const auto& [seconds, inFlight] : {std::pair{1.5f, false}, {1.f, true}, {1.f, false}, {1.f, true}}) {
        m_Driver->Wait(seconds);
        EXPECT_EQ(Driver::IsShown("Ship1/Sea/Attack/Ships/Preview1/Shot"), inFlight);
    }
    EXPECT_FALSE(Driver::IsShown("Ship1/Sea/Attack/Ships/Preview2"));
}

TEST_F(SelectTest, TheRingWrapsByArrowAndByDragAndKeepsTheShownCaptainInFront) {
    // The steps build on each other from captain 1. Previous wraps to 4 and Next returns to 1. A
    // drag of 200 goes one back to 4, 320 goes two back to 2, -60 is too short to move, and -120
    // goes one on to 3.
    for (const auto& [action, captain] : {std::pair{"tap CharacterPanel/Previous", 4},
                                          {"tap CharacterPanel/Next", 1},
                                          {"drag CharacterPanel/Stage 200 0", 4},
                                          {"drag CharacterPanel/Stage 320 0", 2},
                                          {"drag CharacterPanel/Stage -60 0", 2},
                                          {"drag CharacterPanel/Stage -120 0", 3}}) {
        Play(std::string(action) + "\n settle");
        const CharacterSelectUI& panel = *MainScreen().m_CharacterSelectUI;
        EXPECT_EQ(panel.ShownCharacter(), captain) << action;
        // The front portrait lies on top; the others keep their own order beneath it.
        std::vector<std::string> drawn;
        for (const auto& portrait : panel.GetNode().Find("Stage/Window/Ring")->Children()) {
            drawn.push_back(portrait->Name());
        }
        std::vector<std::string> expected;
        // For captain 2 this gives 1, 3, 4, 2: the others in rising order, then the front one,
        // which as the last child is drawn on top.
        for (int other = 1; other <= 4; ++other) {
            if (other != captain) expected.push_back("Captain" + std::to_string(other));
        }
        expected.push_back("Captain" + std::to_string(captain));
        EXPECT_EQ(drawn, expected) << action;
    }
}

TEST_F(SelectTest, ASelectionOfNoKnownCaptainOpensTheRingOnTheFirst) {
    // Captain 1 is deselected first, so the unknown number is the one selection left for the ring
    // to look for.
    Player().SetGameCharacter(1, true, false);
    Player().SetGameCharacter(std::numeric_limits<int>::min(), true, true);
    EnterLobby();
    EXPECT_EQ(MainScreen().m_CharacterSelectUI->ShownCharacter(), 1);
}

TEST_F(SelectTest, ACaptainWithFewerSlotsLeavesTheOtherEscortsAshore) {
    // Captain 4 has room for slots 2 and 3. The ring still shows captain 1, who has two slots, so
    // selecting him keeps the escort in slot 2 and sends the one in slot 3 ashore.
    Command(4);
    OwnEscort(1, 2);
    OwnEscort(2, 3);
    Play("tap CharacterPanel/Select");
    EXPECT_EQ(Player().GetCurrentGameCharacter().IndexNumber, 1);
    EXPECT_EQ(SlotOf(1), 2);
    EXPECT_EQ(SlotOf(2), 0);
}

TEST_F(SelectTest, OwnedEscortsStandByGrade) {
    // Given out of order on purpose. Escort 5 must stand before 3, which neither the order of
    // giving nor the escorts' numbers would produce.
    for (const int escort : {12, 3, 5}) OwnEscort(escort);
    EXPECT_THAT(CardNames(Escorts()), ElementsAre("Escort1", "Escort2", "Escort5", "Escort3", "Escort12"));
}

TEST_F(SelectTest, ASingleEscortStaysInTheMiddleOfItsTab) {
    // Overwrites escort 2 with a fresh record that is not owned, leaving one card.
    Player().SetUserSubShipData(NewSubShip(2));
    EnterLobby();
    Play("tap Tabs/Escorts\n wait 1");
    EXPECT_EQ(Escorts().m_DestScrollPointer, 0);
    EXPECT_NEAR(EscortCard(1).GetNode().LocalPosition().x, 0, 1);
}

TEST_F(SelectTest, AnEscortTakesTheFirstFreeSlotOrHearsWhyNot) {
    // Captain 4 has four slots and captain 1 has two. The lowest slot that is bought and free
    // wins, so with 1, 2 and 4 taken the answer is 3. With none free, the alert names the next
    // slot to buy, the captain's limit, or a full fleet. Slot 0 means that escort 1 stayed ashore.
    const struct {
        int captain, bought;
        std::vector<int> taken;
        int slot, alert;
    } cases[] = {
        {4, 4, {2, 3}, 1, kNoAlert},
        {4, 4, {1, 2, 4}, 3, kNoAlert},
        {4, 1, {1}, 0, VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT2},
        {4, 3, {1, 2, 3}, 0, VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT4},
        {1, 2, {1, 2}, 0, VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_EQUIP_CHARACTER},
        {4, 4, {1, 2, 3, 4}, 0, VX730_POPUP_MESSAGE_SUBSHIP_UNALBLE_TO_EQUIP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Command(c.captain);
        Player().SubShipEquipAvailableSlotCount = c.bought;
        // Puts all five escorts ashore again, clearing what the case before has left.
        for (int escort = 1; escort <= 5; ++escort) OwnEscort(escort);
        // Slot n goes to escort n + 1, so escort 1 is free in each case to be the one that asks.
        for (const int slot : c.taken) OwnEscort(slot + 1, slot);
        EscortCard(1).OnClickSelect();
        EXPECT_EQ(SlotOf(1), c.slot);
        EXPECT_EQ(TakeAlert(), c.alert);
    }
}

TEST_F(SelectTest, AnEscortsUpgradePriceCarriesNoColourTag) {
    OwnEscort(1, 1);
    Play("tap Tabs/Escorts\n await Escort1 0");
    const std::string amount = GroupedOrZero(UpgradePrice(1).amount);
    // Text() would show a tag where PlainText() drops it. The ship's price below does carry one,
    // so the two kinds of card must not share their formatting.
    EXPECT_EQ(EscortCard(1).m_UpgradeCostLabel->Text(), amount);
    EXPECT_EQ(EscortCard(1).m_UpgradeGoldCostLabel->Text(), amount);
    EXPECT_EQ(ShipCard(1).m_BuyShipLabel_Gold->Text(),
              Constant::COLOR_MAIN_SHIP_COST + GroupedOrZero(Balance().GetShipStatInfo(1, 1).Cost));
}

TEST_F(SelectTest, AnEscortAtItsLastLevelCannotBeUpgraded) {
    OwnEscort(1, 1, kLastEscortLevel);
    Play("tap Tabs/Escorts\n await Escort1/MaxLevel 0\n gone Escort1/UpgradeGold 0\n gone Escort1/UpgradeCrystals 0");
    // Calls the rule itself, past the hidden buttons, which must refuse as well.
    EXPECT_FALSE(UpgradeEscort(1));
    // The sum of both balances catches a charge in either currency.
    EXPECT_EQ(Player().GameCoin() + Player().GameJewel(), 2 * kRich);
}

TEST_F(SelectTest, ALevelBeyondAnyRecordOffersNoUpgrade) {
    // At the largest int even asking for level + 1 would overflow, so the test for a last level
    // must not rest on that sum.
    constexpr int kAbsurd = std::numeric_limits<int>::max();
    UserShipData ship = Player().GetUserShipData(1);
    ship.Level = kAbsurd;
    Player().SetUserShipData(ship);
    OwnEscort(1, 1, kAbsurd);
    Play("tap Tabs/Flagship\n await Ship1/MaxLevel 0\n tap Tabs/Escorts\n await Escort1/MaxLevel 0");
    EXPECT_FALSE(UpgradeEscort(1));
}

TEST_F(SelectTest, TheEscortDetailsUpgradeToTheLastLevelAndNoFurther) {
    // The popup is wired by hand under a hidden root. All its labels, its picture and both buttons
    // must be set before ShowUI fills them in.
    Node& root = kit::Hide(kit::Screen(SceneRoot()));
    auto& popup = root.Add<SubShipUpgradePopup>();
    for (Label** label : {&popup.m_TitleLabel, &popup.m_ShipNameLabel, &popup.m_LevelLabel, &popup.m_UpgradeCostLabel,
                          &popup.m_DescriptionLabel, &popup.m_SpecialLabel}) {
        *label = &kit::Text(root, "Label", {0, 0}, kit::kOnWood);
    }
    popup.m_UISprite = &kit::Picture(root, "Picture", {0, 0});
    popup.m_UpgradeButton = &kit::Group(root, "Upgrade");
    popup.m_MaxButton = &kit::Group(root, "Max");

    OwnEscort(1, 0, kLastEscortLevel - 1);
    // Read before the upgrade, because the price belongs to the current level and changes with it.
    const Price price = UpgradePrice(1);
    popup.ShowUI(1);
    EXPECT_FALSE(popup.m_MaxButton->IsActiveSelf());
    popup.OnClickUpgradeButton();
    // The first press reaches level 10; the second must do nothing, so one price is paid.
    popup.OnClickUpgradeButton();
    EXPECT_EQ(popup.m_LevelLabel->PlainText(), "LV.10");
    EXPECT_TRUE(popup.m_MaxButton->IsActiveSelf());
    EXPECT_EQ(Player().GameCoin() + Player().GameJewel(), 2 * kRich - price.amount);
}

TEST_F(SelectTest, TheDrawFollowsItsWeightsAmongEscortsThatCanStillGrow) {
    SubShipGachaData row = Balance().GetSubShipGachaData(1);
    // Grades and weights pair up by position, and the first entry of a grade counts. The later 500
    // for grade 1 is ignored, and so is the 90 for grade 4, whose first weight is 0.
    row.GradeList({1, 2, 1, 3, 4, 4});
    row.GradeRatioList({30, 10, 500, 60, 0, 90});
    Balance().SetSubShipGachaData(row);
    for (const int escort : EscortsByGrade()) {
        // Grade 3 is fully grown and drops out, which leaves weights of 30 for grade 1 and 10 for
        // grade 2.
        if (escort == 1 || GradeOf(escort) == 3) OwnEscort(escort, 0, kLastEscortLevel);
    }

    std::map<int, int> byEscort, byGrade;
    for (int draw = 0; draw < 600; ++draw) {
        const int escort = SubShipGachaButton::GetGachaShipIndex(1);
        ++byEscort[escort];
        ++byGrade[GradeOf(escort)];
    }
    // Checked before the maps are indexed, since operator[] adds a missing key and would change
    // the size.
    EXPECT_EQ(byGrade.size(), 2u);
    // 30 of 40 is three quarters, so 450 of 600 draws. The tolerance of 40 is more than three
    // standard deviations, which keeps chance failures rare.
    EXPECT_NEAR(byGrade[1], 450, 40);
    // Grade 1 has two escorts that can still grow, and they share its 450 draws evenly. Escort 1,
    // at its last level, gets none.
    EXPECT_NEAR(byEscort[2], 225, 40);
    EXPECT_EQ(byEscort[1], 0);
}

TEST(GachaGradeAt, TakesTheGradeWhoseShareHoldsTheRollAndNoneAtTheWholeSum) {
    const std::vector<GachaGrade> grades{{1, 60}, {2, 30}, {3, 10}};
    // Each share includes its lower bound and excludes its upper one: with weights 60, 30 and 10,
    // a roll of 60 already belongs to grade 2. A roll equal to the whole sum finds no grade and
    // gives 0.
    for (const auto& [roll, grade] :
         {std::pair{0.f, 1}, {59.99f, 1}, {60.f, 2}, {89.99f, 2}, {90.f, 3}, {99.99f, 3}, {100.f, 0}}) {
        EXPECT_EQ(GachaGradeAt(grades, roll), grade) << roll;
    }
    // When all weights are 0 the sum is 0 too, so even the lowest roll lies beyond the shares.
    EXPECT_EQ(GachaGradeAt(std::vector<GachaGrade>{{1, 0}, {2, 0}}, 0), 0);
}

TEST_F(SelectTest, ADrawGivesTheEscortThenLevelsAndIsRefusedWhenNothingIsLeft) {
    for (const int escort : EscortsByGrade()) {
        // With the others fully grown, escort 7 is the one possible prize, which makes the random
        // draw predictable.
        if (escort != 7) OwnEscort(escort, 0, kLastEscortLevel);
    }
    Play("tap Tabs/Escorts\n tap NormalDraw\n await Prize/New\n gone Prize/LevelUp 0\n key back");
    EXPECT_TRUE(Player().GetUserSubShipData(7).IsPurchase);
    EXPECT_EQ(Player().GetUserSubShipData(7).Level, 1);

    // Deployed, so that its own card offers an upgrade: the prize offers none, having no panel to act on.
    OwnEscort(7, 1);
    Play("tap NormalDraw\n await Prize/LevelUp\n gone Prize/New 0");
    EXPECT_THAT(Driver::Dump(), Not(HasSubstr("Upgrade")));
    Play("tap DrawResult/Ok\n await Escort7/UpgradeGold 0");
    EXPECT_EQ(Player().GetUserSubShipData(7).Level, 2);
    // Reads the save back through the game's own parser, so this also shows that the record
    // survives being written and loaded.
    const auto saved = UserDataStruct::FromJson(m_Driver->SavedDocument().Dump());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(std::ranges::any_of(saved->m_UserSubShipDataList, [](const UserSubShipData& escort) {
        return escort.IndexNumber == 7 && escort.IsPurchase && escort.Level == 2;
    }));

    // Now nothing can grow. The draw must be refused before it is paid for, so the gold below is
    // short by two draws and not three.
    OwnEscort(7, 0, kLastEscortLevel);
    Play("tap NormalDraw\n gone DrawResult 0");
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_SUBSHIP_UNABLETO_GACHA);
    EXPECT_EQ(Player().GameCoin(), kRich - 2 * Balance().GetSubShipGachaData(1).CostValue);
}

TEST_F(SelectTest, TheBackKeyClosesOneThingAtATime) {
    // Back closes the dictionary and leaves the escort tab beneath it open; the next press leaves
    // the tab.
    Play("tap Tabs/Escorts\n tap Dictionary\n key back\n gone EscortDictionary 0\n await EscortPanel 0");
    Play("key back\n await CharacterPanel 0");
    Play("tap Tabs/Flagship\n tap Ship1/UpgradeGold\n key back\n gone ShipUpgrade 0\n await ShipPanel 0");
    EXPECT_EQ(Alert(), kNoAlert);
    // Closing the confirmation with back must count as a refusal: no upgrade is paid for.
    EXPECT_EQ(Player().GameCoin(), kRich);
}

TEST_F(SelectTest, AnEscortsListRowEquipsBeyondTheCaptainsSlots) {
    Node& root = kit::Screen(SceneRoot());
    auto& row = root.Add<SubShipUIObject>();
    for (Label** label : {&row.m_NameLabel, &row.m_SelectLabel, &row.m_SelectedLabel}) {
        *label = &kit::Text(root, "Label", {0, 0}, kit::kOnWood);
    }
    row.m_ShipSprite = &kit::Picture(root, "Picture", {0, 0});
    row.m_SelectButton = &kit::Group(root, "Select");
    row.m_SelectedButton = &kit::Group(root, "Selected");
    row.Init(*MainScreen().m_SubShipSelectUI);

    // With the largest number of slots bought, a locked slot cannot be the reason for a refusal.
    Player().SubShipEquipAvailableSlotCount = Balance().SubShipEquipAvailableMaxCount();
    for (int escort = 1; escort <= 2; ++escort) {
        OwnEscort(escort);
        // The row draws whichever escort it is given, so one row serves both rounds. It must be
        // updated again after the press to show the new state.
        row.UpdateUI(escort);
        EXPECT_TRUE(row.m_SelectButton->IsActiveSelf() && !row.m_SelectedButton->IsActiveSelf());
        row.OnClickSelectButton();
        row.UpdateUI(escort);
        EXPECT_TRUE(!row.m_SelectButton->IsActiveSelf() && row.m_SelectedButton->IsActiveSelf());
        // Each press takes the next free slot, so escort 1 stands in slot 1 and escort 2 in slot
        // 2.
        EXPECT_EQ(Player().GetUserSubShipData(escort).IsSelect, escort);
    }
    EXPECT_EQ(Alert(), kNoAlert);
}

TEST_F(SelectTest, TheMarksOfACaptainsCardFollowItFromAnyParent) {
    // The list is moved off the origin on purpose: a mark that took the card's world position for
    // a local one would land 5 and 7 units away.
    Node& list = kit::Group(kit::Screen(SceneRoot()), "List", {5, 7});
    auto& card = list.AddChild("Card", Vec2(100, 200)).Add<CharacterCardButtonObject>();
    card._characterCardNameLabel = &kit::Text(card.GetNode(), "Name", {0, 0}, kit::kOnWood);
    card.SetICharacterCardNameLabel("Yi", "Ko");
    EXPECT_EQ(card._characterCardNameLabel->PlainText(), "Yi");

    auto& frame = list.AddChild("Frame").Add<CharacterCardSelectorSpriteObject>();
    auto& tick = list.AddChild("Tick").Add<CharacterCardSelectedIconSpriteObject>();
    frame.SetCharacterChardSelectorSpritePosition(card.Position());
    tick.SetCharacterCardSelectedIconSpritePosition(card.Position());
    EXPECT_EQ(frame.Position(), card.Position());
    constexpr float kWorldUnit = 427;
    // The tick sits 0.16 * 427 = 68.32 to the right of the card and 0.3 * 427 = 128.1 below it.
    // The small tolerance allows for float rounding.
    EXPECT_LT(glm::distance(tick.Position(), card.Position() + Vec3(0.16f, -0.3f, 0) * kWorldUnit), 0.01f);
}

}  // namespace
}  // namespace corvallen
