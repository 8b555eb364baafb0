#pragma once

#include <string>
#include <vector>

#include "run/effects/parallax/qx_parallax_stage_layer.h"

namespace corvallen {

class Sprite;

/// The run's background: a main set of scenery and a fever set, between which it switches behind a fade. It clones
/// them at the top of the scene when it is created. Any of them may be absent.
class QXParallaxManager : public Component {
public:
    using Mode = QXParallaxStageLayer::CurrentStageLayerMode;

    /// One of these is drawn as the main set.
    std::vector<Template<QXParallaxStageLayer>> parallaxStageLayerMains;
    Template<QXParallaxStageLayer> parallaxStageLayerFever;
    /// What fades in and out over a switch.
    Template<Sprite> feverChangeBg;
    /// A spare fade: it is cloned, and stays hidden.
    Template<Sprite> stageChangeBg;
    // Nothing reads these.
    bool isStageLayerMode = false;
    std::vector<Template<QXParallaxStageLayer>> parallaxStageLayers;
    float stageLayerSpeed = 1;
    float feverStageLayerSpeed = 0.5f;

    using ParallaxManagerDelegate = Slot<const std::string&, int>;

    /// A switch has ended: ("StartFeverMode", 1) or ("StartMainMode", 2).
    ParallaxManagerDelegate& ParallaxManagerEvent() { return _parallaxManagerDelegate; }

    Mode CurrentParallaxStageLayerMode() const;

    void InitSettingMainStageLayer(float layerSpeed);
    /// The main set gets that speed plus 1.
    void ChangeSpeedStageLayer(float layerSpeed) { InitSettingMainStageLayer(layerSpeed + 1); }
    void ChangeSpeedFeverStageLayer(float layerSpeed);
    void StartCurrentStageLayer();
    void StopCurrentStageLayer();
    void StartAllStageLayer();
    void StopAllStageLayer();

    /// Start these on the manager. One that finds the other set current, or a switch running, ends at once. The main
    /// set goes on from where it was left; the fever set starts afresh each time.
    Routine ChangeStageFromMainToFever(float changeFadeInSec, float changeDelaySec, float changeFadeOutSec);
    Routine ChangeStageFromFeverToMain(float changeFadeInSec, float changeDelaySec, float changeFadeOutSec);

    void OnCreate() override;

private:
    Routine ChangeStage(Mode from, float fadeIn, float delay, float fadeOut);
    void SwapSets(bool toFever);
    void ShowFade(bool shown);

    Handle<QXParallaxStageLayer> mainParallaxStageLayer;
    Handle<QXParallaxStageLayer> feverParallaxStageLayer;
    Handle<QXParallaxStageLayer> currentParallaxStageLayer;
    /// The current set's mode, copied whenever the current set changes; the switches test it.
    Mode currentParallaxStageLayerMode = Mode::NONE;
    /// Nothing reads it.
    Node* parallaxStageLayerMain = nullptr;
    Sprite* feverChangeBgSprite = nullptr;
    Sprite* stageChangeBgSprite = nullptr;
    bool isChangeStageState = false;
    ParallaxManagerDelegate _parallaxManagerDelegate;
};

}  // namespace corvallen
