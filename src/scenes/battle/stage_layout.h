#pragma once

#include "engine/scene/node.h"

// The world of the battle scene, piece by piece. Each function adds its piece under `root`.
namespace corvallen {

class BackgroundManager;
class Camera;
class CameraFollower;
class FeverEffect;
class GameEnemyNotifier;
class GamePlayFXManager;
class GameStageEnemyNotifierManager;
class GameStageManager;
class QXCameraShake;
class ShoutEffect;
class SingijeonEffect;
class StageItemManager;

struct BattleCamera {
    Camera& camera;
    CameraFollower& follower;
    QXCameraShake& shake;
};
BattleCamera BuildBattleCamera(Node& root);

/// The sea, the four decoration sets and the template of the ring. List it after the path manager.
BackgroundManager& BuildArena(Node& root, Camera& camera);

GamePlayFXManager& BuildEffects(Node& root);
StageItemManager& BuildStageItems(Node& root);
/// The spawner, with the templates of all enemy kinds.
GameStageManager& BuildStage(Node& root, Camera& camera, GameStageEnemyNotifierManager& markers);

ShoutEffect& BuildShout(Node& root);
SingijeonEffect& BuildSingijeon(Node& root, Camera& camera);
FeverEffect& BuildWhirlpool(Node& root);

// The off-screen markers go under the canvas, before the HUD so that its popups cover them.
GameStageEnemyNotifierManager& BuildStageMarkers(Node& canvas, Camera& camera);
GameEnemyNotifier& BuildRivalMarker(Node& canvas, Camera& camera);

}  // namespace corvallen
