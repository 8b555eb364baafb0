/*
 * Plays taps, drags and keys on the stage map and in the item shop, then reads the lobby's
 * objects, the player's data and the saved values. Most tests set the player's stages, money or
 * stock and the balance first. A tapped stage leads from the map to the shop, where equipping
 * lowers the shown balances and the start does the charging and saving. The shop parts at the end
 * are built by hand on an empty screen and called directly.
 */
#include "engine/anim/tween.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "lobby/select/stage_buttons.h"
#include "lobby/select/stage_select_ui.h"
#include "lobby/shop/game_shop_manager.h"
#include "lobby/shop/game_shop_parts.h"
#include "lobby/shop/payment_dialogs.h"
#include "scenes/kit/kit.h"
#include "support/lobby_test.h"

namespace corvallen {
namespace {

using namespace Constant;

class StageMapTest : public LobbyTest {
protected:
    void OpenMap() { Play("include steps/open_map.road"); }
    static float Scroll() { return Lobby().m_StageSelectUI->ScrollPosition(); }
};

TEST_F(StageMapTest, OpensWithTheHighestPlayableStageWithinReach) {
    // The position counts whole pages of 40 stages and adds 0.02 for each place on the page, the
    // first included. Stage 40 gives 40 * 0.02 = 0.8, and stage 41 begins the next page at 1 +
    // 0.02 = 1.02.
    const std::pair<int, float> starts[] = {{1, 0.02f}, {4, 0.08f}, {40, 0.8f}, {41, 1.02f}, {60, 1.4f}};
    for (const auto& [stage, position] : starts) {
        Player().SetUserStageData(NewStage(stage, true));
        EnterLobby();
        OpenMap();
        EXPECT_NEAR(Scroll(), position, 1e-4) << stage;
        Play("tap Stage" + std::to_string(stage) + "\nawait ItemShop 0");
        EXPECT_EQ(Player().SelectedStageIndex, stage);
    }
    // A full last page scrolls on until its last stage is in full view.
    Player().SetUserStageData(NewStage(80, true));
    EnterLobby();
    OpenMap();
    EXPECT_GT(Scroll(), 1.4f);
    Play("tap Stage80\nawait ItemShop 0");
    EXPECT_EQ(Player().SelectedStageIndex, 80);
}

TEST_F(StageMapTest, ThePlacesPastTheLastStageHoldNoneAndAreLocked) {
    // A campaign of 50 stages leaves the last ten places of the second page empty.
    std::erase_if(Balance()._stageDataList, [](const StageData& stage) { return stage.Index() > 50; });
    Player().SetUserStageData(NewStage(41, true));
    EnterLobby();
    OpenMap();
    Play("drag StageSelect/Map 0 -300\nsettle");
    for (const char* place : {"Stage51", "Stage75"}) {
        EXPECT_TRUE(Driver::IsShown(std::string(place) + "/Face/Number")) << place;
        EXPECT_FALSE(Driver::IsShown(std::string(place) + "/Face/Current") ||
                     Driver::IsShown(std::string(place) + "/Face/Cleared"))
            << place;
    }
    const auto& pages = Lobby().m_StageSelectUI->m_StageSelectUI_PivotList;
    const auto second = std::ranges::find_if(pages, [](const StageSelectUI_Pivot* page) {
        return page->IsActiveSelf() && page->m_StageSelectUIObjectList.front()->GetNode().Name() == "Stage41";
    });
    ASSERT_NE(second, pages.end());
    const StageSelectUI_Object& last = *(*second)->m_StageSelectUIObjectList.back();
    EXPECT_EQ(last.GetNode().Name(), "Stage80");
    // An empty place holds stage data with index 0 and its label shows that 0, although the node
    // is still called Stage80.
    EXPECT_EQ(last.Stage().Index(), 0);
    EXPECT_EQ(last.m_StageNameLabel->Text(), "0");
    Play("tap Stage75\ngone ItemShop 0");
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_STAGE_LOCKED);
}

TEST_F(StageMapTest, TheArrowKeysStopAtBothEndsAndRightWins) {
    std::erase_if(Balance()._stageDataList, [](const StageData& stage) { return stage.Index() > 60; });
    OpenMap();
    // No KeyUp is ever posted for Left, so it stays held throughout. Right overrules it while both
    // are down, and once Right is released Left alone takes the map back to 0.
    Input::Post({.type = InputEvent::Type::KeyDown, .key = Key::Left});
    Input::Post({.type = InputEvent::Type::KeyDown, .key = Key::Right});
    m_Driver->Wait(3);
    // With 60 stages the second page holds 20, so the end lies at 1 + 20 * 0.02 = 1.4.
    EXPECT_NEAR(Scroll(), 1.4f, 1e-3);
    const Node& sea = *Lobby().m_StageSelectUI->m_BackgroundPivot;
    EXPECT_NEAR(sea.LocalPosition().y, -1.4f * StageSelectUI::kPageHeight, 1);
    // The bounds are taken in the parent's coordinates, where the screen reaches half its height
    // either side of zero. The sea has to cover both edges even at the far end.
    const Rect shown = DrawnBounds(sea, *sea.Parent()).value();
    EXPECT_LE(shown.min.y, -kScreenSize.y / 2);
    EXPECT_GE(shown.max.y, kScreenSize.y / 2) << "the sea never runs out";
    Input::Post({.type = InputEvent::Type::KeyUp, .key = Key::Right});
    m_Driver->Wait(3);
    EXPECT_NEAR(Scroll(), 0, 1e-3);
}

TEST_F(StageMapTest, TheBalanceLocksAStageThatThePlayerHasOpened) {
    Player().SetUserStageDataClear(1);
    // This is a local copy, so the lock counts only once SetStageData has handed it back.
    StageData stage = Balance().GetStageData(2);
    stage.Locked(1);
    Balance().SetStageData(stage);

    OpenMap();
    // Without the lock the map would open at stage 2, at 2 * 0.02 = 0.04; with it the highest
    // playable stage is still 1.
    EXPECT_NEAR(Scroll(), 0.02f, 1e-4);
    Play("await Stage1/Face/Cleared 0\ngone Current 0\ntap Stage2\ngone ItemShop 0");
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_STAGESELECT_LOCKED_STAGE);
}

