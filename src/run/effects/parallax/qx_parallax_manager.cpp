/*
 * Clones one main and one fever set, keeps a handle on the current one and switches between them
 * in a routine. ChangeStage fades a sprite in, lets SwapSets exchange the sets while it covers
 * them, fades it out and then raises the event. Two fields gate a switch: the copied mode tells
 * which set would be left, and isChangeStageState stays true until the event has been raised.
 * Until OnCreate has run the handles are empty, and the speed, start and stop calls do nothing.
 */
#include "run/effects/parallax/qx_parallax_manager.h"

#include "engine/render/sprite.h"
#include "run/common/sprite_play.h"
#include "run/effects/random_picks.h"

namespace corvallen {
namespace {

constexpr int kFeverStarted = 1;
constexpr int kMainStarted = 2;

}  // namespace

void QXParallaxManager::OnCreate() {
    // PickTemplate must not get an empty list. With no main template the mode stays NONE, and both
    // switches end at once.
    if (!parallaxStageLayerMains.empty()) {
        mainParallaxStageLayer = Instantiate(PickTemplate(parallaxStageLayerMains, 0, true));
        currentParallaxStageLayer = mainParallaxStageLayer;
        currentParallaxStageLayerMode = currentParallaxStageLayer->StageLayerMode();
    }
    if (parallaxStageLayerFever) {
        feverParallaxStageLayer = Instantiate(parallaxStageLayerFever);
        // A set hides itself on creation unless its mode is MAIN; this hides the fever set
        // whatever its mode.
        feverParallaxStageLayer->SetActiveStageLayer(false);
    }
    if (feverChangeBg) feverChangeBgSprite = &Instantiate(feverChangeBg);
    ShowFade(false);
    if (stageChangeBg) {
        stageChangeBgSprite = &Instantiate(stageChangeBg);
        stageChangeBgSprite->SetActive(false);
    }
}

QXParallaxManager::Mode QXParallaxManager::CurrentParallaxStageLayerMode() const {
    return currentParallaxStageLayer ? currentParallaxStageLayer->StageLayerMode() : Mode::NONE;
}

void QXParallaxManager::InitSettingMainStageLayer(float layerSpeed) {
    if (mainParallaxStageLayer) mainParallaxStageLayer->ChangeSpeedStageLayer(layerSpeed);
}

void QXParallaxManager::ChangeSpeedFeverStageLayer(float layerSpeed) {
    if (feverParallaxStageLayer) feverParallaxStageLayer->ChangeSpeedStageLayer(layerSpeed);
}

void QXParallaxManager::StartCurrentStageLayer() {
    if (currentParallaxStageLayer) currentParallaxStageLayer->StartStageLayer();
}

void QXParallaxManager::StopCurrentStageLayer() {
    if (currentParallaxStageLayer) currentParallaxStageLayer->StopStageLayer();
}

void QXParallaxManager::StartAllStageLayer() {
    if (mainParallaxStageLayer) mainParallaxStageLayer->StartStageLayer();
    if (feverParallaxStageLayer) feverParallaxStageLayer->StartStageLayer();
}

void QXParallaxManager::StopAllStageLayer() {
    if (mainParallaxStageLayer) mainParallaxStageLayer->StopStageLayer();
    if (feverParallaxStageLayer) feverParallaxStageLayer->StopStageLayer();
}

Routine QXParallaxManager::ChangeStageFromMainToFever(float changeFadeInSec, float changeDelaySec,
                                                      float changeFadeOutSec) {
    return ChangeStage(Mode::MAIN, changeFadeInSec, changeDelaySec, changeFadeOutSec);
}

Routine QXParallaxManager::ChangeStageFromFeverToMain(float changeFadeInSec, float changeDelaySec,
                                                      float changeFadeOutSec) {
    return ChangeStage(Mode::FEVER, changeFadeInSec, changeDelaySec, changeFadeOutSec);
}

Routine QXParallaxManager::ChangeStage(Mode from, float fadeIn, float delay, float fadeOut) {
    // The mode is the one set on the set's template, so a main set must be built as MAIN and a
    // fever set as FEVER to be switched away from.
    if (currentParallaxStageLayerMode != from || isChangeStageState) co_return;
    const bool toFever = from == Mode::MAIN;
    isChangeStageState = true;
    ShowFade(true);
    co_await NextFrame{};

    // A negative fade time counts as 0: a fade that never ended would leave the switch running, and refuse every
    // later one.
    auto cover = FadeAlpha(feverChangeBgSprite, 0, 1, fadeIn);
    co_await cover;
    // The swap falls in the middle of the hold. With fadeIn 0.5, delay 1 and fadeOut 0.5 it comes
    // about 1 second in, and the view is clear after about 2.
    co_await Seconds{delay / 2};
    SwapSets(toFever);
    co_await Seconds{delay / 2};
    auto uncover = FadeAlpha(feverChangeBgSprite, 1, 0, fadeOut);
    co_await uncover;
    co_await NextFrame{};

    // The flag is still set here, so a switch whose body runs inside a listener is refused.
    _parallaxManagerDelegate(toFever ? "StartFeverMode" : "StartMainMode", toFever ? kFeverStarted : kMainStarted);
    isChangeStageState = false;
    ShowFade(false);
}

void QXParallaxManager::SwapSets(bool toFever) {
    // With either set absent the current set and its mode stay as they are, while the fade and the
    // event still run.
    if (!mainParallaxStageLayer || !feverParallaxStageLayer) return;
    QXParallaxStageLayer& leaving = toFever ? *mainParallaxStageLayer : *feverParallaxStageLayer;
    currentParallaxStageLayer = toFever ? feverParallaxStageLayer : mainParallaxStageLayer;
    currentParallaxStageLayerMode = currentParallaxStageLayer->StageLayerMode();
    currentParallaxStageLayer->SetActiveStageLayer(true);
    currentParallaxStageLayer->StartStageLayer();
    leaving.StopStageLayer();
    if (!toFever) leaving.ResetStageLayer();
    leaving.SetActiveStageLayer(false);
}

void QXParallaxManager::ShowFade(bool shown) {
    if (feverChangeBgSprite) feverChangeBgSprite->SetActive(shown);
}

}  // namespace corvallen
