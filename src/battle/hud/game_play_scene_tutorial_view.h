#pragma once

#include "foundation/tutorial/paged_tutorial_view.h"

namespace corvallen {

/// The tour of the battle screen, in three pages. After the last it reports `kCompleted`, and stays until its owner
/// removes it.
class GamePlaySceneTutorialView : public PagedTutorialView {
public:
    static constexpr int kCompleted = 1;

    Slot<GamePlaySceneTutorialView&, int> GamePlaySceneTutorialViewEvent;

private:
    void OnTourEnd() override;
};

}  // namespace corvallen