// The Shout costs 200 gold, the Singijeon 400, the two boosts 300 each and the revival 3 crystals.
class ItemShopTest : public LobbyTest {
protected:
    // Sets both currencies and empties the item stock before the shop opens, so a test that needs
    // stock has to add it afterwards.
    void OpenShop(int gold, int crystals) {
        Player().SetGameCoin(gold);
        Player().SetGameJewel(crystals);
        Player().ClearGameGameItemList();
        Play("include steps/open_map.road\ntap Stage1");
    }
};

TEST_F(ItemShopTest, EquippedItemsLowerTheShownBalancesAndLeavingTheShopRestoresOnlyTheGold) {
    OpenShop(900, 3);
    // The boosts take the shown gold from 900 to 300 and the revival takes the crystals from 3 to
    // 0. The Singijeon at 400 then finds too little gold and is not equipped.
    Play("tap Items/PowerUp\ntap Items/HealthUp\ntap Items/Revive\ntap Items/Singijeon");
    EXPECT_EQ(Alert(), VX730_POPUP_RECHARGE_COIN);
    EXPECT_FALSE(Player().GetGameItemEquip(VX730_ITEM_SINGIJEON));
    EXPECT_EQ(Player().GetCoinDisplayGold(), 300);
    EXPECT_EQ(Player().GetJewelDisplay(), 0);

    Play("key back\nkey back\nawait ItemShop 0\ngone AlertBox 0\ntap ItemShop/Bar/Back");
    EXPECT_EQ(Player().GetCoinDisplayGold(), 900);
    EXPECT_EQ(Player().GetJewelDisplay(), 0) << "the equipped revival is still priced in the crystals shown";

    Play("tap Stage1\nawait PowerUp/Equipped 0\ntap ItemShop/Bar/Back");
    // The two boosts together cost 600, one more than this. On the next visit nothing is equipped
    // any longer and the full 599 is shown.
    Player().SetGameCoin(599);
    Play("tap Stage1\ngone Equipped 0\nexpect 599");
}

