/*
 * Checks small widget behaviours one at a time on a running engine, from fades and tweens to scene
 * switching. Each test spawns its component, sets the fields, lets a known number of frames or
 * seconds pass and then reads the result. Several tests therefore depend on exact frame counts,
 * and an extra frame would change what they see.
 */
#include "engine/anim/sprite_animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/startup/scene_switcher.h"
#include "foundation/widgets/qx_sprite_extend.h"
#include "foundation/widgets/screen_edges.h"
#include "foundation/widgets/small_behaviours.h"
#include "foundation/widgets/sprite_tweens.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using WidgetTest = EngineTest;

TEST_F(WidgetTest, AFadeStartsOneFrameInAndEndsAFrameAfterItsLastValue) {
    auto& sprite = Spawn<Sprite>(Atlases::Ui());
    auto& fader = sprite.GetNode().Add<QXSpriteExtend>();
    // A sixteenth is exact in binary, so the alpha values below can be compared for equality.
    constexpr float kFrame = 1.0f / 16;
    // The fade takes its first step as soon as it starts, so a frame of known length has to come
    // before it. One frame out of four gives 0.75 at once.
    m_Engine->RunFrame(kFrame);

    const RoutineHandle fade = fader.StartRoutine(fader.FadeOutFunction(4 * kFrame));
    // The routine still runs while alpha is 0 and ends only with the frame after that.
    for (const float alpha : {0.75f, 0.5f, 0.25f, 0.0f}) {
        EXPECT_EQ(sprite.Alpha(), alpha);
        EXPECT_TRUE(fade.IsRunning());
        m_Engine->RunFrame(kFrame);
    }
    EXPECT_FALSE(fade.IsRunning());

    fader.StartRoutine(fader.FadeInFunction(0));
    EXPECT_EQ(sprite.Alpha(), 1);

    const RoutineHandle backwards = fader.StartRoutine(fader.FadeOutFunction(-1));
    EXPECT_EQ(sprite.Alpha(), 0);
    m_Engine->RunFrame(kFrame);
    EXPECT_FALSE(backwards.IsRunning()) << "a time below zero does not fade for ever";
}

TEST_F(WidgetTest, SpriteTweensGoOnFromThePresentValue) {
    auto& sprite = Spawn<Sprite>(Atlases::Ui());
    // A duration of zero applies the colour at once, which gives the next tween red to start from.
    TweenSpriteColor::Begin(sprite.GetNode(), 0, kRed);
    EXPECT_EQ(sprite.GetColor(), kRed);

    TweenSpriteColor::Begin(sprite.GetNode(), 1, kGreen);
    auto& scale = TweenSpriteScale::Begin(sprite.GetNode(), 1, {3, 1});
    scale.updateTable = true;
    RunSeconds(0.5f);
    // Half-way from red to green the green part is 0.5, and half-way from 1 to 3 the scale is 2.
    EXPECT_NEAR(sprite.GetColor().g, 0.5, 0.02);
    EXPECT_NEAR(sprite.Scale().x, 2, 0.04);
    EXPECT_FALSE(scale.updateTable) << "there is no table above";

    // Without a sprite on its node the tween reads as black.
    EXPECT_EQ(Spawn<TweenSpriteColor>().Value(), kBlack);
}

TEST_F(WidgetTest, AScaleTweenMakesRoomOnlyInATableAboveIt) {
    Node& rows = Spawn<Table>().GetNode();
    Node& row = rows.AddChild("Row");
    row.Add<Sprite>(Atlases::Ui(), "white");
    // The row has a table of its own too, but the one that counts is on the parent node.
    row.Add<Table>();
    auto& grow = TweenSpriteScale::Begin(row, 1, {1, 3});
    grow.updateTable = true;
    RunFrames(2);
    EXPECT_TRUE(grow.updateTable) << "the rows' table is above it";

    Node& alone = Spawn<Table>().GetNode();
    alone.Add<Sprite>(Atlases::Ui(), "white");
    auto& lone = TweenSpriteScale::Begin(alone, 1, {1, 3});
    lone.updateTable = true;
    RunFrames(2);
    EXPECT_FALSE(lone.updateTable) << "a table on its own node is not above it";
}

