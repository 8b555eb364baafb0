/*
 * Builds popups and notices under the lobby, opens them with chosen data, and checks their texts,
 * stored values, sounds and reports. Many of them report through a delegate that may have no
 * listener, so several tests close a popup without one as well as with one. The lucky draw
 * rewrites the balance tables before its popup is built, so that its outcome is fixed. Besides the
 * popups, a fetched picture's size and the agreement's text scroller are tested, the scroller
 * partly by direct calls.
 */
#include "scenes/social/spare_popups.h"

#include "data/game_mission_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/game_audio_object.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "foundation/text/text_manager.h"
#include "online/requests/data_stream_manager.h"
#include "scenes/title/title_popups.h"
#include "social/inbox/friend_message_panel.h"
#include "social/rewards/coupon_alerts.h"
#include "social/rewards/experience_popup_view.h"
#include "social/rewards/lucky_present_popup_view.h"
#include "social/rewards/mission_views.h"
#include "social/rewards/reward_alerts.h"
#include "social/social_test.h"
#include "social/title_popups/agreement_scroll.h"
#include "social/title_popups/event_popup_view.h"
#include "social/web_content.h"

namespace corvallen {
namespace {

using namespace Constant;

class SparePopupsTest : public SocialTest {
protected:
    /// Seven coupons at three a draw, which can only give the first of the presents: 111 gold.
    LuckyPresentPopupView& OpenLuckyDraw(int presents) {
        Player().LuckyCoupon = 7;
        Balance().LuckyGachaPerCoupon(3);
        // One grade is left to draw from, and the presents get the grades 1, 2, 3 with 111, 222,
        // 333 gold. Only the first has the drawn grade, so chance has no part in the prize.
        Balance()._luckyPresentGradeProbabilityList.resize(1);
        Balance()._luckyPresentGradeProbabilityList[0].Grade = 1;
        Balance()._luckyPresentList.resize(presents);
        for (int number = 1; LuckyPresent & present : Balance()._luckyPresentList) {
            present.Grade = number;
            present.ItemType = ITEM_CODE_Gold;
            present.ItemAmount = 111 * number++;
        }
        LuckyPresentPopupView& view = BuildLuckyPresent(Popups());
        view.ShowPopupView();
        Play("settle");
        return view;
    }

