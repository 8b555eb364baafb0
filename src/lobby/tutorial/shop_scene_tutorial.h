#pragma once

#include "foundation/tutorial/paged_tutorial_view.h"
#include "foundation/tutorial/tutorial_child_view.h"

// A coached tour of the submarine run's item shop, which points at a landscape screen. No scene shows it.
namespace corvallen {

class ShopSceneTutorial1;
class ShopSceneTutorial2;
class ShopSceneTutorial3;
class ShopSceneTutorial4;

/// Holds the four pages, and starts the battle after the last.
class ShopSceneTutorialView : public PagedTutorialView {
public:
    /// The tour has nothing to report; it has the slot that every tour has.
    Slot<ShopSceneTutorialView&, int> ShopSceneTutorialViewEvent;
    Slot<ShopSceneTutorialView&, int>& _shopSceneTutorialViewDelegate = ShopSceneTutorialViewEvent;
    /// The Next button, which every tour has. A reference member of that name would be bound to itself and dangle.
    using PagedTutorialView::_tutorialNextButtonMessage;
    /// The four pages, which are also the tour's pages in this order: `SetPages` sets both.
    ShopSceneTutorial1* _shopSceneTutorial1 = nullptr;
    ShopSceneTutorial2* _shopSceneTutorial2 = nullptr;
    ShopSceneTutorial3* _shopSceneTutorial3 = nullptr;
    ShopSceneTutorial4* _shopSceneTutorial4 = nullptr;

    void SetPages(ShopSceneTutorial1& first, ShopSceneTutorial2& second, ShopSceneTutorial3& third,
                  ShopSceneTutorial4& fourth);

private:
    void OnTourEnd() override;
};

/// The list of items.
class ShopSceneTutorial1 : public TutorialStepPage {
public:
    ShopSceneTutorial1();

    /// A word on the shop as a whole. No load starts it.
    Routine TutorialAction1();
    /// The one step that the loads start.
    Routine TutorialAction2() { return TutorialAction(0); }
};

/// An item's description and its buy button.
class ShopSceneTutorial2 : public TutorialStepPage {
public:
    ShopSceneTutorial2();

    Routine TutorialAction1() { return TutorialAction(0); }
    Routine TutorialAction2() { return TutorialAction(1); }
};

/// The companions and the currencies.
class ShopSceneTutorial3 : public TutorialStepPage {
public:
    ShopSceneTutorial3();

    Routine TutorialAction1() { return TutorialAction(0); }
    Routine TutorialAction2() { return TutorialAction(1); }
};

/// The start button.
class ShopSceneTutorial4 : public TutorialStepPage {
public:
    ShopSceneTutorial4();

    /// The torpedoes. No load starts it.
    Routine TutorialAction1();
    /// The one step that the loads start.
    Routine TutorialAction2() { return TutorialAction(0); }
};

}  // namespace corvallen
