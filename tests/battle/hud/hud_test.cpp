/*
 * Puts the battle's HUD through direct calls, scripted taps and posted keys, then reads back what
 * its widgets show and which codes it reports. Tests that need a moving battle wait for play to
 * begin, while those that only feed numbers to a gauge or start an animation stop once the stage
 * is entered. Timed checks look shortly before and shortly after an expected end, so changing the
 * length of an animation means changing the waits here. The last two tests use the bare engine,
 * with no battle behind them.
 */
#include "battle/hud/banners.h"
#include "battle/hud/battle_alerts.h"
#include "battle/hud/booster_cut_in.h"
#include "battle/hud/fever_gauge.h"
#include "battle/ships/input/player_controller.h"
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "foundation/pools/pool_manager.h"
#include "hud_fixture.h"
#include "scenes/battle/hud_layout.h"
#include "social/rewards/coupon_alerts.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using testing::ElementsAre;

// The gauge covers a tenth of the remaining gap on each call.
TEST_F(HudTest, HealthBarEasesAndWarnsBelowThreeTenths) {
    EnterStage(kPlainStage);
    // A known start makes the easing exact: from 0 towards 1, the first call gives 0.1 and the
    // second 0.1 + 0.9 * 0.1 = 0.19.
    Hud().m_HealthGaugeValue = 0;
    Hud().DisplayHealthGauge(100, 100);
    Hud().DisplayHealthGauge(100, 100);
    EXPECT_FLOAT_EQ(Hud().m_HealthGaugeBar->FillAmount(), 0.19f);

    const Tween& warning = *Hud().m_HealthWarningTweens.front();
    Hud().DisplayHealthGauge(29, 100);
    EXPECT_TRUE(warning.IsShown() && warning.IsPlaying());
    // The limit itself is healthy: 29 of 100 warns, 30 of 100 doesn't.
    Hud().DisplayHealthGauge(30, 100);
    EXPECT_FALSE(warning.IsShown());

    const float before = Hud().m_HealthGaugeValue;
    // Nothing out of nothing counts as empty, so the gauge eases a tenth of the way down, to 0.9
    // of its value.
    Hud().DisplayHealthGauge(0, 0);
    EXPECT_FLOAT_EQ(Hud().m_HealthGaugeValue, before * 0.9f);
    // Turns the warning on again, so that the next call has something to switch off. That call has
    // health but a maximum of 0, which fills the gauge at once with no easing.
    Hud().DisplayHealthGauge(29, 100);
    Hud().DisplayHealthGauge(50, 0);
    EXPECT_FLOAT_EQ(Hud().m_HealthGaugeValue, 1);
    EXPECT_FALSE(warning.IsShown());
}

TEST_F(HudTest, FeverGaugeSnapsAndShinesOnlyWhenFull) {
    EnterStage(kPlainStage);
    const FeverGauge& gauge = *Hud().m_FeverGauge;
    // Ten calls are enough only because this gauge snaps. Eased by tenths like the health bar, it
    // would have climbed from 0 to about 0.64.
    for (int step = 0; step < 10; ++step) Hud().DisplayFeverGauge(99, 100);
    EXPECT_NEAR(gauge.m_GaugeSprite->FillAmount(), 0.99f, 0.002f);
    EXPECT_FALSE(gauge.m_FullEffect->IsActiveSelf());

    // Unlike the health bar, this gauge takes 0 of 0 as full and lights the effect.
    Hud().DisplayFeverGauge(0, 0);
    EXPECT_EQ(gauge.m_GaugeSprite->FillAmount(), 1);
    EXPECT_TRUE(gauge.m_FullEffect->IsActiveSelf());
}

TEST_F(HudTest, PvpShowsItsOwnCountersAndIgnoresTheBackKey) {
    EnterPvp(OpponentWith({}));
    // Minutes are written without padding and seconds with two digits, so 65 reads 1:05 and 9
    // reads 0:09.
    for (const auto& [seconds, text] : {std::pair{600, "10:00"}, {65, "1:05"}, {9, "0:09"}}) {
        Hud().UpdatePVPUI(1, 1, seconds);
        EXPECT_TRUE(Driver::Shows(text)) << text;
    }
    AwaitPlay();
    EXPECT_FALSE(Driver::IsShown("Specials"));
    // The back key opens no pause panel in PvP, but the pause button still does.
    Play("key back\ngone PausePanel 0\ntap Hud/Pause\nawait PausePanel 0");
}

