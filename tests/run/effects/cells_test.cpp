/*
 * Tests effect cells, the small sprites that an effect launches, and the emitters that launch
 * them. Build makes a cell of a given kind with fixed settings, Clone puts a copy into the scene,
 * and Launch resets it and sets it moving. A test then runs frames and reads when the cell hides
 * and how it ends. The later tests hang whole emitters from m_Owner, switch them on and off, and
 * count their shown children.
 */
#include <set>

#include "engine/anim/sprite_animator.h"
#include "engine/contacts/collider.h"
#include "run/effects/burst_cells.h"
#include "run/effects/effects_test.h"
#include "run/effects/emitter_cells.h"

namespace corvallen {
namespace {

constexpr Color kTemplateColor = Color::Hex(0x123456);

/// A cell that is offset by (0.1, -0.2), moves by (0.5, 0.5) in just under 10 frames, and has a clip of just under 30.
template <class Cell, int kColorType = 0>
EffectCell& Build(Node& root) {
    auto& sprite = root.Add<Sprite>(Atlases::World(), "fire_0");
    sprite.SetColor(kTemplateColor);
    const auto frames = NumberedFrames("fire", 4);
    // This kind gets a clip whose name has a prefix, while _animationName stays "A" as for the
    // others, so the cell has to add the prefix itself.
    const bool prefixed = std::is_same_v<Cell, BulletEffectExplosionCellSpriteObject>;
    // Four frames at 8.1 a second last 0.494 s, which is 29.6 of the scene's frames, so the clip
    // is clearly over on frame 30.
    root.Add<SpriteAnimator>(sprite,
                             std::vector<SpriteClip>{{prefixed ? "BulletEffectCellSprite_A" : "A", frames, 8.1f}});
    auto& cell = root.Add<Cell>();
    cell._animationName = "A";
    // Equal bounds take the chance out of the draw, so the tests can expect exact positions.
    cell._minGapCreatePostion = cell._maxGapCreatePostion = {0.1f, -0.2f};
    cell._minGapMovePostion = cell._maxGapMovePostion = Vec2(0.5f);
    // The speed is a share of the way per second, not a distance: 6.1 / 60 is just over a tenth
    // per frame.
    cell._moveSpeed = 6.1f;
    if constexpr (requires { cell._moveMinSpeed; }) cell._moveMinSpeed = cell._moveMaxSpeed = 6.1f;
    if constexpr (kColorType > 0) cell._cellColorType = typename Cell::CellColorType{kColorType};
    return cell;
}

class CellsTest : public EffectsTest {
protected:
    static EffectCell& Clone(const Template<EffectCell>& build) { return *CloneCells(build, 1, SceneRoot()).front(); }
    static EffectCell& Launch(EffectCell& cell) {
        cell.ResetCellSpriteObject(kZero);
        cell.StartMoveAcation();
        return cell;
    }

