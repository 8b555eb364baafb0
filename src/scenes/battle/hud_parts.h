#pragma once

#include "scenes/battle/hud_layout.h"
#include "scenes/kit/kit.h"

// The pieces that `BuildBattleHud` puts together, and the places that its tutorial points at.
namespace corvallen::hud {

inline constexpr Vec2 kHealthAt{-92, 398};
inline constexpr Vec2 kHealthSize{220, 24};
inline constexpr Vec2 kTargetsAt{106, 398};

// Each thumb has a turn button with a lesser one at its shoulder, and the specials lie in a rack between them. All keep
// below the lowest fifth's edge, along which the off-screen markers run.
inline constexpr Vec2 kTurnSize{104, 104};
inline constexpr Vec2 kLeftAt{-183, -367};
inline constexpr Vec2 kRightAt{183, -367};
inline constexpr Vec2 kStopAt{-123, -304};
inline constexpr Vec2 kFormationAt{123, -304};
inline constexpr Vec2 kOarsAt{0, -331};

inline constexpr Vec2 kRackAt{0, -384};
constexpr Vec2 RackSeat(int index) {
    return {kit::Spread(index, 4, 59), kRackAt.y};
}
inline constexpr Vec2 kShoutAt = RackSeat(0);
inline constexpr Vec2 kSingijeonAt = RackSeat(1);
inline constexpr Vec2 kInvincibleAt = RackSeat(2);
inline constexpr Vec2 kFeverAt = RackSeat(3);

/// Also makes the two mode groups, which later pieces add to.
void BuildGauges(Node& root, GUIManager& gui);
void BuildSteering(Node& root, PlayerController_Touch2& steering);
void BuildSpecials(GUIManager& gui, GameManager& game);

ReturnToBattleWarningAnimation& BuildReturnWarning(Node& root);
void BuildCutIns(Node& root, GUIManager& gui);
void BuildEndBanners(Node& root, GUIManager& gui);

void BuildContinuePopup(Node& root, GUIManager& gui);
void BuildResult(Node& root, GUIManager& gui);
void BuildPvpResult(Node& root, GUIManager& gui);
void BuildPausePanel(Node& root, GUIManager& gui);

GamePlayTutorial& BuildTutorial(Node& root, BackgroundManager& arena);
void BuildPagedTutorial(Node& root, GUIManager& gui);

}  // namespace corvallen::hud
