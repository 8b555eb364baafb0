#pragma once

#include "foundation/tutorial/paged_tutorial_view.h"
#include "foundation/tutorial/tutorial_child_view.h"

// A coached tour of the submarine run's item shop, which points at a landscape screen. No scene shows it.
namespace corvallen {

/// Holds the four pages, and starts the battle after the last.
class ShopSceneTutorialView : public PagedTutorialView {
public:
    /// The tour has nothing to report; it has the slot that every tour has.
    Slot<ShopSceneTutorialView&, int> ShopSceneTutorialViewEvent;

private:
    void OnTourEnd() override;
};

/// The list of items.
class ShopSceneTutorial1 : public TutorialStepPage {
public:
    ShopSceneTutorial1();

    /// A word on the shop as a whole. No load starts it.
    Routine TutorialAction1();
};

/// An item's description and its buy button.
class ShopSceneTutorial2 : public TutorialStepPage {
public:
    ShopSceneTutorial2();
};

/// The companions and the currencies.
class ShopSceneTutorial3 : public TutorialStepPage {
public:
    ShopSceneTutorial3();
};

/// The start button.
class ShopSceneTutorial4 : public TutorialStepPage {
public:
    ShopSceneTutorial4();

    /// The torpedoes. No load starts it.
    Routine TutorialAction1();
};

}  // namespace corvallen
