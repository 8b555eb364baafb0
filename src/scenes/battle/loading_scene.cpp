/*
 * Builds the loading screen of the battle: a tip with its picture, a status line and a progress
 * gauge. The builders hand the moving parts to GameMainLoadingPanel through its fields and choose
 * no tip themselves.
 */
#include <fmt/format.h>

#include "battle/game_main_loading_panel.h"
#include "scenes/common/scene_services.h"
#include "scenes/kit/kit.h"
#include "scenes/layouts.h"

namespace corvallen {
namespace {

constexpr int kTextSettingSail = 2190;
constexpr int kTextTipTitle = 2191;
/// One for each tip picture, in their order.
constexpr int kTextFirstTip = 2192;
constexpr int kTipCount = 4;

void BuildTip(Node& screen, GameMainLoadingPanel& panel) {
    Sprite& frame = kit::Panel(screen, "Tip", {0, 50}, {452, 430}, kit::kFramedPaper);
    kit::Plaque(frame, "Title", {0, 213}, kit::kPaperPlaque, kTextTipTitle);
    panel.m_LoadingTipSprite = &kit::Picture(frame, "Picture", {0, 42});
    for (int tip = 1; tip <= kTipCount; ++tip) {
        const Label& words =
            kit::Caption(frame, "Words", {0, -140}, kit::kOnPaper.Wrapped({392, 84}), kTextFirstTip + tip - 1);
        // All four captions stand on the same spot, so the panel needs a way to reach each node by
        // name. Tip 3 gets the key "loading_tip_3" and the text 2192 + 3 - 1 = 2194.
        panel.m_TipCaptions[fmt::format("loading_tip_{}", tip)] = &words.GetNode();
    }
}

}  // namespace

void BuildBattleLoadingScene(Node& root) {
    AddSceneServices(root);
    Node& screen = kit::Screen(root);
    auto& panel = screen.Add<GameMainLoadingPanel>();
    kit::Backdrop(screen, "bg_loading");
    BuildTip(screen, panel);
    kit::Caption(screen, "Status", {0, -330}, kit::kOnWood.Within(400), kTextSettingSail);
    panel._loadingBarGauge = &kit::Gauge(screen, "Progress", {0, -366}, {400, 26});
}

}  // namespace corvallen
