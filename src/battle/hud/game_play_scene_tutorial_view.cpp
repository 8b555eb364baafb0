#include "battle/hud/game_play_scene_tutorial_view.h"

#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tutorial/tutorial_child_view.h"

namespace corvallen {

void GamePlaySceneTutorialView::OnCreate() {
    _tutorialNextButton->SetInteractable(false);
    for (TutorialChildView* page : m_Pages) {
        page->TutorialChildViewEvent.Set(*this, &GamePlaySceneTutorialView::TutorialChildViewDelegate);
    }
}

void GamePlaySceneTutorialView::InitLoadShopSceneTutorialView() {
    SetActive(false);
    for (TutorialChildView* page : m_Pages) page->InitLoadTutorialChildView();
}

void GamePlaySceneTutorialView::LoadShopSceneTutorialView() {
    SetActive(true);
    SetShopSceneTutorialView(_tutorialIndexNubmer);
}

void GamePlaySceneTutorialView::SetShopSceneTutorialView(int pageNumber) {
    if (pageNumber < 1 || pageNumber > kPageCount) return;
    _isNextTutorialAble = false;
    m_Pages[pageNumber - 1]->LoadTutorialChildView();
}

void GamePlaySceneTutorialView::OnClickTutorialViewNextButton() {
    PlayButtonFX();
    if (_isNextTutorialAble && _tutorialIndexNubmer <= kPageCount) {
        m_Pages[_tutorialIndexNubmer - 1]->RemoveTutorialChildView();
        ++_tutorialIndexNubmer;
    }
    if (_tutorialIndexNubmer > kPageCount) return GamePlaySceneTutorialViewEvent(*this, kCompleted);
    SetShopSceneTutorialView(_tutorialIndexNubmer);
}

void GamePlaySceneTutorialView::TutorialChildViewDelegate(int /*pageNumber*/, int state) {
    _isNextTutorialAble = state == TutorialChildView::kPageDone;
    _tutorialNextButton->SetInteractable(state != TutorialChildView::kStepStarted);
}

}  // namespace corvallen