TEST_F(HudTest, EveryKeyHoldsItsSteeringButton) {
    PlayStage();
    const auto& steering = *Scenes::Find<PlayerController_Touch2>();
    // The pointers lead into the live controller, so each check reads the flag as the last frame
    // left it. Two keys share each flag.
    const std::pair<Key, const bool*> cases[] = {
        {Key::Left, &steering.m_PressLeft}, {Key::A, &steering.m_PressLeft},    {Key::Right, &steering.m_PressRight},
        {Key::D, &steering.m_PressRight},   {Key::Down, &steering.m_PressStop}, {Key::S, &steering.m_PressStop},
    };
    for (const auto& [key, held] : cases) {
        for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
            Input::Post({.type = type, .key = key});
            // A posted event waits for the next frame, so the flag can't be checked before one has
            // run.
            m_Driver->RunFrame();
            EXPECT_EQ(*held, type == InputEvent::Type::KeyDown) << static_cast<int>(key);
        }
    }
}

TEST_F(HudTest, ASpecialGreysOnceUsedAndKeepsItsPicture) {
    SetFleet({.character = 3});
    Equip(Constant::VX730_ITEM_SHOUT);
    PlayStage();
    EXPECT_EQ(Hud().m_ShoutSprite->GetColor(), kWhite);
    EXPECT_EQ(Hud().m_SingijeonSprite->GetColor(), kGrey);
    // Only the shout was equipped. Tapping a special the player doesn't have makes the driver
    // throw instead of passing silently.
    EXPECT_THROW(m_Driver->Tap("Specials/Singijeon"), DriveError);

    Play("key 3\nkey 1");
    EXPECT_TRUE(Hud().m_CutInFxAnimation_Shout->IsPlaying());
    EXPECT_EQ(Hud().m_ShoutSprite->GetColor(), kGrey);
    EXPECT_EQ(Hud().m_InvincibleSprite->GetColor(), kGrey);
    // Using a special changes its colour alone. The picture gives way to `skill_none` only when
    // the buttons are set up without the special.
    EXPECT_EQ(Hud().m_InvincibleSprite->SpriteName(), "skill_invincible");

    Hud().InitItemButton(false, false, false);
    EXPECT_EQ(Hud().m_InvincibleSprite->SpriteName(), "skill_none");
}

TEST_F(HudTest, PauseStopsTheBattleAndCoversTheButtons) {
    Equip(Constant::VX730_ITEM_SHOUT);
    PlayStage();
    Play("key back\nawait PausePanel 0");
    const Vec3 place = Flagship().Position();
    // A special's key pressed under the pause panel must not start the special, nor may the ship
    // drift during the second that follows. The move seen after the panel closes proves that the
    // ship would otherwise have changed place.
    Play("key 1\nwait 1");
    EXPECT_EQ(Flagship().Position(), place);
    EXPECT_FALSE(Battle().IsPlayingSpecialAction());

    Play("key back\ngone PausePanel 0\nwait 0.5");
    EXPECT_NE(Flagship().Position(), place);

    // Coming back to the app brings the pause panel up again, which is why there is a Resume
    // button to tap.
    Scenes::Current().Broadcast(&Component::OnResume);
    Play("tap PausePanel/Frame/Resume");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, ContinueOfferShowsPresentAmountsAndReportsTheChoice) {
    PlayStage();
    RecordCodes();
    Balance().CrystalExpendForContinue(1500);
    Player().SetGameJewel(2345);
    // The back key answers like Decline, so the three rounds give one code for buying and two for
    // declining. Each offer must be gone before the next is loaded.
    for (const char* answer : {"tap Accept", "tap Decline", "key back"}) {
        Hud().Load_Continue_PopupView();
        Play(fmt::format("expect 1,500\nexpect 2,345\n{}\ngone Continue 0", answer));
    }
    EXPECT_THAT(m_Codes, ElementsAre(HudCode::kContinueBought, HudCode::kContinueDeclined, HudCode::kContinueDeclined));
}

TEST_F(HudTest, ACutInRestartsFreezesInAPauseAndEndsAfterItsLength) {
    PlayStage();
    const Sprite& band = *Hud().m_CutInFxAnimation_Continue->m_Sprite;
    Hud().PlayCutInFXAnimation_Continue(1);
    m_Driver->Wait(0.5f);
    EXPECT_EQ(band.Alpha(), 1);

    Hud().PauseModule();
    // Started during a pause, the cut-in takes the second picture and goes back to its first
    // moment. Its alpha is still 0.08 after two seconds, where the first run had reached 1 in half
    // a second.
    Hud().PlayCutInFXAnimation_Continue(2);
    m_Driver->Wait(2);
    EXPECT_EQ(band.SpriteName(), "cutin_go_2");
    EXPECT_FLOAT_EQ(band.Alpha(), 0.08f);

    Hud().OnClickResumeGameButton();
    // The paused seconds don't count: after resuming, the cut-in still plays at 1.45 seconds and
    // has ended by 1.6.
    m_Driver->Wait(1.45f);
    EXPECT_TRUE(Hud().IsPlayingCutInAnimation());
    m_Driver->Wait(0.15f);
    EXPECT_FALSE(Hud().IsPlayingCutInAnimation());
    EXPECT_FALSE(band.IsShown());
}

