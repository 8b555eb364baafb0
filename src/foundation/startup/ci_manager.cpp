#include "foundation/startup/ci_manager.h"

#include "engine/scene/scenes.h"
#include "foundation/constant.h"

namespace corvallen {

void CIManager::OnFirstFrame() {
    _nextLevel = Constant::SCENE_AssetLoading;
    StartRoutine(CILogoAction());
}

Routine CIManager::CILogoAction() {
    co_await NextFrame{};
    for (float elapsed = 0; elapsed <= _ciLogoDuration;) {
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    co_await NextFrame{};
    Scenes::Load(_nextLevel);
}

}  // namespace corvallen
