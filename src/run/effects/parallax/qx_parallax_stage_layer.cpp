/*
 * Clones the layers under one node and drives them together: starting and stopping set each
 * layer's flag, and a speed change scales them all from the main layer. The reference speeds in
 * parallaxLayersList and m_MainReferenceSpeed are taken together, so that their ratios hold.
 */
#include "run/effects/parallax/qx_parallax_stage_layer.h"

#include "engine/render/camera.h"
#include "run/effects/parallax/qx_parallax_layer.h"

namespace corvallen {

void QXParallaxStageLayer::OnCreate() {
    using enum CurrentStageLayerMode;
    _thisGameObject = _thisTransform = &GetNode();
    _cameraTransform = Camera::Main() ? &Camera::Main()->GetNode() : nullptr;
    const int count = static_cast<int>(parallaxLayers.size());
    if (mainParallaxLayerIndex < 0 || mainParallaxLayerIndex >= count) mainParallaxLayerIndex = 0;
    for (int i = 0; i < count; ++i) AddLayer(parallaxLayers[i], i == mainParallaxLayerIndex);

    if (stageLayerMode != NONE && stageLayerMode != CUSTOM && _cameraTransform) {
        GetNode().SetLocalPosition({Vec2(_cameraTransform->Position()), GetNode().LocalPosition().z});
    }
    // Hiding waits until the layers are built and the set is centred.
    if (stageLayerMode != MAIN) SetActive(false);
}

void QXParallaxStageLayer::AddLayer(const Template<QXParallaxLayer>& build, bool isMain) {
    if (!build) return;
    QXParallaxLayer& layer = Instantiate(build);
    Node& node = layer.GetNode();
    // Read before the layer gets its parent, then used as its local z: a layer at 5 in a set at 2
    // gets 7.
    const float depth = node.Position().z + Position().z;
    node.SetParent(&GetNode());
    node.SetLocalPosition({Vec2(node.LocalPosition()), depth});
    parallaxLayersList.push_back({&layer, layer.CurrentLayerMoveSpeed()});
    if (isMain) mainParallaxLayer = &layer;
}

void QXParallaxStageLayer::SetMoving(bool moving) {
    for (const Layer& entry : parallaxLayersList) entry.layer->IsMove(moving);
}

void QXParallaxStageLayer::ChangeSpeedStageLayer(float changeSpeed) {
    if (!mainParallaxLayer) return;
    // At speed 0 the old references stay. Speeds 2 and 1 set to 0 and then to 4 come back as 4 and
    // 2.
    if (mainParallaxLayer->CurrentLayerMoveSpeed() != 0) {
        m_MainReferenceSpeed = mainParallaxLayer->CurrentLayerMoveSpeed();
        for (auto& [layer, referenceSpeed] : parallaxLayersList) referenceSpeed = layer->CurrentLayerMoveSpeed();
    }
    // A main layer that has never moved gives no ratios.
    if (m_MainReferenceSpeed == 0) {
        // Only the main layer changes here; the next call takes its ratios from the speeds the
        // layers have by then.
        mainParallaxLayer->CurrentLayerMoveSpeed(changeSpeed);
        return;
    }
    for (const auto& [layer, referenceSpeed] : parallaxLayersList) {
        layer->CurrentLayerMoveSpeed(referenceSpeed * changeSpeed / m_MainReferenceSpeed);
    }
}

void QXParallaxStageLayer::ResetStageLayer() {
    StopStageLayer();
    for (const Layer& entry : parallaxLayersList) entry.layer->ResetParallaxLayer();
}

}  // namespace corvallen