TEST_F(WidgetTest, AnEdgePivotFollowsTheCamerasAspect) {
    auto& pivot = Spawn<ScreenEdgePivot>();
    pivot.m_Camera = &Spawn<Camera>(1.0f);
    pivot.m_Camera->m_Aspect = 0.5625f;
    pivot.m_HorizontalPivot = ScreenEdgePivot::HorizontalPivot::RIGHT;
    pivot.m_VerticalPivot = ScreenEdgePivot::VerticalPivot::BOT;
    RunFrames();
    // The right edge is 427 times the aspect of 0.5625, which makes 240.1875, and the bottom edge
    // is at -427.
    EXPECT_EQ(pivot.Position(), Vec3(240.1875f, -427, 0));
}

TEST_F(WidgetTest, RotationIsCountedInFrames) {
    // Seven frames hold two full threes, so a count of 3 turns twice. Both 1 and -1 turn at every
    // frame, and 0 never turns.
    for (const auto& [every, turns] : {std::pair{3, 2}, {1, 7}, {-1, 7}, {0, 0}}) {
        auto& rotor = Spawn<RotateByFrame>();
        rotor.RotationAngle = 10;
        rotor.RotateFrame = every;
        RunFrames(7);
        EXPECT_EQ(rotor.GetNode().LocalAngle(), 10 * turns) << every;
    }
}

TEST_F(WidgetTest, AnEffectDestroysItselfInTimeShownOrHidden) {
    for (const bool hidden : {false, true}) {
        FxDestory& effect = Spawn<FxDestory>();
        // The handle turns false once the node is destroyed, so it can be asked after the effect
        // has gone.
        const Handle<Node> node = effect.GetNode();
        RunFrames();
        // Hidden only after its first frame, the effect must still go after about a second, so its
        // time cannot depend on being shown.
        if (hidden) effect.SetActive(false);
        RunSeconds(0.9f);
        EXPECT_TRUE(node) << hidden;
        RunSeconds(0.15f);
        EXPECT_FALSE(node) << hidden;
    }
}

TEST_F(WidgetTest, OnlyASquatScreenGetsTheWiderDesign) {
    // The aspects are 0.5625 and 0.75, and only the second gets the width of 638. The root's scale
    // is the screen width divided by the design width, so the division below recovers the latter.
    for (const auto& [screen, width] : {std::pair{Vec2(1080, 1920), 480.f}, {{1536, 2048}, 638.f}}) {
        auto& adjuster = Spawn<UIRootAdjustManager>();
        adjuster.root = &adjuster.GetNode();
        adjuster.m_ScreenSize = screen;
        RunFrames(2);
        EXPECT_FLOAT_EQ(kScreenSize.x / adjuster.root->LocalScale().x, width);
    }
}

TEST_F(WidgetTest, EachPressOfPPlaysTheExplosionOnce) {
    auto& player = Spawn<ExplosionTestPlayer>();
    player.m_Explosion = &Spawn<SpriteAnimator>(Spawn<Sprite>(Atlases::Ui()),
                                                std::vector<SpriteClip>{{"Blast", {"sparkle", "sparkle"}}});
    int played = 0;
    player.m_Explosion->Completed.Set([&](const std::string&) { ++played; });
    // Only the two KeyDown events count. The second after each event lets the clip finish before
    // the next press.
    for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp, InputEvent::Type::KeyDown}) {
        Input::Post({.type = type, .key = Key::P});
        RunSeconds(1);
    }
    EXPECT_EQ(played, 2);
}

TEST_F(WidgetTest, TheSwitcherLoadsScenesByTheirPosition) {
    const auto empty = [](Node&) {};
    // The names differ from the numbers in the methods, so a load can succeed only by position:
    // LoadScene2 reaches Two, the third in the list.
    Restart({{"Zero", empty}, {"One", empty}, {"Two", empty}});
    for (const auto& [load, name] :
         {std::pair{&SceneSwitcher::LoadScene2, "Two"}, {&SceneSwitcher::LoadScene1, "One"}}) {
        (Spawn<SceneSwitcher>().*load)();
        // The new scene is current only after a frame has run.
        RunFrames();
        EXPECT_EQ(Scenes::CurrentName(), name);
    }
}

}  // namespace
}  // namespace corvallen