TEST_F(HudTest, NewsNeverHoldsThePlay) {
    PlayStage();
    Hud().PlayCutInFxAnimation_PvpGo(1);
    Hud().PlayCutInFxAnimation_Incoming();
    Hud().PlayItemShipIncomingAnimation();
    Hud().m_TacticAnimation->PlayAnimation(0);
    // All the words must be up at this point, or the check below would pass merely because nothing
    // was playing.
    Play("await Wave/Words 0\nawait ItemShip/Words 0\nawait Tactic/Words 0");
    EXPECT_FALSE(Hud().IsPlayingCutInAnimation());
}

TEST_F(HudTest, ReturnWarningCountsWholeSecondsAndStartsAfresh) {
    EnterStage(kPlainStage);
    ReturnToBattleWarningAnimation& warning = *Battle().m_ReturnToBattleWarningAnimation;
    // The fraction is cut off towards zero, not rounded down: 2.7 shows 2, -0.5 shows 0 rather
    // than -1, and -3.5 shows -3.
    for (const auto& [time, text] : {std::pair{2.7f, "2"}, {0.99f, "0"}, {-0.5f, "0"}, {-3.5f, "-3"}}) {
        warning.StartAnimation();
        warning.UpdateTimer(time);
        m_Driver->Wait(0.1f);
        EXPECT_EQ(warning.m_CountingLabel->Text(), text);
    }
    // The sprite has already begun to fade here, which gives the restart below an alpha to put
    // back to 1.
    EXPECT_LT(warning.m_WarningSprite->Alpha(), 0.95f);

    warning.StopAnimation();
    EXPECT_FALSE(warning.m_WarningSprite->IsShown() || warning.m_CountingLabel->IsShown());
    warning.StartAnimation();
    EXPECT_EQ(warning.m_WarningSprite->Alpha(), 1);
}

// Angle 0 points right, so a flagship to the left of the middle expects 0 and one to the right
// expects 180.
TEST_F(HudTest, ReturnWarningPointsFromTheFlagshipToTheMiddleOfTheArea) {
    PlayStage();
    const Node& arrow = SceneRoot().GetInChildren<HomePointer>()->m_Arrow->GetNode();
    // Ten units beyond the allowed distance, so that the arrow is up in every case.
    const float out = Balance().GamePlayReturnToBattleMaxDistance() + 10;
    for (const auto& [place, angle] : {std::pair{Vec2{out, 0}, 180.0f},
                                       {Vec2{0, out}, -90.0f},
                                       {Vec2{-out, 0}, 0.0f},
                                       {Vec2{3, -out}, 90 + std::atan2(3.0f, out) * kRadToDeg}}) {
        Flagship().SetPosition(Vec3(place, 0));
        m_Driver->Wait(0.1f);
        ASSERT_TRUE(arrow.IsActiveInHierarchy());
        // `remainder` folds the difference into -180 to 180, so an arrow at 270 agrees with an
        // expected -90. Two degrees of leeway cover the ship's own movement during the wait.
        EXPECT_NEAR(std::remainder(arrow.Angle() - angle, 360.0f), 0, 2) << place.x << " " << place.y;
    }
    Flagship().SetPosition(kZero);
    m_Driver->Wait(0.1f);
    EXPECT_FALSE(arrow.IsActiveInHierarchy());
}

TEST_F(HudTest, BossWarningReportsItsEndAndHides) {
    EnterStage(kPlainStage);
    auto& warning = *SceneRoot().GetInChildren<InGameBossWarningAnimation>();
    std::vector<int> reports;
    // The listener collects every report, so an end told twice would fail as surely as one never
    // told.
    warning.PlayAnim(Listener<int>([&reports](int state) { reports.push_back(state); }));
    Play("wait 2.4\nawait BossWarning 0\ngone BossWarning 0.2");
    EXPECT_THAT(reports, ElementsAre(InGameBossWarningAnimation::kFinished));
}