TEST_F(ItemShopTest, AButtonCountsTheStockLeftAfterTheBattle) {
    OpenShop(0, 0);
    const Label& count = *Lobby().m_GameShopManager->m_ShoutItem->_itemNumberLabel;
    // With no gold or crystals, both items can be equipped only from stock. One of three Shouts is
    // set aside, so 2 is shown; the single revival leaves none and its stock mark goes.
    Player().SetGameItem(VX730_ITEM_SHOUT, 3);
    Player().SetGameItem(VX730_ITEM_REVIVE, 1);
    Play("tap Items/Shout\nawait Revive/Stock 0");
    EXPECT_EQ(count.Text(), "2");
    Play("tap Items/Revive\ngone Revive/Stock 0");
}

TEST_F(ItemShopTest, TheStartChargesEquippedItemsEvenAfterAPurchaseInTheStore) {
    OpenShop(500, 13);
    Play("tap Items/PowerUp\ntap Items/Revive\ntap TopBar/Gold\ntap GoldShelf/Row1");
    Play("include steps/buy_gold.road\ntap Store/Frame/Close\ntap ItemShop/Bar/Start\nawait GameMainLoadingScene 1");
    // 500 gold plus 1000 bought, less 300 for the boost, makes 1200. 13 crystals, less 10 for the
    // gold and 3 for the revival, makes 0.
    EXPECT_EQ(Saved("GameCoin"), 1200);
    EXPECT_EQ(Saved("GameJewel"), 0);
    EXPECT_EQ(Player().GetGameItemCount(VX730_ITEM_POWERUP), 1);
    EXPECT_EQ(Player().GetGameItemCount(VX730_ITEM_REVIVE), 1);
}

TEST_F(ItemShopTest, AFailedStartReturnsTheTorpedoAndASecondChargesNothingTwice) {
    OpenShop(500, 0);
    m_Network.Break(URL_RELEASE_UserData);
    Play("tap Items/Shout\ntap ItemShop/Bar/Start\nawait AlertBox 1");
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
    EXPECT_EQ(Player().TorpedoCount, 5);
    // The failed start leaves the Shout in this list, and the second start must not add it again.
    // One charge of 200 turns 500 gold into 300; two would leave 100.
    EXPECT_THAT(Player().PurchaseList, testing::ElementsAre(VX730_ITEM_SHOUT));

    m_Network.Mend();
    Play("include steps/accept_alert.road\ntap ItemShop/Bar/Start\nawait GameMainLoadingScene 1");
    EXPECT_EQ(Saved("GameCoin"), 300);
    EXPECT_EQ(Saved("TorpedoCount"), 4);
    EXPECT_EQ(Player().GetGameItemCount(VX730_ITEM_SHOUT), 1);
}

// A full disk is no matter of the connection, and the network's alert says so instead.
TEST_F(ItemShopTest, AFailedStartNamesAFullDiskOfTheServer) {
    struct Case {
        HttpProgress answer;
        std::string_view says;
    };
    // The alert type is the same in all cases, so only the start of the text tells them apart.
    // Status 507 is HTTP's insufficient storage; another server error and an answer without a
    // status share the other text.
    for (const auto& [answer, says] : {
             Case{{.done = true, .error = "HTTP 507", .status = 507}, "The disk is full."},
             Case{{.done = true, .error = "HTTP 500", .status = 500}, "The server cannot be reached."},
             Case{{.done = true, .error = "no connection"}, "The server cannot be reached."},
         }) {
        SCOPED_TRACE(answer.error);
        // Each case gets a fresh start, so an alert left by the case before cannot satisfy the
        // checks.
        Restart();
        OpenShop(500, 0);
        m_Network.answers[NETWORK_SENDMODE_SaveUserData] = answer;
        Play("tap ItemShop/Bar/Start\nawait AlertBox 1");
        EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
        EXPECT_THAT(Lobby().m_UIRootAlertView->_uiRootAlertViewMessageLabel->PlainText(), testing::StartsWith(says));
    }
}

