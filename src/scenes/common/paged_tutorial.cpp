/*
 * Furnishes tutorials that are read page by page. DressPagedTutorial prepares the view with a veil
 * and a full-screen button, and DressTutorialPage then fills each page with its parts, stores them
 * in the page's fields and gives the moving ones clips under the names that TutorialChildView
 * defines.
 */
#include "scenes/common/paged_tutorial.h"

#include "engine/anim/clip_player.h"

namespace corvallen {
namespace {

/// The pages point at a screen 800 wide.
constexpr float kFocusScale = kScreenSize.x / 800;

NodeClip& AddClip(Sprite& part, std::string_view name) {
    return part.GetNode().Add<ClipPlayer>().AddClip(std::string(name));
}

}  // namespace

void DressTutorialPage(TutorialStepPage& page, bool withFocusFrame) {
    constexpr Vec2 kGuideAt{-110, kit::kBottom + 160};
    Node& node = page.GetNode();

    Sprite& guide = kit::Picture(node, "Guide", kGuideAt, "Character_2");
    // The guide slides in from 260 units to the left, from x = -370 to -110, in 0.4 seconds.
    AddClip(guide, TutorialChildView::kEnterClip)
        .Move(guide.GetNode(), {{0, kGuideAt - Vec2(260, 0)}, {0.4f, kGuideAt, Ease::Out}});
    page._tutorialIntroducerCharacterSprite = &guide;

    // Without the frame, _tutorialFocusSptire is not set here, so such a page must not use it.
    if (withFocusFrame) {
        Node& landscape = kit::Group(node, "Landscape");
        // The scale sits on the group, so a page can place the frame inside it in the units of the
        // 800-wide screen.
        landscape.SetLocalScale(kFocusScale);
        Sprite& focus = kit::Picture(landscape, "Focus", {0, 0}, "focus_frame");
        AddClip(focus, TutorialChildView::kFocusClip).Fade(focus.GetNode(), {{0, 1}, {0.3f, 0.3f}, {0.6f, 1}}).Loop();
        page._tutorialFocusSptire = &focus;
    }

    const auto balloon = kit::Balloon(node, "Balloon", {0, 10}, {440, 170}, -110);
    balloon.label.SetStyle(kit::kOnPaper.Sized(17).Coloured(kBlack).Wrapped({400, 104}));
    balloon.label.GetNode().SetLocalPosition({0, -18, 0});
    page._tutorialMessageBalloonSprite = &balloon.face;
    page._tutorialMessageBalloonContentsLabel = &balloon.label;
    page._tutorialMessageBalloonTitleLabel =
        &kit::Text(balloon, "Title", {0, 56}, kit::kTitleOnPaper.Sized(21).Within(400));

    Sprite& touch = kit::Picture(node, "Touch", {180, -190}, "tutorial_hand_icon_1");
    AddClip(touch, TutorialChildView::kTouchClip).Scale(touch.GetNode(), {{0, 1}, {0.3f, 0.85f}, {0.6f, 1}}).Loop();
    page._tutorialTouchSprite = &touch;
}

void DressPagedTutorial(PagedTutorialView& view) {
    kit::Blocker(view, 0.4f);
    // Added after the blocker, because a later part takes touches first.
    view._tutorialNextButtonMessage = &kit::Group(view, "Next").Add<Button>(kScreenSize);
    view._tutorialNextButtonMessage->OnClick(view, &PagedTutorialView::OnClickTutorialViewNextButton);
}

}  // namespace corvallen
