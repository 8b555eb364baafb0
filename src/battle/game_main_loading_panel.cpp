#include "battle/game_main_loading_panel.h"

#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/images/image_resource_manager.h"

namespace corvallen {
namespace {

/// The share of the bar that the wait fills; the load fills the rest.
constexpr float kTipShare = 0.5f;
/// The progress of a scene load once it has been asked for.
constexpr float kLoadDone = 1;

}  // namespace

void GameMainLoadingPanel::OnCreate() {
    PlayBGM(BGM_SOUND::BGM_Main);
    const std::string tip = ImageResourceManager::GetRandomLoadingTipSpriteName();
    m_LoadingTipSprite->SetSprite(tip);
    for (const auto& [picture, caption] : m_TipCaptions) caption->SetActive(picture == tip);
}

void GameMainLoadingPanel::OnFirstFrame() {
    StartRoutine(StartLoad(Constant::SCENE_GameMain));
}

Routine GameMainLoadingPanel::StartLoad(std::string strSceneName) {
    while (loadtimer < loadmaxtimer) {
        loadtimer += Time::Delta();
        ShowProgress(loadtimer / loadmaxtimer * kTipShare);
        co_await NextFrame{};
    }
    co_await NextFrame{};
    // A scene is built at the end of the frame that asks for it, so the load is whole at once and this scene draws no
    // frame after it.
    Scenes::Load(strSceneName);
    ShowProgress(kTipShare + (1 - kTipShare) * kLoadDone);
}

void GameMainLoadingPanel::ShowProgress(float share) {
    if (_loadingBarGauge) _loadingBarGauge->SetFillAmount(share);
}

}  // namespace corvallen
