#pragma once

#include "scenes/battle/hud_layout.h"
#include "scenes/kit/kit.h"

// The pieces that `BuildBattleHud` puts together, and the places that its tutorial points at.
namespace corvallen::hud {

inline constexpr Vec2 kHealthAt{-92, 398};
inline constexpr Vec2 kHealthSize{220, 24};
inline constexpr Vec2 kTargetsAt{106, 398};

// The buttons keep below the lowest fifth's edge, along which the off-screen markers run.
inline constexpr Vec2 kLeftAt{-178, -356};
inline constexpr Vec2 kRightAt{178, -356};
inline constexpr Vec2 kStopAt{-80, -384};
inline constexpr Vec2 kFormationAt{80, -384};
inline constexpr Vec2 kOarsAt{0, -396};

inline constexpr Vec2 kShoutAt{-92, -312};
inline constexpr Vec2 kSingijeonAt{-35, -312};
inline constexpr Vec2 kInvincibleAt{22, -312};
inline constexpr Vec2 kFeverAt{86, -312};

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
