#pragma once

#include "foundation/tutorial/tutorial_child_view.h"

// The pages of `GamePlaySceneTutorialView`. They explain the submarine run, and point at a landscape screen.
namespace corvallen {

/// The distance, the gold and the score.
class GamePlaySceneTutorial1 : public TutorialStepPage {
public:
    GamePlaySceneTutorial1();

    // The page's steps, in the order in which its loads play them: 1, 2, 3 and 5.
    Routine TutorialAction1() { return TutorialAction(0); }
    Routine TutorialAction2() { return TutorialAction(1); }
    Routine TutorialAction3() { return TutorialAction(2); }
    /// Explains the pause button. The tour leaves this step out.
    Routine TutorialAction4();
    Routine TutorialAction5() { return TutorialAction(3); }

private:
    int ActionNumber(int index) const override;
};

/// The fever gauge and the items.
class GamePlaySceneTutorial2 : public TutorialStepPage {
public:
    GamePlaySceneTutorial2();

    Routine TutorialAction1() { return TutorialAction(0); }
    Routine TutorialAction2() { return TutorialAction(1); }
};

/// The steering, shown by a finger between two arrows, and the farewell.
class GamePlaySceneTutorial3 : public TutorialStepPage {
public:
    static constexpr std::string_view kFingerClip = "TutorialFingerAni";
    /// The page points with its arrows and finger, so it has no focus frame.
    static constexpr bool kHasFocusFrame = false;

    GamePlaySceneTutorial3();

    Routine TutorialAction1() { return TutorialAction(0); }
    Routine TutorialAction2() { return TutorialAction(1); }

    Sprite* _tutorialUpArrowSprite = nullptr;
    Sprite* _tutorialDownArrowSprite = nullptr;
    Sprite* _tutorialFingerSprite = nullptr;

private:
    Routine TutorialAction(int index) override;
    void HidePointers() override;
    Routine ShowSteering();
    void ShowArrows(bool shown);
};

}  // namespace corvallen
