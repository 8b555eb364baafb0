/*
 * Pairs each scene constant with the function that fills its root node; the names differ in
 * places, as SCENE_Ranking is laid out by BuildLobbyScene and SCENE_Main by BuildTitleScene.
 */
#include "scenes/layouts.h"

#include "foundation/constant.h"

namespace corvallen {

std::vector<SceneLayout> GameScenes() {
    return {
        {Constant::SCENE_Quenlith, BuildSplashScene}, {Constant::SCENE_AssetLoading, BuildDownloadScene},
        {Constant::SCENE_Intro, BuildIntroScene},     {Constant::SCENE_Main, BuildTitleScene},
        {Constant::SCENE_Ranking, BuildLobbyScene},   {Constant::SCENE_GameMainLoadingScene, BuildBattleLoadingScene},
        {Constant::SCENE_GameMain, BuildBattleScene}, {Constant::SCENE_Explain, BuildExplainScene},
    };
}

}  // namespace corvallen
