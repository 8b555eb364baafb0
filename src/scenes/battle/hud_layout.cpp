/*
 * Assembles the battle HUD under one root node and hands back the parts that the battle controller
 * keeps. The GUIManager comes first because many of the builders take it. BuildGauges must precede
 * BuildSpecials, which adds to the stage group that it makes.
 */
#include "scenes/battle/hud_layout.h"

#include "battle/game_manager.h"
#include "battle/hud/gui_manager.h"
#include "scenes/battle/hud_parts.h"
#include "scenes/common/popups.h"
#include "scenes/social/spare_popups.h"

namespace corvallen {

BattleHud BuildBattleHud(Node& canvas, GameManager& game, PlayerController_Touch2& steering, BackgroundManager& arena) {
    auto& gui = game.GetNode().Add<GUIManager>();
    Node& root = kit::Group(canvas, "Hud");

    hud::BuildGauges(root, gui);
    hud::BuildSteering(root, steering);
    hud::BuildSpecials(gui, game);

    auto& returnWarning = hud::BuildReturnWarning(root);
    hud::BuildCutIns(root, gui);
    hud::BuildEndBanners(root, gui);
    auto& tutorial = hud::BuildTutorial(root, arena);
    hud::BuildPagedTutorial(root, gui);

    hud::BuildContinuePopup(root, gui);
    hud::BuildResult(root, gui);
    hud::BuildPvpResult(root, gui);
    // The game may be sent to the background, and so paused, with any of the above open.
    hud::BuildPausePanel(root, gui);

    gui._uiRootAlertViewObject = &BuildAlertBox(root).GetNode();
    // Gets no children here; the result popups sit directly under the root, beside it.
    gui._resultGameUI = &kit::Group(root, "ResultPanel");
    gui.m_EnglishCouponPopupView = &BuildPartnerCoupon(root);
    gui._indicatorPopupView = &BuildIndicator(root);
    return {gui, returnWarning, tutorial};
}

}  // namespace corvallen
