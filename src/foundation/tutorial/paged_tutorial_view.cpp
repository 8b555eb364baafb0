#include "foundation/tutorial/paged_tutorial_view.h"

#include "engine/ui/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tutorial/tutorial_child_view.h"

namespace corvallen {

void PagedTutorialView::OnCreate() {
    _tutorialNextButtonMessage->SetInteractable(false);
    for (TutorialChildView* page : m_Pages) {
        page->TutorialChildViewEvent.Set(*this, &PagedTutorialView::TutorialChildViewDelegate);
    }
}

void PagedTutorialView::InitLoadShopSceneTutorialView() {
    SetActive(false);
    for (TutorialChildView* page : m_Pages) page->InitLoadTutorialChildView();
}

void PagedTutorialView::LoadShopSceneTutorialView() {
    SetActive(true);
    SetShopSceneTutorialView(_tutorialIndexNubmer);
}

void PagedTutorialView::SetShopSceneTutorialView(int pageNumber) {
    if (pageNumber < 1 || pageNumber > std::ssize(m_Pages)) return;
    _isNextTutorialAble = false;
    m_Pages[pageNumber - 1]->LoadTutorialChildView();
}

void PagedTutorialView::OnClickTutorialViewNextButton() {
    PlayButtonFX();
    const int pageCount = static_cast<int>(m_Pages.size());
    // Past the last page only a finished page turns on to the end.
    if (!_isNextTutorialAble && _tutorialIndexNubmer > pageCount) return;
    if (_isNextTutorialAble && _tutorialIndexNubmer <= pageCount) {
        if (_tutorialIndexNubmer < pageCount) m_Pages[_tutorialIndexNubmer - 1]->RemoveTutorialChildView();
        ++_tutorialIndexNubmer;
    }
    if (_tutorialIndexNubmer > pageCount) return OnTourEnd();
    SetShopSceneTutorialView(_tutorialIndexNubmer);
}

void PagedTutorialView::TutorialChildViewDelegate(int pageNumber, int state) {
    constexpr int kMostPages = 4;
    if (pageNumber < 1 || pageNumber > kMostPages) return;
    if (state < TutorialChildView::kStepStarted || state > TutorialChildView::kPageDone) return;
    _isNextTutorialAble = state == TutorialChildView::kPageDone;
    _tutorialNextButtonMessage->SetInteractable(state != TutorialChildView::kStepStarted);
}

}  // namespace corvallen
