/*
 * Plays the coached tutorial pages of the lobby and the shop, and checks the states they report
 * for each load. The templates build a page, listen to its event, let the driver pass the time and
 * destroy the page again, so each call starts with a fresh one. The last test joins four shop
 * pages into a tour and taps through it to the battle.
 */
#include "lobby/tutorial/ranking_scene_tutorial.h"
#include "lobby/tutorial/shop_scene_tutorial.h"
#include "scenes/common/paged_tutorial.h"
#include "support/lobby_test.h"

namespace corvallen {
namespace {

using testing::ElementsAre;

// Seconds to wait so that a step has reported its end before the next action.
constexpr float kLongestStep = 3.2f;

// The screen's name is part of the path by which the tour's Next button is tapped.
Node& Overlay(Node& root) {
    return kit::Lift(kit::Screen(root, "Coach"), kit::kTutorialDepth);
}

class CoachedToursTest : public LobbyTest {
protected:
    template <class Page>
    static Page& Build() {
        return Instantiate<Page>([](Node& root) -> Page& { return BuildTutorialPage<Page>(Overlay(root), "Page"); });
    }

    /// The state in which a step ends that no load starts.
    template <class Page>
    int EndStateOf(Routine (Page::*step)()) {
        Page& page = Build<Page>();
        // Stays 0 if the step reports nothing, which matches neither of the expected states.
        int endState = 0;
        page.TutorialChildViewEvent.Set([&](int, int state) { endState = state; });
        // The step is started directly, without a load, so the page is activated here.
        page.SetActive(true);
        page.StartRoutine((page.*step)());
        m_Driver->Wait(kLongestStep);
        // The listener refers to a local variable, so the page is not kept beyond this call.
        page.GetNode().Destroy();
        return endState;
    }

    /// The states that a page reports when it is loaded that often, that many seconds apart.
    template <class Page>
    std::vector<int> StatesOf(int loads, float apart = kLongestStep) {
        Page& page = Build<Page>();
        std::vector<int> states;
        page.TutorialChildViewEvent.Set([&](int, int state) { states.push_back(state); });
        for (int load = 0; load < loads; ++load) {
            page.LoadTutorialChildView();
            // After the last load the wait is a full step, however close the loads are, so that
            // its end is recorded too.
            m_Driver->Wait(load + 1 < loads ? apart : kLongestStep);
        }
        page.GetNode().Destroy();
        return states;
    }
};

TEST_F(CoachedToursTest, TheLobbyPagesPlayTheirStepsOnceAndTheGreetingAgain) {
    EXPECT_THAT(StatesOf<RankingSceneTutorial1>(2), ElementsAre(1, 3, 1, 3));
    // Four steps end with 2, 2, 2 and 3, the last closing the page. The fifth load reports only a
    // start, whereas the first page, with its single step, plays in full again.
    EXPECT_THAT(StatesOf<RankingSceneTutorial2>(5), ElementsAre(1, 2, 1, 2, 1, 2, 1, 3, 1));
    EXPECT_THAT(StatesOf<RankingSceneTutorial3>(4), ElementsAre(1, 2, 1, 2, 1, 3, 1));
}

TEST_F(CoachedToursTest, ALoadDuringAStepTakesItsPlace) {
    // Half-way through, so that the step that gave way would still report its end.
    EXPECT_THAT(StatesOf<RankingSceneTutorial1>(2, 1), ElementsAre(1, 1, 3));
    EXPECT_THAT(StatesOf<RankingSceneTutorial2>(2, 1), ElementsAre(1, 1, 2));
}

TEST_F(CoachedToursTest, TheSpareStepsPlayWhenAskedFor) {
    EXPECT_EQ(EndStateOf(&RankingSceneTutorial2::TutorialAction5), TutorialChildView::kPageDone);
    EXPECT_EQ(EndStateOf(&RankingSceneTutorial3::TutorialAction1), TutorialChildView::kStepDone);
    EXPECT_EQ(EndStateOf(&ShopSceneTutorial1::TutorialAction1), TutorialChildView::kStepDone);
}

TEST_F(CoachedToursTest, TheShopPagesOfOneStepRunItAsTheirSecondAction) {
    const auto statesWhenStopped = [&]<class Page>(Page& page) {
        std::vector<int> states;
        page.TutorialChildViewEvent.Set([&](int, int state) { states.push_back(state); });
        page.LoadTutorialChildView();
        // The routine is stopped by name. If the step ran under another name, it would go on and
        // report its end after the 1.
        page.StopRoutines("TutorialAction2");
        m_Driver->Wait(kLongestStep);
        page.GetNode().Destroy();
        return states;
    };
    EXPECT_THAT(statesWhenStopped(Build<ShopSceneTutorial1>()), ElementsAre(1));
    EXPECT_THAT(statesWhenStopped(Build<ShopSceneTutorial4>()), ElementsAre(1));
}

TEST_F(CoachedToursTest, TheShopTourIgnoresEarlyTapsAndEndsInTheBattle) {
    auto& tour = Instantiate<ShopSceneTutorialView>([](Node& root) -> ShopSceneTutorialView& {
        auto& view = Overlay(root).Add<ShopSceneTutorialView>();
        DressPagedTutorial(view);
        view.SetPages(
            BuildTutorialPage<ShopSceneTutorial1>(view, "Page1"), BuildTutorialPage<ShopSceneTutorial2>(view, "Page2"),
            BuildTutorialPage<ShopSceneTutorial3>(view, "Page3"), BuildTutorialPage<ShopSceneTutorial4>(view, "Page4"));
        return view;
    });
    tour.InitLoadShopSceneTutorialView();
    tour.LoadShopSceneTutorialView();
    // The button is locked while the first step plays; the loop below taps it only after a full
    // step.
    EXPECT_FALSE(tour._tutorialNextButtonMessage->IsInteractable());

    for (const char* title :
         {"아이템 설명.", "아이템 설명화면.", "아이템 구매하기.", "헬퍼피쉬 소환.", "골드 및", "게임시작."}) {
        // This tap falls within the running step. If it moved the tour on, the title expected
        // after the wait would no longer be the one showing.
        m_Driver->TapAt(kScreenSize / 2.0f);
        m_Driver->Wait(kLongestStep);
        ASSERT_TRUE(Driver::Shows(title)) << title;
        m_Driver->Tap("Coach/Next");
    }
    // The sixth Next closes the last page, and the battle's loading scene has to follow almost at
    // once.
    Play("await GameMainLoadingScene 0.1");
}

}  // namespace
}  // namespace corvallen
