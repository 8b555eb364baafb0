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

    void OnCreate() override;
    void OnFrame() override;

    /// The main camera's node, taken when the shake is created.
    Node* m_CameraTransform = nullptr;
    bool isShaking = true;
    Vec3 originPosition{0};
    float shake_decay = 0.04f;
    float shake_intensity = 0.02f;

private:
    Vec3 PointInUnitSphere();

    RandomStream m_Random{1};
};

}  // namespace corvallen
