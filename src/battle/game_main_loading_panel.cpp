#include "battle/game_main_loading_panel.h"

#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/images/image_resource_manager.h"

namespace corvallen {
namespace {

constexpr float kTipSeconds = 2;
/// The share of the bar that the wait fills; the load fills the rest.
constexpr float kTipShare = 0.5f;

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
    for (float time = 0; time < kTipSeconds;) {
        time += Time::Delta();
        ShowProgress(time / kTipSeconds * kTipShare);
        co_await NextFrame{};
    }
    // A scene is built within one frame, so the full bar has to be drawn before it.
    ShowProgress(1);
    co_await NextFrame{};
    Scenes::Load(strSceneName);
}

void GameMainLoadingPanel::ShowProgress(float share) {
    if (_loadingBarGauge) _loadingBarGauge->SetFillAmount(share);
}

}  // namespace corvallen
