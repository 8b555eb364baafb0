#include "scenes/layouts.h"

#include "foundation/constant.h"

namespace corvallen {

std::vector<SceneLayout> GameScenes() {
    return {
        {Constant::SCENE_Quenlith, BuildSplashScene},
    };
}

}  // namespace corvallen
