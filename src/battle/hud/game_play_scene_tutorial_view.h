#pragma once

#include <array>

#include "engine/scene/component.h"

namespace corvallen {

class Button;
class TutorialChildView;

/// A coached tour of three pages. Its Next button plays a page's steps one by one and then turns the page; it is deaf
/// while a step plays. After the last page it reports `kCompleted`, and stays until its owner removes it.
class GamePlaySceneTutorialView : public Component {
public:
    static constexpr int kCompleted = 1;
    static constexpr int kPageCount = 3;

    void InitLoadShopSceneTutorialView();
    void LoadShopSceneTutorialView();
    /// Plays the next step of that page, counted from 1.
    void SetShopSceneTutorialView(int pageNumber);
    void RemoveShopSceneTutorialView() { SetActive(false); }
    void OnClickTutorialViewNextButton();
    void TutorialChildViewDelegate(int pageNumber, int state);

    Slot<GamePlaySceneTutorialView&, int> GamePlaySceneTutorialViewEvent;
    Button* _tutorialNextButton = nullptr;
    std::array<TutorialChildView*, kPageCount> m_Pages{};

    void OnCreate() override;

private:
    /// The page that is shown; one past the last when the tour is over.
    int _tutorialIndexNubmer = 1;
    bool _isNextTutorialAble = false;
};

}  // namespace corvallen
