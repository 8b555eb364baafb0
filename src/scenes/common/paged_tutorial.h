#pragma once

#include "foundation/tutorial/paged_tutorial_view.h"
#include "foundation/tutorial/tutorial_child_view.h"
#include "scenes/kit/kit.h"

namespace corvallen {

/// Gives a tour its veil and "Next", a button over the whole screen. Build the pages afterwards.
void DressPagedTutorial(PagedTutorialView& view);
/// Gives a page its guide, balloon and touch mark, and a focus frame unless the page has none.
void DressTutorialPage(TutorialStepPage& page, bool withFocusFrame = true);

template <std::derived_from<TutorialStepPage> Page>
Page& BuildTutorialPage(kit::Parent view, std::string name) {
    auto& page = kit::Group(view, std::move(name)).Add<Page>();
    DressTutorialPage(page, Page::kHasFocusFrame);
    return page;
}

}  // namespace corvallen
