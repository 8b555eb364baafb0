#pragma once

#include "engine/scene/node.h"

namespace corvallen {

class BackgroundManager;
class GameManager;
class GamePlayTutorial;
class GUIManager;
class PlayerController_Touch2;
class ReadyGoAlertObject;
class ReturnToBattleWarningAnimation;

/// The parts of the HUD that the battle controller holds.
struct BattleHud {
    GUIManager& gui;
    ReturnToBattleWarningAnimation& returnWarning;
    GamePlayTutorial& tutorial;
};

/// Adds the `GUIManager` to the controller's node, and all that it shows to the canvas, the alert box and the busy
/// indicator included. It binds the steering buttons and the specials, and gives the steering its oar gauge.
BattleHud BuildBattleHud(Node& canvas, GameManager& game, PlayerController_Touch2& steering, BackgroundManager& arena);

/// A template, in world units.
ReadyGoAlertObject& BuildReadyGoAlert(Node& root);

}  // namespace corvallen
