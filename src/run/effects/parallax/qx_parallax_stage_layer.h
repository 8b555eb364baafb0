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

    CurrentStageLayerMode stageLayerMode = CurrentStageLayerMode::NONE;
    /// Nothing reads it.
    Vec3 CurrentStageLayerCustomPosition{0};
    std::vector<Template<QXParallaxLayer>> parallaxLayers;
    /// One that names no layer counts as 0, a negative one as well: without a main layer a speed change would have
    /// nothing to take its ratio from.
    int mainParallaxLayerIndex = 0;
    // Nothing reads these.
    bool autoParallaxLayerMoveSpeed = false;
    bool autoParallaxLayerMoveSpeedSetting = false;
    float mainParallaxLayerMoveSpeed = 0;

    CurrentStageLayerMode StageLayerMode() const { return stageLayerMode; }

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

    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
    Node* _cameraTransform = nullptr;
    std::vector<Layer> parallaxLayersList;
    QXParallaxLayer* mainParallaxLayer = nullptr;
    float m_MainReferenceSpeed = 0;
};

}  // namespace corvallen
