#pragma once

#include "foundation/tutorial/paged_tutorial_view.h"

namespace corvallen {

class GamePlaySceneTutorial1;
class GamePlaySceneTutorial2;
class GamePlaySceneTutorial3;

/// The tour of the battle screen, in three pages. After the last it reports `kCompleted`, and stays until its owner
/// removes it.
class GamePlaySceneTutorialView : public PagedTutorialView {
public:
    static constexpr int kCompleted = 1;

    /// Its one completion listener.
    Slot<GamePlaySceneTutorialView&, int> _gamePlaySceneTutorialViewDelegate;
    Slot<GamePlaySceneTutorialView&, int>& GamePlaySceneTutorialViewEvent = _gamePlaySceneTutorialViewDelegate;
    /// The three pages, which are also the tour's pages in this order: `SetPages` sets both.
    GamePlaySceneTutorial1* _gamePlaySceneTutorial1 = nullptr;
    GamePlaySceneTutorial2* _gamePlaySceneTutorial2 = nullptr;
    GamePlaySceneTutorial3* _gamePlaySceneTutorial3 = nullptr;

    void SetPages(GamePlaySceneTutorial1& first, GamePlaySceneTutorial2& second, GamePlaySceneTutorial3& third);

private:
    void OnTourEnd() override;
};

}  // namespace corvallen