TEST_F(ItemShopTest, AStartWithoutATorpedoOrOutOfSequenceDoesNotSail) {
    OpenShop(500, 0);
    // With no torpedo the start stops before it charges: the Shout is equipped, yet all 500 gold
    // is still there.
    Player().TorpedoCount = 0;
    Play("tap Items/Shout\ntap ItemShop/Bar/Start");
    EXPECT_EQ(Alert(), VX730_POPUP_RECHARGE_HEART);
    EXPECT_EQ(Player().GameCoin(), 500);

    Player().TorpedoCount = 1;
    // There is a torpedo now, so the sequence number is what stops the start, and the torpedo must
    // still be there afterwards.
    Player().UpdateSequence = -1;
    Play("key back\ntap ItemShop/Bar/Start\nawait AlertBox 1");
    EXPECT_EQ(Alert(), VX730_POPUP_ERROR_USERSEQUENCE_ERROR);
    EXPECT_EQ(Player().TorpedoCount, 1);
}

TEST_F(ItemShopTest, TheStartBuysAnItemOnceThoughTheBalanceListsItTwice) {
    // 1000 gold would pay for two Shouts at 200 each, so a lack of gold cannot hide a second
    // purchase.
    Balance()._gameItemBalanceList.push_back(Balance().GetGameItemBalance(VX730_ITEM_SHOUT));
    OpenShop(1000, 0);
    Play("tap Items/Shout\ntap ItemShop/Bar/Start\nawait GameMainLoadingScene 1");
    EXPECT_EQ(Player().GetGameItemCount(VX730_ITEM_SHOUT), 1);
}

TEST_F(StageMapTest, AListOfStagesShowsTheirStatesAndScrollsToTheHighestPlayable) {
    // Clearing stage 1 opens stage 2, and stage 8 is opened on its own. Stages 3 to 7 and 9 to 12
    // stay locked, so the highest playable stage lies beyond a gap.
    Player().SetUserStageDataClear(1);
    Player().SetUserStageData(NewStage(8, true));
    OpenMap();
    StageSelectUI& map = *Lobby().m_StageSelectUI;
    map.m_ScrollView = &ScrollView::Build(map.GetNode(), "List", {0, 0}, {200, 120});
    for (int stage = 1; stage <= 12; ++stage) {
        Node& root = kit::Group(map.m_ScrollView->Content(), "Row", {0, -60.f * static_cast<float>(stage - 1)});
        auto& row = root.Add<StageSelectUIObject>();
        row.m_StageNameLabel = &kit::Text(root, "Name", {0, 0}, kit::kOnWood);
        // The sprites have to be in place before InitUI, as the checks after it read which of them
        // are switched on.
        for (Sprite** sprite : {&row.m_StageBackgroundSprite, &row.m_LockedSprite, &row.m_ClearSprite}) {
            *sprite = &kit::Picture(root, "Picture", {0, 0});
        }
        row.InitUI(map, Balance().GetStageData(stage));
        EXPECT_EQ(row.m_ClearSprite->IsActiveSelf(), stage == 1) << stage;
        EXPECT_EQ(row.m_LockedSprite->IsActiveSelf(), stage > 2 && stage != 8) << stage;
        map.m_StageSelectUIObjectList.push_back(&row);
    }

    m_Driver->Wait(0.1f);
    // Noted before the scrolling. Row 8 is built 7 * 60 = 420 below the first, outside the view of
    // height 120, and must end up at this height.
    const float firstRow = map.m_StageSelectUIObjectList.front()->Position().y;
    map.SmartPositioner();
    m_Driver->Wait(0.5f);
    StageSelectUIObject& highest = *map.m_StageSelectUIObjectList[7];
    EXPECT_NEAR(highest.Position().y, firstRow, 1) << "it comes up to where the first row was";
    highest.OnClickStage();
    Play("await ItemShop 0");
    EXPECT_EQ(Player().SelectedStageIndex, 8);
}

