#pragma once

#include "foundation/tutorial/tutorial_child_view.h"

// A coached tour of the submarine run's lobby, which points at a landscape screen. No scene shows it.
namespace corvallen {

/// The greeting. Every load plays it again.
class RankingSceneTutorial1 : public TutorialStepPage {
public:
    RankingSceneTutorial1();
};

/// The rankings.
class RankingSceneTutorial2 : public TutorialStepPage {
public:
    RankingSceneTutorial2();

    /// The clan battle. No load starts it.
    Routine TutorialAction5();
};

/// The submarine, the character and the ready button.
class RankingSceneTutorial3 : public TutorialStepPage {
public:
    RankingSceneTutorial3();

    // The menu: missions, presents, invitations and settings. No load starts these.
    Routine TutorialAction1();
    Routine TutorialAction2();
    Routine TutorialAction3();
    Routine TutorialAction4();
};

/// The pages' owner. It does not drive them, and has nothing to report yet.
class RankingSceneTutorialView : public Component {
public:
    Slot<RankingSceneTutorialView&, int> RankingSceneTutorialViewEvent;
};

}  // namespace corvallen
