#include "battle/hud/game_play_scene_tutorial_view.h"

#include "battle/hud/game_play_scene_tutorial_pages.h"
#include "foundation/tutorial/tutorial_child_view.h"

namespace corvallen {

void GamePlaySceneTutorialView::OnCreate() {
    m_Pages = {_gamePlaySceneTutorial1, _gamePlaySceneTutorial2, _gamePlaySceneTutorial3};
    PagedTutorialView::OnCreate();
}

void GamePlaySceneTutorialView::OnTourEnd() {
    m_Pages.back()->RemoveTutorialChildView();
    GamePlaySceneTutorialViewEvent(*this, kCompleted);
}

}  // namespace corvallen
