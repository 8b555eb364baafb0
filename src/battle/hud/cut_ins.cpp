/*
 * Plays a picture over the battle by fading its layers in, holding them and fading them out on
 * fixed steps. Each kind only picks a picture name and hands it to the shared Play, which shows
 * the layers and starts the one routine that hides them again.
 */
#include "battle/hud/cut_ins.h"

#include "engine/render/sprite.h"
#include "foundation/images/image_resource_manager.h"

namespace corvallen {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kStaySeconds = 1;
constexpr float kStep = Time::kFixedStep;

}  // namespace

void CutInFXAnimation::Play(std::string picture, bool fromAnotherGame) {
    // An earlier sequence left running would go on setting the alpha and hide the layers in the
    // middle of the new one.
    StopAllRoutines();
    ShowLayers(true);
    if (fromAnotherGame) {
        m_Sprite->SetSpriteIfKnown(picture);
    } else {
        m_Sprite->SetSprite(picture);
    }
    for (Sprite* layer : Layers()) layer->UseNaturalSize();
    // Set before the routine starts, so a caller that polls IsPlaying right after Play does wait.
    m_IsPlaying = true;
    StartRoutine(Sequence());
}

Routine CutInFXAnimation::Sequence() {
    m_Sprite->SetColor(kWhite.WithAlpha(0));
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += kStep) {
        // With a step of 0.02 the first alpha is 0.02 / 0.25 = 0.08 and the last 0.26 / 0.25 =
        // 1.04, which SetAlpha clamps to 1.
        SetAlpha((elapsed + kStep) / kFadeSeconds);
        co_await NextFixedStep{};
    }
    // Starts at one step, because the fade's last pass has already waited a step at full alpha.
    for (float elapsed = kStep; elapsed < kStaySeconds; elapsed += kStep) co_await NextFixedStep{};
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += kStep) {
        SetAlpha(1 - (elapsed + kStep) / kFadeSeconds);
        co_await NextFixedStep{};
    }
    ShowLayers(false);
    m_IsPlaying = false;
}

std::vector<Sprite*> CutInFXAnimation::Layers() const {
    std::vector<Sprite*> layers;
    for (Sprite* layer : {m_Sprite, m_Sprite2, m_Sprite3}) {
        if (layer) layers.push_back(layer);
    }
    return layers;
}

void CutInFXAnimation::ShowLayers(bool shown) {
    for (Sprite* layer : Layers()) layer->SetActive(shown);
}

void CutInFXAnimation::SetAlpha(float alpha) {
    for (Sprite* layer : Layers()) layer->SetAlpha(Clamp01(alpha));
}

void CutInFXAnimation_GO::PlayAnimation(int character, bool fromAnotherGame) {
    Play(ImageResourceManager::GetCutInFX_GOImageName(character), fromAnotherGame);
}

void CutInFXAnimation_Shout::PlayAnimation(int character) {
    Play(ImageResourceManager::GetCutInFX_SkillImageName(character));
}

void CutInFXAnimation_EnemyIncoming::PlayAnimation() {
    Play(ImageResourceManager::GetCutInFX_EnemyIncomingImageName());
}

void CutInFXAnimation_ItemShipIncoming::PlayAnimation() {
    // Hands the sprite its own current picture, only to run the shared sequence.
    Play(m_Sprite->SpriteName());
}

void TacticCommandAnimation::PlayAnimation(int index) {
    Play(ImageResourceManager::GetTacticFXImageName(index));
}

}  // namespace corvallen
