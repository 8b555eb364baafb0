/*
 * Drives the flagship through the on-screen controls and keys and checks the resulting turn, speed
 * and formation. The first tests play short input scripts against the controller that the battle
 * set up. The last two build a touch or pad controller by hand, fill in its nodes and sprites, and
 * only then call Init with the flagship.
 */
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/input/player_controller.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "support/battle_test.h"

namespace corvallen {
namespace {

class Steering : public BattleTest {
protected:
    Steering() {
        SetFleet({.escorts = {1, 2}});
        EnterStage(2);
        AwaitPlay();
        // The wait lets the ship row up to its full speed, from which the tests start.
        m_Driver->Wait(3);
    }

    // 1 means the ship's normal top speed. Tapping can take the share above that.
    static float SpeedShare() { return glm::length(Flagship().m_MoveSpeed) / Flagship().MaxMoveSpeed(); }
};

TEST_F(Steering, TheShipRowsByItselfAndObeysTheButtons) {
    EXPECT_NEAR(SpeedShare(), 1, 0.01f);

    Play("press Controls/Left\nwait 0.5\nrelease\nwait 0.1");
    const float angle = Flagship().m_RotationAngle;
    // Half a second of holding turns the ship by about half of its turn per second. The margin of
    // 8 degrees allows for the ship gaining and losing its turn.
    EXPECT_NEAR(angle, Flagship().RotationMaxSpeed() / 2, 8);
    Play("wait 0.3");
    // Compared exactly, because the ship must not drift at all once the turn has ended.
    EXPECT_EQ(Flagship().m_RotationAngle, angle);

    Play("tap Controls/Right\ntap Controls/Right");
    EXPECT_LT(Flagship().m_RotationAngle, angle);
    EXPECT_GT(SpeedShare(), 1.2f);

    Play("press Controls/Stop\nwait 4");
    // Holding the stop button slows the ship to a tenth of its speed, not to a standstill.
    EXPECT_NEAR(SpeedShare(), 0.1f, 0.01f);
}

TEST_F(Steering, TheFormationButtonNeedsAnEscortAfloat) {
    Play("tap Controls/Formation");
    for (PlayerSubShip* escort : Fleets().m_SubShipList) {
        EXPECT_TRUE(escort->m_IsUsingTactic);
        // Damage equal to the remaining health sinks each escort. The next tap then finds none
        // afloat and must leave the formation as the first tap set it.
        escort->DoDamage(escort->m_CurHealth);
    }
    Play("tap Controls/Formation");
    EXPECT_TRUE(Fleets().m_IsUsingTactic);
}

TEST_F(Steering, APauseSwallowsTheKeysAndLeavesNoButtonStuck) {
    // The button is let go during the pause, and that release must still end the turn. The space
    // key pressed before Resume must have no effect, while the one pressed half a second after
    // play goes on must work.
    Play("press Controls/Left\nkey back\nwait 0.5\nrelease\nkey space\ntap Resume\nwait 0.1");
    EXPECT_EQ(Flagship().TurnRotationInput, 0);
    EXPECT_FALSE(Fleets().m_IsUsingTactic);
    Play("wait 0.5\nkey space");
    EXPECT_TRUE(Fleets().m_IsUsingTactic);
}

TEST_F(Steering, WithAButtonForEachOarOnlyThatOarIsRowed) {
    // The battle's own controller is switched off so that only the hand-made one steers the
    // flagship.
    Battle().m_PlayerController->SetEnabled(false);
    auto& oars = SceneRoot().AddChild("Oars").Add<PlayerController_Touch>();
    oars.m_RowGaugeLeftSprite = &oars.GetNode().AddChild("Left").Add<Sprite>(Atlases::World());
    oars.m_RowGaugeRightSprite = &oars.GetNode().AddChild("Right").Add<Sprite>(Atlases::World());
    oars.Init(Flagship());

    oars.OnPressLeft();
    m_Driver->Wait(4);
    // A held oar draws its gauge down only as far as the limit for a press, while the other stays
    // full.
    EXPECT_NEAR(oars.m_RowGaugeLeftSprite->FillAmount(), 1 - PlayerShip::RowGaugeLimitByPress, 0.03f);
    EXPECT_NEAR(oars.m_RowGaugeRightSprite->FillAmount(), 1, 0.03f);

    const float right = Flagship().RowGaugeRight;
    oars.OnTapRight();
    // A tap counts at once, without a frame in between, and adds exactly the tap amount to the
    // right oar while the left is still held.
    EXPECT_FLOAT_EQ(Flagship().RowGaugeRight, right + Balance().GamePlayTapAmount());
}

TEST_F(Steering, ThePadAppearsUnderTheFingerAndItsKnobStaysWithinReach) {
    auto& pad = SceneRoot().AddChild("Pad").Add<PlayerController_Pad>();
    pad.m_PadPivot = &pad.GetNode().AddChild("Pivot");
    pad.m_PadSprite = &pad.m_PadPivot->AddChild("Knob").Add<Sprite>(Atlases::Ui());
    pad.Init(Flagship());
    const auto point = [&](Vec2 place) {
        // The event takes effect only when a frame runs, so each move is followed by one.
        Input::Post({.type = InputEvent::Type::PointerMove, .point = place});
        m_Driver->RunFrame();
    };

    const Vec2 start = kScreenSize / 2.f + Vec2(10, 20);
    point(start);
    pad.OnPressMoveScreen();
    // Without a UI camera the middle of the screen is the origin, so a touch 10 right and 20 up of
    // it puts the pivot at (10, 20).
    EXPECT_EQ(pad.m_PadPivot->Position(), Vec3(10, 20, 0));
    // Each row holds the drag, the knob's place and the heading. The heading is a unit vector
    // opposite to the drag: pulling right heads left. The knob follows a drag of 32 in full but
    // stops at 50 when pulled 128.
    const std::tuple<Vec2, Vec3, Vec3> drags[] = {
        {{0, 0}, kZero, kZero}, {{32, 0}, {32, 0, 0}, -kRight}, {{0, -128}, {0, -50, 0}, kUp}};
    for (const auto& [drag, knob, heading] : drags) {
        point(start + drag);
        EXPECT_TRUE(pad.m_PadPivot->IsActiveSelf());
        EXPECT_EQ(pad.m_PadSprite->GetNode().LocalPosition(), knob);
        EXPECT_EQ(Flagship().m_HeadDirection, heading);
    }
    pad.OnReleaseMoveScreen();
    m_Driver->RunFrame();
    EXPECT_FALSE(pad.m_PadPivot->IsActiveSelf());
    EXPECT_EQ(Flagship().m_HeadDirection, kZero);

    // A UI camera from the layout places the pivot at its own world point of the touch.
    Node& uiCamera = SceneRoot().AddChild("UiCamera", Vec3(100, 0, 0));
    uiCamera.SetActive(false);
    // With half the screen height as its size the camera shows one unit per pixel. Its own place
    // at x = 100 is added to the offset of 10, which gives 110.
    pad.m_UICamera = &uiCamera.Add<Camera>(kScreenSize.y / 2);
    point(start);
    pad.OnPressMoveScreen();
    EXPECT_NEAR(pad.m_PadPivot->Position().x, 110, 1e-3f);
    EXPECT_NEAR(pad.m_PadPivot->Position().y, 20, 1e-3f);
}

}  // namespace
}  // namespace corvallen