    Node& m_Owner = SceneRoot().AddChild("Owner");
};

TEST_F(CellsTest, EachKindMovesAndEndsInItsOwnWay) {
    // The end points follow from Build. Offset plus move gives (0.1 + 0.5, -0.2 + 0.5) = (0.6,
    // 0.3), the drift. The outward kinds give the move the sign of the offset, so their y ends at
    // -0.2 - 0.5 = -0.7.
    constexpr Vec3 kOffset{0.1f, -0.2f, 0}, kDrifted{0.6f, 0.3f, 0}, kOutward{0.6f, -0.7f, 0}, kLifted{0, 0, -0.01f};
    const struct {
        const char* name;
        Template<EffectCell> build;
        int frames;
        Vec3 end;
        float scale, angle;
    } kinds[] = {
        {"magnet", Build<SubmarineMagnetEffectCellSpriteObject>, 12, kZero, 0, 100},
        {"double score", Build<SubmarineDoubleScoreEffectCellSpriteObject>, 12, kZero, 1, 70},
        {"booster", Build<SubmarineBoosterEffectCellSpriteObject>, 12, kDrifted, 1, 0},
        {"fever", Build<SubmarineFeverModeEffectCellSpriteObject>, 12, kDrifted, 1, 100},
        {"power shot", Build<SubmarinePowerShotEffectCellSpriteObject>, 12, kOffset, 1, 0},
        {"dead ready", Build<SubmarineDeadReadyEffectCellSpriteObject>, 30, kOffset, 1, 0},
        {"wake", Build<SubmarineDrivingEffectBubbleCellSpriteObject>, 12, kDrifted, 1, 0},
        {"twinkle", Build<CommonEffectObjectTwinkleCellSpriteObject>, 31, kZero, 1, 0},
        {"bullet flash", Build<BulletEffectExplosionBaseSpriteObject>, 30, kZero, 1, 0},
        {"enemy flash", Build<EnemyEffectExplosionBaseSpriteObject>, 30, kLifted, 1, 0},
        {"bullet splash", Build<BulletEffectExplosionSplashSpriteObject>, 12, kLifted, 3, 100},
        {"enemy splash", Build<EnemyEffectExplosionSplashSpriteObject>, 12, kLifted, 1, 100},
        {"bullet spark", Build<BulletEffectExplosionCellSpriteObject>, 30, kOutward, 1, 50},
        {"enemy debris", Build<EnemyEffectExplosionCellSpriteObject>, 30, kOutward, 1, 50},
        {"sub-weapon debris", Build<SubweaponEffectExplosionCellSpriteObject>, 30, kOutward, 1, 50},
        {"submarine debris", Build<SubmarineEtcEffectExplosionCellSpriteObject>, 30, kOutward, 1, 50},
        {"enemy bubble", Build<EnemyEffectBubbleCellSpriteObject>, 30, kDrifted, 1, 50},
        {"submarine bubble", Build<SubmarineEtcEffectBubbleCellSpriteObject>, 30, kDrifted, 1, 50},
        {"gather base", Build<SubmarineEtcEffectGatherBaseSpriteObject>, 12, kZero, 0, 0},
        {"gather cell", Build<SubmarineEtcEffectGatherCellSpriteObject>, 14, kZero, 0, 0},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const Node& cell = Launch(Clone(kind.build)).GetNode();
        // A cell that lives as long as its clip of 29.6 frames gives 30, or 31 for the twinkle.
        // One that ends with its move of 9.8 frames gives 12, because it is still shown at frame
        // 11.
        EXPECT_EQ(FramesUntilHidden(cell), kind.frames);
        EXPECT_THAT(cell.Position(), IsNear(kind.end));
        EXPECT_EQ(cell.Get<Sprite>()->Scale(), Vec2(kind.scale));
        EXPECT_NEAR(cell.Angle(), kind.angle, 0.01f);
    }
}

TEST_F(CellsTest, AColourTypeDrawsFromItsShadesOrKeepsTheColour) {
    // Rows without a number use type 0. A type for which a kind has no shades leaves the
    // template's colour, as type 2 does for the sub-weapon debris.
    const struct {
        Template<EffectCell> build;
        std::set<int> shades;
    } cases[] = {
        {Build<BulletEffectExplosionCellSpriteObject>, {0xffffff}},
        {Build<BulletEffectExplosionBaseSpriteObject>, {0x123456}},
        {Build<EnemyEffectExplosionSplashSpriteObject>, {0x123456}},
        {Build<EnemyEffectExplosionCellSpriteObject, 3>, {0x797979}},
        {Build<BulletEffectExplosionCellSpriteObject, 3>, {0x2fffae, 0x00ebb6, 0x13b5b1}},
        {Build<BulletEffectExplosionSplashSpriteObject, 3>, {0xff7026}},
        {Build<SubweaponEffectExplosionCellSpriteObject, 2>, {0x123456}},
        {Build<SubmarineEtcEffectExplosionCellSpriteObject, 2>, {0xfffa91}},
        {Build<SubmarineBoosterEffectCellSpriteObject, 1>, {0x123456}},
        {Build<SubmarineFeverModeEffectCellSpriteObject, 1>, {0xffa20c, 0xc81ee6, 0xffdc42, 0xff4262}},
    };
    for (const auto& test : cases) {
        EffectCell& cell = Clone(test.build);
        std::set<int> seen;
        // Sixty launches give one shade out of four ample chance to turn up. The sets are compared
        // whole, so a missing shade fails as surely as a foreign one.
        for (int launch = 0; launch < 60; ++launch) {
            const Color color = Launch(cell).GetNode().Get<Sprite>()->GetColor() * 255;
            seen.insert(RoundToInt(color.r) << 16 | RoundToInt(color.g) << 8 | RoundToInt(color.b));
        }
        EXPECT_EQ(seen, test.shades);
    }
}

TEST_F(CellsTest, DarkGreyDrawsAShadeLikeTheOtherColourTypes) {
    // So the flight that is drawn after the tint does not depend on the colour type.
    const auto flight = [&](const Template<EffectCell>& build) {
        Restart();
        EffectCell& cell = Clone(build);
        // The move is now drawn between 0.5 and 1, so a tint that took one random number more or
        // fewer would change where the cell ends. Restart has to begin the same sequence for both
        // flights.
        cell._maxGapMovePostion = Vec2(1);
        Launch(cell);
        RunFrames(15);
        return cell.Position();
    };
    EXPECT_EQ(flight(Build<EnemyEffectExplosionCellSpriteObject, 3>),
              flight(Build<EnemyEffectExplosionCellSpriteObject, 1>));
}

TEST_F(CellsTest, ACellGoesAtTheSpeedThatItHasAtEachStep) {
    EffectCell& cell = Launch(Clone(Build<SubmarinePowerShotEffectCellSpriteObject>));
    RunFrames(3);
    // With no speed from here on the cell makes no headway, and -1 means that it is still shown
    // 300 frames later.
    cell._moveSpeed = 0;
    EXPECT_EQ(FramesUntilHidden(cell.GetNode()), -1);
}

TEST_F(CellsTest, AWakeBubbleStopsItsClipWhereItArrives) {
    const Node& bubble = Launch(Clone(Build<SubmarineDrivingEffectBubbleCellSpriteObject>)).GetNode();
    // Frame 11 is the last before the bubble hides. Its clip would run to frame 30, so it was the
    // arrival that stopped it.
    RunFrames(11);
    EXPECT_THAT(bubble.Position(), IsNear(Vec3(0.6f, 0.3f, 0)));
    EXPECT_TRUE(bubble.IsActiveSelf());
    EXPECT_FALSE(bubble.Get<SpriteAnimator>()->IsPlaying());
}

TEST_F(CellsTest, ACellThatWasCutOffPlaysItsWholeClipNextTime) {
    EffectCell& cell = Launch(Clone(Build<EnemyEffectBubbleCellSpriteObject>));
    RunFrames(20);
    // Twenty of the 30 frames are used up here. Had the clip kept its place, the next launch would
    // end after about ten.
    cell.InitCellSpriteObject();
    EXPECT_EQ(FramesUntilHidden(Launch(cell).GetNode()), 30);
}

TEST_F(CellsTest, SwitchedEmittersLaunchAtTheirIntervalsAndRestartClean) {
    const auto check = [&]<class Emitter>(Emitter& emitter, auto turn, float interval, bool pins) {
        SCOPED_TRACE(emitter.GetNode().Name());
        // This cell never moves or ends, so the shown ones count the launches.
        emitter._cellGameObject = [](Node& root) -> EffectCell& {
            return root.Add<CommonEffectObjectTwinkleCellSpriteObject>();
        };
        emitter._cellObjectCreateNumber = 2;
        // A second set-up, as at the next start after a game over, makes no more cells.
        for (int setUp = 0; setUp < 2; ++setUp) {
            if constexpr (requires { emitter.InitializeEffectObject(); }) {
                emitter.InitializeEffectObject();
            } else {
                emitter.InitializeEffectObject(false, 1, 1);
            }
        }
        ASSERT_EQ(emitter.GetNode().Children().size(), 2u);
        const auto shown = [&] { return ShownChildren(emitter.GetNode()); };
        EXPECT_FALSE(emitter.IsActiveSelf());

        std::invoke(turn, emitter, true);
        // The first cell comes in the first frame, the second an interval later. For the booster
        // 0.05 s is three frames: one cell is out after three, two after five.
        RunSeconds(interval);
        ASSERT_EQ(shown().size(), 1u);
        RunFrames(2);
        ASSERT_EQ(shown().size(), 2u);
        // Pushed up by 1, a pinned cell is back near 0 a frame later, while a free one stays near
        // 1.
        shown()[0]->Translate(kUp);
        RunFrames();
        EXPECT_NEAR(shown()[0]->Position().y, pins ? 0 : 1, 0.1f);

        std::invoke(turn, emitter, false);
        EXPECT_FALSE(emitter.IsActiveSelf());
        // The cells of the first run must be gone, and turning on twice must not start two
        // launchers: one frame later a single cell is out.
        std::invoke(turn, emitter, true);
        std::invoke(turn, emitter, true);
        EXPECT_EQ(shown().size(), 0u);
        RunFrames();
        EXPECT_EQ(shown().size(), 1u);
    };
    check(
        AddMagnetEffect(m_Owner), [](auto& magnet, bool on) { magnet.ChangeStateSubmarineMagnetEffect(false, on); },
        0.8f, true);
    check(AddBoosterEffect(m_Owner), &SubmarineBoosterEffectObject::ChangeStateSubmarineBoosterEffect, 0.05f, false);
    check(AddFeverModeEffect(m_Owner), &SubmarineFeverModeEffectObject::ChangeStateSubmarineFeverModeEffect, 0.1f,
          false);
    check(AddPowerShotEffect(m_Owner), &SubmarinePowerShotEffectObject::ChangeStateSubmarinePowerShotEffect, 0.1f,
          false);
    check(AddDoubleScoreEffect(m_Owner), &SubmarineDoubleScoreEffectObject::ChangeStateSubmarineDoubleScoreEffect, 0.4f,
          true);
    check(AddDeadReadyEffect(m_Owner), &SubmarineDeadReadyEffectObject::ChangeStateSubmarineDeadReadyEffect, 0.3f,
          false);
}

TEST_F(CellsTest, TheMagnetReachesAsFarAsItsSourcesTogether) {
    auto& magnet = AddMagnetEffect(m_Owner);
    const float& radius = magnet.GetNode().Get<SphereCollider>()->m_Radius;
    // The switch names a source first: false is the one of radius 0.25, on from the start, and
    // true the one of 0.5. Together they reach 0.75. Turning the first on again adds nothing, so
    // one turn off leaves 0.5.
    magnet.InitializeEffectObject(true, 0.25f, 0.5f);
    EXPECT_EQ(radius, 0.25f);
    magnet.ChangeStateSubmarineMagnetEffect(true, true);
    EXPECT_EQ(radius, 0.75f);
    magnet.ChangeStateSubmarineMagnetEffect(false, true);
    magnet.ChangeStateSubmarineMagnetEffect(false, false);
    EXPECT_EQ(radius, 0.5f);
}

TEST_F(CellsTest, TheWakeFollowsTheSpeedAndItsBubblesOutliveAStop) {
    auto& wake = AddDrivingEffect(m_Owner);
    wake.InitialzieEffectObject(kLeft);
    // A game speed of 2 gives bubbles 0.7 times as fast. At 5 that ratio would give 3.5, but 2.1
    // is expected, so they fall behind a fast run.
    for (const auto& [game, bubble] : {std::pair{2.f, 1.4f}, {5.f, 2.1f}}) {
        wake.ChangeEffectPerSpeed(game);
        wake.EffectPlay();
        RunFrames();
        EXPECT_FLOAT_EQ(ShownChildren(wake.GetNode()).at(0)->Get<EffectCell>()->_moveSpeed, bubble);
    }
    wake.EffectStop();
    RunFrames(10);
    EXPECT_EQ(ShownChildren(wake.GetNode()).size(), 1u);
    RunSeconds(1);
    EXPECT_EQ(ShownChildren(wake.GetNode()).size(), 0u);
}

TEST_F(CellsTest, ATwinkleWaitsOneIntervalAndSparklesInFrontOfItsOwner) {
    auto& twinkle = AddTwinkleEffect(m_Owner);
    twinkle.ResetEffectObject(kUp, Vec2(0));
    twinkle.StartAction();
    // Unlike the switched emitters, a twinkle launches nothing in its first frames. The spread of
    // 0 puts the sparkle exactly on the given place.
    RunFrames(11);
    EXPECT_EQ(ShownChildren(twinkle.GetNode()).size(), 0u);
    RunFrames(2);
    EXPECT_THAT(ShownChildren(twinkle.GetNode()).at(0)->Position(), IsNear(Vec3(0, 1, -1)));
}

}  // namespace
}  // namespace corvallen
