/*
 * Builds the tutorial that is read page by page, as a view with three pages under one node. The
 * third page adds arrows and a finger that slides up and down. The GUIManager keeps a pointer to
 * the view.
 */
#include "battle/hud/game_play_scene_tutorial_pages.h"
#include "battle/hud/game_play_scene_tutorial_view.h"
#include "battle/hud/gui_manager.h"
#include "engine/anim/clip_player.h"
#include "scenes/battle/hud_parts.h"
#include "scenes/common/paged_tutorial.h"

namespace corvallen::hud {
namespace {

GamePlaySceneTutorial3& BuildSteeringPage(Node& view) {
    auto& page = BuildTutorialPage<GamePlaySceneTutorial3>(view, "Page3");
    page._tutorialUpArrowSprite = &kit::Picture(page, "Up", {0, 310}, "tutorial_arrow");
    // The downward arrow uses the same picture as it is, so half a turn makes this one point up.
    page._tutorialUpArrowSprite->GetNode().SetLocalAngle(180);
    page._tutorialDownArrowSprite = &kit::Picture(page, "Down", {0, 150}, "tutorial_arrow");

    Sprite& finger = kit::Picture(page, "Finger", {70, 200}, "tutorial_hand_icon_2");
    // Slides from y 160 to 260 and back in 1.2 seconds, ending where it began so that the loop has
    // no jump.
    finger.GetNode()
        .Add<ClipPlayer>()
        .AddClip(std::string(GamePlaySceneTutorial3::kFingerClip))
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

    DressPagedTutorial(view);
    auto& first = BuildTutorialPage<GamePlaySceneTutorial1>(node, "Page1");
    auto& second = BuildTutorialPage<GamePlaySceneTutorial2>(node, "Page2");
    view.SetPages(first, second, BuildSteeringPage(node));
}

}  // namespace corvallen::hud