    /// After a pause long enough for any earlier one to have ended.
    void ExpectTapSounds(const std::string& button) {
        Play("wait 2\ntap " + button);
        // Sounds play on a pool of voices, so whichever voice took this one will do.
        EXPECT_TRUE(std::ranges::any_of(Managers::Audio()->Voices(), [](const GameAudioObject* voice) {
            return voice->Holds(FX_SOUND::FX_Button_Common);
        })) << button;
    }
};

TEST_F(SparePopupsTest, ALuckyDrawPaysThePickedChestOnceAndShowsTheOthers) {
    LuckyPresentPopupView& view = OpenLuckyDraw(3);
    // Seven coupons at three a draw allow two draws, and one coupon is left over.
    EXPECT_EQ(view.m_ExplainGachaAvailableCountLabel->Text(), "2");
    // The save after a pick is heard by nobody, not even by a listener that an earlier screen left.
    auto& saved = Managers::DataStream()->Event_Delegate_DataStreamManager_SaveUserData;
    saved.Set([](int, const std::string&) { ADD_FAILURE() << "an earlier listener heard the draw's save"; });
    // The second tap comes after the choice is made, so Chest3 must not be picked as well. The two
    // chests that were passed over then show the presents that were not won.
    Play("tap Explanation/Draw\ntap Chest2\ntap Chest3\nexpect +222\nexpect +333\ngone Chest3/Picked 0");
    // The draw clears the listener itself, so the one set above is gone afterwards.
    EXPECT_FALSE(saved.Current());
    // The second chest was picked and holds the drawn present, although that one is first in the
    // table: the prize does not depend on the chest.
    EXPECT_EQ(view.m_LuckyPresentItemObjectList[1]->m_ItemLabel->Text(), "Gold +111");
    Play("saved GameCoin 1111\nsaved LuckyCoupon 4\ntap Chests/Ok\nexpect x 4");

    // The second draw leaves one coupon, too few for a third, so the chests stay closed. The gold
    // has gone from 1000 to 1111 and then to 1222.
    Play("tap Explanation/Draw\ngone Chest2/Reward 0\ntap Chest1\ntap Chests/Ok\ntap Explanation/Draw\ngone Chests 0");
    EXPECT_EQ(Player().GameCoin(), 1222);
    // A price of zero must not open the chests either, even with a coupon left.
    Balance().LuckyGachaPerCoupon(0);
    Play("tap Explanation/Draw\ngone Chests 0");
}

TEST_F(SparePopupsTest, ALuckyTableThatCannotFillTheChestsCostsNothing) {
    // Two presents cannot fill three chests. The draw must stop before it takes anything, so the
    // seven coupons and the 1000 gold stay.
    OpenLuckyDraw(2);
    Play("tap Explanation/Draw\ntap Chest1\nexpect x 7");
    EXPECT_EQ(Player().GameCoin(), 1000);
}

TEST_F(SparePopupsTest, AMissionRowShowsItsProgressOrItsReward) {
    MissionInfoData info;
    info.IndexNumber = 9001;
    info.GradeInfo = 1;
    info.CompensationType = 1;
    // The row looks up the mission by its index, so the mission is registered before the player's
    // slot 2 refers to it.
    Managers::GameMissionData()->SetMissionInfoData(info);
    auto& row = Instantiate<MissionPopupViewListBoxObject>(BuildMissionListRow, Popups());
    // Each call writes slot 2 anew and loads the same row again, so nothing from the state before
    // may remain in view.
    const auto show = [&](int type, bool attained) {
        Player().SetGameMissionData(2, 9001, type, 1, 3000, 1500, attained);
        row.LoadMissionPopupViewListBoxObject(2);
    };
    show(22, false);
    EXPECT_EQ(row.m_ProgressLabel->Text(), "[ffffff]1,500[ffffff]/[d3a8d3]3,000");
    EXPECT_EQ(row.m_RewardLabel->Text(), Text(172, "0")) << "a gold reward, with its amount 0 written out";
    EXPECT_EQ(row.m_RewardSprite->Size(), row.m_RewardSprite->NaturalSize());
    EXPECT_EQ(row.m_RewardSprite->Scale(), Vec2(0.5f));
    // Type 5 gives a fixed text in place of the two amounts, although the slot holds the same
    // numbers.
    show(5, false);
    EXPECT_EQ(row.m_ProgressLabel->Text(), Text(173));
    Play("gone Mission/Receive 0");

    int claimed = 0;
    row.MissionPopupViewListBoxObjectDelegate.Set([&](MissionPopupViewListBoxObject&, int slot) { claimed = slot; });
    // Once the mission is attained, the progress gives way to the button, and a tap reports the
    // row's slot.
    show(22, true);
    Play("gone Mission/Progress 0");
    ExpectTapSounds("Mission/Receive");
    EXPECT_EQ(claimed, 2);

    BuildMissionReward(Popups()).LoadMissionRewardPopupView(2, 1200);
    Play("expect 1,200\ntap MissionReward/Frame/Ok\ngone MissionReward 0");
}

TEST_F(SparePopupsTest, AnUnknownSendAlertKeepsTheLastMessage) {
    Player().LanguageCode = "En";
    PresentSendAlertPopupView& view = BuildPresentSendAlert(Popups());
    int reported = 0;
    view.PresentSendAlertPopupViewDelegate.Set([&](PresentSendAlertPopupView&, int type) { reported = type; });
    // The first code sets the message. The second has none of its own, so the text stays, but the
    // report carries the second code, the last one loaded.
    view.LoadPresentSendAlertPopupView(4101);
    view.LoadPresentSendAlertPopupView(2103);
    Play("expect Ok All Send Invite\ntap PresentSent/Frame/Ok");
    EXPECT_EQ(reported, 2103);
}

TEST_F(SparePopupsTest, ATrialNeedsNoListenerAndDecliningForgetsIt) {
    ExperiencePopupView& view = BuildTrialOffer(Popups());
    // No listener is set in this test, so both buttons have to work with an empty delegate.
    view.Show_ExperiencePopupView("1", ServerAddress("pictures/ENG/event.png"));
    Play("tap Trial/Frame/Accept\ngone Trial 1");
    EXPECT_NE(view._ExperienceTexture->m_Picture, nullptr);
    EXPECT_EQ(Prefs::GetInt(PREFKEY_ExperiencePopup_Mode_INT), INT_True);

    // The player is given a trial first, so that declining has something to clear.
    Player().ExperienceIndex = 1;
    view.Show_ExperiencePopupView("1", "");
    Play("tap Trial/Frame/Decline");
    EXPECT_EQ(Player().ExperienceIndex, 0);
    EXPECT_EQ(Prefs::GetInt(PREFKEY_ExperiencePopup_Mode_INT), INT_False);
}

TEST_F(SparePopupsTest, TheCouponAndRewardNoticesCloseAndReportOnlyToAListener) {
    // The first round closes the notice with no listener, and the second opens it again with one.
    Lobby().ShowLuckyCouponAlert();
    Play("tap LuckyCoupon/Frame/Ok\ngone LuckyCoupon 0");
    int couponCode = 0;
    Lobby().m_LuckyCouponAlertView->Delegate_LuckyCouponAlertView.Set([&](int code) { couponCode = code; });
    Lobby().ShowLuckyCouponAlert();
    Play("tap LuckyCoupon/Frame/Ok\ngone LuckyCoupon 0");
    EXPECT_EQ(couponCode, NETWORK_RESULTCODE_OK);

    BuildPartnerCoupon(Popups()).ShowPopupView();
    Play("tap PartnerCoupon/Frame/Close\ngone PartnerCoupon 0");

    RewardChocolateAlertView& message = BuildRewardMessage(Popups());
    int reports = 0;
    message.RewardChocolateAlertViewDelegate.Set([&](RewardChocolateAlertView&) { ++reports; });
    message.LoadRewardChocolateAlertView(10, "Ten chocolates for you");
    Play("expect Ten chocolates for you\ntap RewardMessage/Frame/Ok\ngone RewardMessage 0");
    EXPECT_EQ(reports, 1);
}

TEST_F(SparePopupsTest, TheOldNoticeRemembersItsNumberOnlyWhenTicked) {
    NoticePopupView& view = BuildNoticePopup(Popups());
    // The unticked round has to come first: the number stored by the ticked one would still be
    // there and spoil the check.
    for (const bool tick : {false, true}) {
        view.LoadNoticePopupViewView(12, ServerAddress("pictures/ENG/notice.png"), true, 0, "https://example.org/");
        if (tick) {
            ExpectTapSounds("NoticePopup/Frame/Hide");
        } else {
            Play("tap NoticePopup/Frame/More");
        }
        Play("tap NoticePopup/Frame/Close");
        // The key is read exactly as it is spelt here, because that is the name the popup stores
        // under.
        EXPECT_EQ(Prefs::GetString("NoticeNubmer") == "12", tick);
    }
    // The link was tapped in the unticked round alone, so one address is expected for the two
    // openings.
    EXPECT_THAT(m_Driver->OpenedUrls(), testing::ElementsAre("https://example.org/"));
}

TEST(WebContentTest, AFetchedPictureKeepsItsOwnSizeEvenBeyondTheScreen) {
    PictureView view({10, 10});
    // There is no picture yet to take a size from, so the view keeps its own.
    UsePixelSize(view);
    EXPECT_EQ(view.m_Size, Vec2(10, 10));
    view.m_Picture = std::make_shared<Picture>([] { return std::string(); }, Vec2{600, 90}, std::vector<Rect>{});
    UsePixelSize(view);
    EXPECT_EQ(view.m_Size, Vec2(600, 90));
}

TEST_F(SparePopupsTest, FriendMessagesCanBeReceivedOnlyWhenThereAreAny) {
    FriendMessagePanel& panel = BuildFriendMessages(Popups());
    panel.UpdatePanel();
    EXPECT_FALSE(panel.m_ReceiveMessageButton->IsInteractable());
    FriendMessageCell& cell = Instantiate<FriendMessageCell>(BuildFriendMessageRow, Popups());
    // The panel goes by this list and not by the nodes under it, so the cell has to be entered by
    // hand before the update.
    panel.m_FriendMessageCellList = {&cell};
    panel.UpdatePanel();
    EXPECT_TRUE(panel.m_ReceiveMessageButton->IsInteractable());
    Play("gone FriendMessages/Empty 0");
    ExpectTapSounds("FriendMessages/ReceiveAll");

    int reports = 0;
    // The listener counts the report and passes it on to the panel, so one tap runs through both
    // the cell and the panel's handler.
    cell.FriendMessageCellButtonDelegate.Set([&](FriendMessageCell& from) {
        ++reports;
        panel.FriendMessageCellDelegate(from);
    });
    ExpectTapSounds("FriendMessage/Receive");
    EXPECT_EQ(reports, 1);
}

TEST_F(SparePopupsTest, TheTextScrollerStopsAtBothEnds) {
    auto& scroller = Popups().AddChild("Scroller").Add<AgreementScrollUp>();
    for (int i = 0; i < 3; ++i) {
        auto& block = scroller.GetNode().AddChild("Block").Add<AgreementScrollItem>();
        block.m_Label = &block.GetNode().Add<Label>(TextStyle{}, "One\nTwo");
        scroller.m_ObjectList.push_back(&block);
    }
    // The blocks are laid out from the list, so it has to be complete, with the labels set, before
    // this call.
    scroller.InitObjects();
    const AgreementScrollItem &first = *scroller.m_ObjectList.front(), &last = *scroller.m_ObjectList.back();

    // The steps add up to far more than the text needs, so the scroller must stop by itself. The
    // last block may come to rest anywhere within 5 of its height plus 5, and the first block has
    // by then been switched off.
    for (int i = 0; i < 100; ++i) scroller.ScrollPosition(0.1f);
    EXPECT_NEAR(last.Y(), last.Height() + 5, 5);
    EXPECT_FALSE(first.IsActiveSelf());
    for (int i = 0; i < 100; ++i) scroller.ScrollPosition(-0.1f);
    // On the way back the first block stops between about -10 and 0, and now it is the last one
    // that is switched off.
    EXPECT_NEAR(first.Y(), -5, 5.01);
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_FALSE(last.IsActiveSelf());
}

TEST_F(SparePopupsTest, TheTextScrollerFollowsOnlyAHeldPointer) {
    auto& scroller = Popups().AddChild("Scroller").Add<AgreementScrollUp>();
    auto& block = scroller.GetNode().AddChild("Block").Add<AgreementScrollItem>();
    block.m_Label = &block.GetNode().Add<Label>(TextStyle{}, "One\nTwo");
    scroller.m_ObjectList.push_back(&block);
    const auto pointer = [&](InputEvent::Type type, Vec2 point) {
        Input::Post({.type = type, .point = point});
        m_Driver->Wait(0.1f);
    };
    const Vec2 start = kScreenSize / 2.0f;

    pointer(InputEvent::Type::PointerDown, start);
    // The press is reported by hand, and from here on the block follows the pointer.
    scroller.OnPressField();
    pointer(InputEvent::Type::PointerMove, start + Vec2(0, 40));
    const float dragged = block.Y();
    EXPECT_GT(dragged, 0);

    // The release falls while the scroller is hidden.
    scroller.GetNode().SetActive(false);
    pointer(InputEvent::Type::PointerUp, start + Vec2(0, 40));
    scroller.GetNode().SetActive(true);
    // The pointer goes 80 further after a release that the hidden scroller could not follow. The
    // block must stay where the drag left it, so the scroller has to find out that the pointer is
    // no longer held.
    pointer(InputEvent::Type::PointerMove, start + Vec2(0, 120));
    EXPECT_EQ(block.Y(), dragged);
}

}  // namespace
}  // namespace corvallen