TEST_F(HudTest, BoosterCutInHasEveryPictureAndKeepsItsWordsForAnUnknownType) {
    EnterStage(kPlainStage);
    CutIn& cutIn = *Hud()._boosterCutIn;
    // Type 3 has no words of its own and keeps those of type 2, hence the repeated last entry. The
    // types must be played in this order for that to show.
    const char* words[] = {"cutin_booster_text", "cutin_lastattack_text", "cutin_continue_text", "cutin_continue_text"};
    for (int type = 0; type < std::ssize(words); ++type) {
        cutIn.Play(type + 1, type);
        Play("wait 0.7\nawait Booster/Parts 0");
        EXPECT_EQ(cutIn.m_CutInTextSprite->SpriteName(), words[type]);
        // The product is above zero only if both pictures have a width, so one missing picture is
        // enough to fail.
        EXPECT_GT(cutIn.spImage->NaturalSize().x * cutIn.m_CutInTextSprite->NaturalSize().x, 0);
        Play("gone Booster/Parts 1");
    }
}

TEST_F(HudTest, OnlyALostLoginLeadsFromAPausedBattleToTheTitle) {
    PlayStage();
    Hud().PauseModule();
    // Code 0 must leave the player in the paused battle; the common error code then leads to the
    // title.
    Hud()._uiRootAlertView->Event_Delegate_UIRootAlertView_Kakao(0);
    Play("await PausePanel");
    Hud()._uiRootAlertView->Event_Delegate_UIRootAlertView_Kakao(Constant::KAKAO_RESPONSE_CODE_Error_Common);
    m_Driver->RunFrame();
    EXPECT_EQ(Scenes::CurrentName(), Constant::SCENE_Main);
    // The pause had stopped time, and the title would stand still if the scale weren't put back.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, ThePartnerCouponShowsOnlyWhileItsFlagIsSet) {
    PlayStage();
    EXPECT_FALSE(Hud().m_boolPopupVelquist_Show);
    // With the flag down the call does nothing, so the view is still hidden when the flag is
    // raised.
    Hud().PopupView_VelquistCoupon();
    EXPECT_FALSE(Hud().m_EnglishCouponPopupView->IsActiveSelf());
    Hud().m_boolPopupVelquist_Show = true;
    Hud().PopupView_VelquistCoupon();
    EXPECT_TRUE(Hud().m_EnglishCouponPopupView->IsActiveSelf());
}

TEST_F(HudTest, ReadyAlertReportsItsEndAndHides) {
    EnterStage(kPlainStage);
    auto& alert = Instantiate(Template<ReadyGoAlertObject>(BuildReadyGoAlert));
    int reports = 0;
    // Set before the start so that the end can't be missed. After two seconds there must be
    // exactly one report.
    alert.ReadyGoAlertObjectEvent.Set([&reports] { ++reports; });
    alert.InitReadyGoAction();
    alert.StartReadyGoAction();
    m_Driver->Wait(2);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(alert.IsShown());
}

using SpareAlertTest = EngineTest;

TEST_F(SpareAlertTest, TheFeverAlertLeavesItsRiderForThePool) {
    // The pool holds a single alert and doesn't grow, so a spawn that finds nothing shows that the
    // alert is still out.
    PoolManager::instance()->CreatePrefabPool(
        [](Node& root) {
            root.SetName("Fever");
            root.Add<FeverTimeAlertObject>();
        },
        1, true, 1);
    auto& alert = *PoolManager::Spawn<FeverTimeAlertObject>("Fever");
    Node& ship = SceneRoot().AddChild("Ship", kUp);
    alert.GetNode().SetParent(&ship);
    alert.ResetEffectObject(kRight);
    EXPECT_EQ(alert.Position(), kRight);
    // Any code but `kReturnToPool` would do for this step: the alert stays out of the pool. The
    // right code then takes it off the ship, and the next spawn hands out the very same node.
    alert.DestroyEffectObject(1);
    EXPECT_FALSE(PoolManager::Spawn("Fever"));
    alert.DestroyEffectObject(FeverTimeAlertObject::kReturnToPool);
    EXPECT_TRUE(ship.Children().empty());
    EXPECT_EQ(PoolManager::Spawn("Fever"), &alert.GetNode());
}

TEST_F(SpareAlertTest, TheTimeWarningPlaysForAsLongAsItSlides) {
    auto& warning = Spawn<InGameDeadByTimeWarning>();
    // The slide is wired by hand with the default timing. The warning counts as playing at 0.9
    // seconds and no longer at 1.1, when it has reached the end of its slide at 9.
    warning.m_PositionAnim = &warning.GetNode().Add<TweenPosition>(Vec2(0), Vec2(9, 0), TweenTiming{});
    EXPECT_FALSE(warning.IsPlaying());
    warning.PlayAnim();
    RunSeconds(0.9f);
    EXPECT_TRUE(warning.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(warning.IsPlaying());
    EXPECT_EQ(warning.Position().x, 9);
}

}  // namespace
}  // namespace corvallen
