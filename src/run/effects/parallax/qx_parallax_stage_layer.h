#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class QXParallaxLayer;

/// One set of scenery: layers that scroll at their own speeds, in fixed ratios to the main layer's. Only a `MAIN` set
/// starts shown; `MAIN`, `CENTER` and `FEVER` sets centre themselves on the camera.
class QXParallaxStageLayer : public Component {
public:
    enum class CurrentStageLayerMode { NONE, MAIN, CENTER, FEVER, CUSTOM };

    CurrentStageLayerMode StageLayerMode = CurrentStageLayerMode::NONE;
    std::vector<Template<QXParallaxLayer>> parallaxLayers;
    /// One that names no layer counts as 0.
    int mainParallaxLayerIndex = 0;

    void StartStageLayer() { SetMoving(true); }
    void StopStageLayer() { SetMoving(false); }
    /// The main layer gets that speed, and the others keep their ratios to it, also through a speed of 0.
    void ChangeSpeedStageLayer(float changeSpeed);
    /// Stops the layers and puts their panels back.
    void ResetStageLayer();
    void SetActiveStageLayer(bool isActive) { SetActive(isActive); }
    void TranslateParallaxStageLayer(Vec3 directionVector, float moveSpeed) {
        GetNode().Translate(directionVector * moveSpeed);
    }

    void OnCreate() override;

private:
    struct Layer {
        QXParallaxLayer* layer;
        /// Its speed when the main layer last had one.
        float referenceSpeed;
    };

    void AddLayer(const Template<QXParallaxLayer>& build, bool isMain);
    void SetMoving(bool moving);

    std::vector<Layer> parallaxLayersList;
    QXParallaxLayer* mainParallaxLayer = nullptr;
    float m_MainReferenceSpeed = 0;
};

}  // namespace corvallen
