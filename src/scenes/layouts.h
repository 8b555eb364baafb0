#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace corvallen {

/// Every scene of the game, by build position. The first is the one to start with.
std::vector<SceneLayout> GameScenes();

void BuildSplashScene(Node& root);
void BuildDownloadScene(Node& root);
void BuildIntroScene(Node& root);
void BuildTitleScene(Node& root);
void BuildExplainScene(Node& root);
void BuildBattleLoadingScene(Node& root);
void BuildBattleScene(Node& root);
void BuildLobbyScene(Node& root);

}  // namespace corvallen
