/*
 * Runs a tutorial page of two steps and the circling finger through simulated time, and checks
 * what shows and what is reported. The page's sprites and labels are built by hand and assigned
 * before the page is initialised, after which each load starts one step.
 */
#include <cmath>

#include "engine/anim/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/tutorial/tutorial_child_view.h"
#include "foundation/tutorial/tutorial_finger_anim.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using testing::ElementsAre;
using TutorialTest = EngineTest;

// Adds a child named after its clip, with a looping fade. The node owns the sprite, so the pointer
// lasts only as long as the page does.
Sprite* Animated(Node& page, std::string_view clip) {
    Node& node = page.AddChild(std::string(clip));
    node.Add<ClipPlayer>().AddClip(std::string(clip)).Fade(node, {{0, 0}, {10, 1}}).Loop();
    return &node.Add<Sprite>(Atlases::Ui());
}

TEST_F(TutorialTest, APagePlaysOneStepForEachLoad) {
    auto& page = Spawn<TutorialStepPage>(
        2, std::vector<TutorialStep>{{.title = "Helm", .message = "Steer.", .focus = {{{10, 20}, {120, 50}}}},
                                     {.title = "Guns", .message = "Fire."}});
    Node& node = page.GetNode();
    page._tutorialIntroducerCharacterSprite = Animated(node, page.kEnterClip);
    page._tutorialTouchSprite = Animated(node, page.kTouchClip);
    const Sprite* focus = page._tutorialFocusSptire = Animated(node, page.kFocusClip);
    page._tutorialMessageBalloonSprite = &node.AddChild("Balloon").Add<Sprite>(Atlases::Ui());
    page._tutorialMessageBalloonTitleLabel = &node.AddChild("Title").Add<Label>();
    const Label* message = page._tutorialMessageBalloonContentsLabel = &node.AddChild("Message").Add<Label>();
    std::vector<int> reports;
    // Packs both values into one number: 21 is page 2 with state 1.
    page.TutorialChildViewEvent.Set([&](int number, int state) { reports.push_back(number * 10 + state); });
    page.InitLoadTutorialChildView();

    page.LoadTutorialChildView();
    RunSeconds(0.6f);
    EXPECT_TRUE(focus->IsShown());
    EXPECT_EQ(focus->Size(), Vec2(120, 50));
    // The focus comes first; the message follows later in the same step.
    EXPECT_FALSE(message->IsShown());
    RunSeconds(1.8f);
    EXPECT_EQ(message->Text(), "Steer.");
    EXPECT_THAT(reports, ElementsAre(21));
    RunSeconds(0.3f);
    EXPECT_TRUE(page._tutorialTouchSprite->IsShown());
    // Full alpha shows that the looping fade no longer changes the focus.
    EXPECT_EQ(focus->Alpha(), 1);

    page.LoadTutorialChildView();
    // The second step has no focus area, so the frame of the first must be gone.
    RunSeconds(2);
    EXPECT_FALSE(focus->IsShown());
    // A load after the last step reports a start, 21, and no end.
    page.LoadTutorialChildView();
    RunSeconds(3);
    EXPECT_THAT(reports, ElementsAre(21, 22, 21, 23, 21));
}

TEST_F(TutorialTest, TheFingerCirclesClockwiseFromTheLeftEdgeAndHides) {
    auto& camera = Spawn<Camera>(100.0f);
    camera.m_Aspect = 0.5f;
    auto& finger = Instantiate<TutorialFingerAnim>([&](Node& root) -> TutorialFingerAnim& {
        auto& built = root.Add<TutorialFingerAnim>();
        built.m_CurCam = &camera;
        return built;
    });
    // The left edge is the camera's 100 times the aspect of 0.5, to the left of the centre.
    EXPECT_EQ(finger.Position().x, -50);
    RunFrames(12);
    EXPECT_NEAR(finger.Position().x, 0, 0.5) << "a quarter turn from the top";
    RunFrames(89);
    EXPECT_TRUE(finger.IsShown()) << "the timer's hundred steps of 0.02 add up to a little less than 2";
    // The circle has its centre at -25 and a radius of 25. After 12 and 89 frames of 0.02 the
    // angle stands at 2.02 turns, 7.2 degrees past the top.
    EXPECT_NEAR(finger.Position().x, -25 + 25 * std::sin(2.02f * 360 * kDegToRad), 0.01);
    RunFrames();
    EXPECT_FALSE(finger.IsShown());
}

}  // namespace
}  // namespace corvallen
