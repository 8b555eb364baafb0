#pragma once

#include "engine/core/random.h"
#include "engine/scene/scenes.h"

namespace corvallen {

/// Shakes the main camera round the place that this component's node had at the request. Both places are local ones:
/// as siblings under a moving rig, the two shake without holding the rig back. The shake dies down by frames, not by
/// time, and a request replaces the one before.
class QXCameraShake : public Component, public SceneSingleton<QXCameraShake> {
public:
    void DoCameraShake(float intensityValue = 0.04f, float decayValue = 0.02f);

    bool isShaking = true;

    void OnCreate() override;
    void OnFrame() override;

private:
    Vec3 PointInUnitSphere();

    /// The main camera's node, taken when the shake is created.
    Node* m_CameraTransform = nullptr;
    Vec3 originPosition{0};
    float shake_decay = 0.04f;
    float shake_intensity = 0.02f;
    RandomStream m_Random{1};
};

}  // namespace corvallen
