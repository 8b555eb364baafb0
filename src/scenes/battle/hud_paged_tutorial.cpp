#include "battle/hud/game_play_scene_tutorial_pages.h"
#include "battle/hud/game_play_scene_tutorial_view.h"
#include "battle/hud/gui_manager.h"
#include "engine/anim/clip_player.h"
#include "scenes/battle/hud_parts.h"

namespace corvallen::hud {
namespace {

/// The pages point at a screen 800 wide.
constexpr float kFocusScale = kScreenSize.x / 800;

NodeClip& AddClip(Sprite& part, std::string_view name) {
    return part.GetNode().Add<ClipPlayer>().AddClip(std::string(name));
}

template <class Page>
Page& BuildPage(Node& view, std::string name) {
    constexpr Vec2 kGuideAt{-110, kit::kBottom + 160};
    Node& node = kit::Group(view, std::move(name));
    auto& page = node.Add<Page>();

    Sprite& guide = kit::Picture(node, "Guide", kGuideAt, "Character_2");
    AddClip(guide, Page::kEnterClip).Move(guide.GetNode(), {{0, kGuideAt - Vec2(260, 0)}, {0.4f, kGuideAt, Ease::Out}});
    page._tutorialIntroducerCharacterSprite = &guide;

    Node& landscape = kit::Group(node, "Landscape");
    landscape.SetLocalScale(kFocusScale);
    Sprite& focus = kit::Picture(landscape, "Focus", {0, 0}, "focus_frame");
    AddClip(focus, Page::kFocusClip).Fade(focus.GetNode(), {{0, 1}, {0.3f, 0.3f}, {0.6f, 1}}).Loop();
    page._tutorialFocusSptire = &focus;

    const auto balloon = kit::Balloon(node, "Balloon", {0, 10}, {440, 170}, -110);
    balloon.label.SetStyle(kit::kOnPaper.Sized(17).Coloured(kBlack).Wrapped({400, 104}));
    balloon.label.GetNode().SetLocalPosition({0, -18, 0});
    page._tutorialMessageBalloonSprite = &balloon.face;
    page._tutorialMessageBalloonContentsLabel = &balloon.label;
    page._tutorialMessageBalloonTitleLabel =
        &kit::Text(balloon, "Title", {0, 56}, kit::kTitleOnPaper.Sized(21).Within(400));

    Sprite& touch = kit::Picture(node, "Touch", {180, -190}, "tutorial_hand_icon_1");
    AddClip(touch, Page::kTouchClip).Scale(touch.GetNode(), {{0, 1}, {0.3f, 0.85f}, {0.6f, 1}}).Loop();
    page._tutorialTouchSprite = &touch;
    return page;
}

GamePlaySceneTutorial3& BuildSteeringPage(Node& view) {
    auto& page = BuildPage<GamePlaySceneTutorial3>(view, "Page3");
    page._tutorialUpArrowSprite = &kit::Picture(page, "Up", {0, 310}, "tutorial_arrow");
    page._tutorialUpArrowSprite->GetNode().SetLocalAngle(180);
    page._tutorialDownArrowSprite = &kit::Picture(page, "Down", {0, 150}, "tutorial_arrow");

    Sprite& finger = kit::Picture(page, "Finger", {70, 200}, "tutorial_hand_icon_2");
    AddClip(finger, GamePlaySceneTutorial3::kFingerClip)
        .Move(finger.GetNode(), {{0, {70, 160}}, {0.6f, {70, 260}}, {1.2f, {70, 160}}})
        .Loop();
    page._tutorialFingerSprite = &finger;
    return page;
}

}  // namespace

void BuildPagedTutorial(Node& root, GUIManager& gui) {
    Node& node = kit::Group(root, "PagedTutorial");
    auto& view = node.Add<GamePlaySceneTutorialView>();
    gui._gamePlaySceneTutorialView = &view;

    kit::Blocker(node, 0.4f);
    view._tutorialNextButton = &kit::Group(node, "Next").Add<Button>(kScreenSize);
    view._tutorialNextButton->OnClick(view, &GamePlaySceneTutorialView::OnClickTutorialViewNextButton);
    view.m_Pages = {&BuildPage<GamePlaySceneTutorial1>(node, "Page1"),
                    &BuildPage<GamePlaySceneTutorial2>(node, "Page2"), &BuildSteeringPage(node)};
}

}  // namespace corvallen::hud
