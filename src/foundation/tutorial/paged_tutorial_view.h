#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Button;
class TutorialChildView;

/// A coached tour of several pages. Its Next button plays a page's steps one by one and then turns the page; it is deaf
/// while a step plays.
class PagedTutorialView : public Component {
public:
    Button* _tutorialNextButtonMessage = nullptr;
    std::vector<TutorialChildView*> m_Pages;

    void OnCreate() override;

    void InitLoadShopSceneTutorialView();
    void LoadShopSceneTutorialView();
    /// Plays the next step of that page, counted from 1.
    void SetShopSceneTutorialView(int pageNumber);
    void RemoveShopSceneTutorialView() { SetActive(false); }
    void OnClickTutorialViewNextButton();
    void TutorialChildViewDelegate(int pageNumber, int state);

protected:
    /// Next was pressed after the last page's last step. That page is still shown.
    virtual void OnTourEnd() = 0;

private:
    /// The page that is shown; one past the last when the tour is over.
    int _tutorialIndexNubmer = 1;
    bool _isNextTutorialAble = false;
};

}  // namespace corvallen
