#pragma once

#include "foundation/tutorial/tutorial_child_view.h"

// A coached tour of the submarine run's lobby, which points at a landscape screen. No scene shows it.
namespace corvallen {

/// The greeting. Every load plays it again.
class RankingSceneTutorial1 : public TutorialStepPage {
public:
    RankingSceneTutorial1();

    /// The greeting points at nothing, so the page has no focus frame.
    static constexpr bool kHasFocusFrame = false;

    /// The page's one step.
    Routine TutorialAction1() { return TutorialAction(0); }
};

/// The rankings.
class RankingSceneTutorial2 : public TutorialStepPage {
public:
    RankingSceneTutorial2();

    // The steps that the loads start, in order.
    Routine TutorialAction1() { return TutorialAction(0); }
    Routine TutorialAction2() { return TutorialAction(1); }
    Routine TutorialAction3() { return TutorialAction(2); }
    Routine TutorialAction4() { return TutorialAction(3); }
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
    // The steps that the loads start, in order.
    Routine TutorialAction5() { return TutorialAction(0); }
    Routine TutorialAction6() { return TutorialAction(1); }
    Routine TutorialAction7() { return TutorialAction(2); }
};

/// The pages' owner. It does not drive them, and has nothing to report yet.
class RankingSceneTutorialView : public Component {
public:
    using RankingSceneTutorialViewDelegate = Slot<RankingSceneTutorialView&, int>;

private:
    RankingSceneTutorialViewDelegate _rankingSceneTutorialViewDelegate;

public:
    /// Setting a listener replaces the one before.
    RankingSceneTutorialViewDelegate& RankingSceneTutorialViewEvent = _rankingSceneTutorialViewDelegate;
};

}  // namespace corvallen