/// Parts of the shop and the store that no layout holds.
class SpareShopPartTest : public LobbyTest {
protected:
    template <class T>
    T& Part() {
        return m_Screen.AddChild("Part").Add<T>();
    }
    static Label* LabelOn(Component& part) { return &kit::Text(part.GetNode(), "Text", {0, 0}, kit::kOnWood); }
    static Tween* GrowthOf(Component& part) { return &part.GetNode().Add<TweenScale>(Vec2(0), Vec2(1), TweenTiming{}); }

    Node& m_Screen = kit::Screen(SceneRoot());
};

TEST_F(SpareShopPartTest, TheLevelUpPopupRoundsAGainUpAndGoesAfterTwoSeconds) {
    constexpr int kSubmarine = 9;
    for (const auto& [level, damage, energy] : {std::tuple{1, 2.f, 80.f}, {2, 4.25f, 90.f}}) {
        Balance().SetGameSubmarineBulletInfoBalance(kSubmarine, level, 0, 0, 0, false, 0, 0, damage, 0, 0);
        Balance().SetGameSubmarineEnergyInfoBalance(kSubmarine, level, 0, 0, 0, false, energy, 0);
    }
    auto& popup = Part<GameShopLevelUpAnimation>();
    popup.m_TextLabel = LabelOn(popup);
    popup.m_ScaleAnim = GrowthOf(popup);
    // Damage grows by 4.25 - 2 = 2.25, shown as +3. Energy grows from 80 to 90, which is 12.5% and
    // shown as +13%. Type 0, played last, ends in the same +13%.
    for (const auto& [type, gain] : {std::pair{popup.kBullet, "+3"}, {popup.kEnergy, "+13%"}, {0, "+13%"}}) {
        popup.PlayAnim(type, kSubmarine, 1);
        // This wait ends just short of the popup's two seconds, and the 0.2 below goes just past
        // them.
        m_Driver->Wait(1.9f);
        EXPECT_THAT(popup.m_TextLabel->PlainText(), testing::EndsWith(gain));
        EXPECT_TRUE(popup.IsActiveSelf());
        m_Driver->Wait(0.2f);
        EXPECT_FALSE(popup.IsActiveSelf());
    }
}

TEST_F(SpareShopPartTest, TheSelectorJumpsWithOrWithoutATween) {
    auto& selector = Part<ItemButtonSelectorSpriteObject>();
    // No tweener has been set yet, so this jump has to work without one.
    selector.SetItemButtonSelectorSpritePosition(kUp);
    EXPECT_EQ(selector.Position(), kUp);
    selector.m_Tweener = GrowthOf(selector);
    selector.SetItemButtonSelectorSpritePosition(kRight);
    EXPECT_TRUE(selector.m_Tweener->IsPlaying());
}

TEST_F(SpareShopPartTest, TheOneButtonBoxAndTheTorpedoEffectReportTheirEnds) {
    std::vector<int> heard;
    auto& box = Part<PaymentPopupChocolateAlertView>();
    box._paymentPopupChocolateAlertViewMessageLabel = LabelOn(box);
    box.PaymentPopupChocolateAlertViewEvent.Set([&](auto&, int state) { heard.push_back(state); });
    box.InitLoadPaymentPopupChocolateAlertView();
    box.LoadPaymentPopupChocolateAlertView("Three chocolates");
    Play("expect Three chocolates");
    box.OnClickPaymentPopupChocolateAlertViewOkButton();
    EXPECT_FALSE(box.IsActiveSelf());

    auto& effect = Part<ConsumeTorpedoEffectSprite>();
    // With no listener set, this call must pass quietly. It adds nothing to the list, which ends
    // as 100 from the box's button and 0 from the second call.
    effect.AnimationDone();
    effect.ConsumeTorpedoEffectSpriteEvent.Set([&] { heard.push_back(0); });
    effect.AnimationDone();
    EXPECT_THAT(heard, testing::ElementsAre(100, 0));
}

}  // namespace
}  // namespace corvallen
