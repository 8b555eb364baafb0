/*
 * Ties the three pages to the tour, and at its end takes down the last page and reports
 * completion.
 */
#include "battle/hud/game_play_scene_tutorial_view.h"

#include "battle/hud/game_play_scene_tutorial_pages.h"
#include "foundation/tutorial/tutorial_child_view.h"

namespace corvallen {

void GamePlaySceneTutorialView::SetPages(GamePlaySceneTutorial1& first, GamePlaySceneTutorial2& second,
                                         GamePlaySceneTutorial3& third) {
    _gamePlaySceneTutorial1 = &first;
    _gamePlaySceneTutorial2 = &second;
    _gamePlaySceneTutorial3 = &third;
    m_Pages = {&first, &second, &third};
}

void GamePlaySceneTutorialView::OnTourEnd() {
    // The page goes before the report, so the listener is called with it already removed.
    m_Pages.back()->RemoveTutorialChildView();
    GamePlaySceneTutorialViewEvent(*this, kCompleted);
}

}  // namespace corvallen
