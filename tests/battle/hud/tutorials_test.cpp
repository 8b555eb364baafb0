/*
 * Plays the in-battle tutorials through the real scene: an overlay whose steps are a list of
 * nodes, and a paged tour opened from the HUD. The driver supplies taps, keys and waits, and the
 * checks read back which steps show, the sea's colour, the flagship's place and the reported
 * codes. A stage has to be running first, since overlay and HUD are reached through the live
 * battle.
 */
#include "battle/effects/background_manager.h"
#include "battle/hud/game_play_scene_tutorial_pages.h"
#include "battle/hud/game_play_scene_tutorial_view.h"
#include "battle/hud/game_play_tutorial.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "foundation/constant_codes.h"
#include "hud_fixture.h"

namespace corvallen {
namespace {

class TutorialsTest : public HudTest {
protected:
    static GamePlayTutorial& Overlay() { return *Battle().m_TutorialManager; }
    static Color Sea() { return Battle().m_BackgroundManager->m_BackgroundSprite->GetColor(); }

    // Gives indices rather than nodes, so one match proves both that the right step shows and that
    // no other does.
    static std::vector<int> ShownSteps() {
        std::vector<int> shown;
        for (int index = 0; const Node* step : Overlay().TutorialObjectList) {
            if (step->IsActiveInHierarchy()) shown.push_back(index);
            ++index;
        }
        return shown;
    }
};

TEST_F(TutorialsTest, EachTapTurnsAStepAndTheLastReleasesThePlay) {
    Equip(Constant::VX730_ITEM_SHOUT);
    PlayStage(1);
    const Vec3 start = Flagship().Position();
    // The taps all land where the shout button is, and its sprite must still be white after the
    // last one.
    const Vec2 onShoutButton = Canvas::ToScreen(Hud().m_ShoutButton->Position());
    for (int step = 0; step < std::ssize(Overlay().TutorialObjectList); ++step) {
        EXPECT_THAT(ShownSteps(), testing::ElementsAre(step));
        EXPECT_EQ(Sea(), kGrey);
        EXPECT_EQ(Flagship().Position(), start);
        m_Driver->TapAt(onShoutButton);
    }
    // Half a second of play lets the flagship leave the start that it held during the steps.
    m_Driver->Wait(0.5f);
    EXPECT_THAT(ShownSteps(), testing::IsEmpty());
    EXPECT_EQ(Sea(), kWhite);
    EXPECT_NE(Flagship().Position(), start);
    EXPECT_EQ(Hud().m_ShoutSprite->GetColor(), kWhite);
}

TEST_F(TutorialsTest, PausesRestartsAndAnEmptyListLeaveNoWrongStep) {
    PlayStage(1);
    // The tap on Resume lands on the pause panel, and it still turns the step.
    Play("key enter\nkey back\ntap PausePanel/Frame/Resume");
    // From step 0, the Resume tap accounts for one turn and the two keys together for one more.
    EXPECT_THAT(ShownSteps(), testing::ElementsAre(2));

    Overlay().StartTutorial();
    EXPECT_THAT(ShownSteps(), testing::ElementsAre(0));

    // With no step left to tap away, a start that held the play would hold it for good.
    Overlay().TutorialObjectList.clear();
    Overlay().StartTutorial();
    EXPECT_TRUE(Battle().IsPlayTicking());
}

TEST_F(TutorialsTest, TheTrailGrowsPieceByPieceAndStartsOver) {
    PlayStage(1);
    const auto& arrows = Overlay().m_ArrowAni1->m_ArrowSprite;
    // The count is read before each wait, so at about 0, 0.52, 1.04 and 1.56 seconds; the last
    // reading falls in the second round.
    for (const int expected : {1, 2, 3, 1}) {
        EXPECT_EQ(std::ranges::count_if(arrows, &Sprite::IsShown), expected);
        m_Driver->Wait(0.52f);
    }
}

TEST_F(TutorialsTest, ThePagedTourTakesATapForEachFinishedStepAndReportsOnce) {
    constexpr int kSteps = 4 + 2 + 2;
    PlayStage();
    // Recording begins before the tour opens, so a code sent too early fails the check at the top
    // of the loop.
    RecordCodes();
    const Button& next = *Hud()._gamePlaySceneTutorialView->_tutorialNextButtonMessage;
    Hud().LoadGamePlaySceneTutorialView();
    EXPECT_TRUE(Driver::IsShown("Page1"));
    EXPECT_FALSE(Driver::IsShown("Page2") || Driver::IsShown("Page3"));
    for (int step = 0; step < kSteps; ++step) {
        EXPECT_THAT(m_Codes, testing::IsEmpty());
        m_Driver->TapAt(kScreenSize / 2.0f);
        // Next can be pressed once the step has finished; the assertion ends the test instead of
        // tapping a button that does not respond.
        ASSERT_TRUE(m_Driver->WaitUntil([&] { return next.IsInteractable(); }, 4)) << step;
        m_Driver->Tap("PagedTutorial/Next");
    }
    EXPECT_THAT(m_Codes, testing::ElementsAre(HudCode::kTutorialDone));
    EXPECT_FALSE(Driver::IsShown("Page3"));
}

TEST_F(TutorialsTest, TheStepOutsideTheTourPlaysWithoutEndingItsPage) {
    PlayStage();
    Hud().LoadGamePlaySceneTutorialView();
    m_Driver->Wait(2.5f);
    auto& page = *SceneRoot().GetInChildren<GamePlaySceneTutorial1>();
    page.TutorialChildViewEvent.Set([this](int, int state) { m_Codes.push_back(state); });
    // Started by hand on the open page, the routine may report one finished step and nothing more.
    page.StartRoutine(page.TutorialAction4());
    Play("wait 3\nexpect 일시정지");
    EXPECT_EQ(page._tutorialFocusSptire->Size(), Vec2(70, 60));
    EXPECT_THAT(m_Codes, testing::ElementsAre(TutorialChildView::kStepDone));
}

}  // namespace
}  // namespace corvallen
