#include "battle/hud/game_play_scene_tutorial_view.h"

#include "foundation/tutorial/tutorial_child_view.h"

namespace corvallen {

void GamePlaySceneTutorialView::OnTourEnd() {
    m_Pages.back()->RemoveTutorialChildView();
    GamePlaySceneTutorialViewEvent(*this, kCompleted);
}

}  // namespace corvallen
