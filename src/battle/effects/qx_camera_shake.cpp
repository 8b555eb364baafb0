#include "battle/effects/qx_camera_shake.h"

#include "engine/render/camera.h"

namespace corvallen {
namespace {

// What rounding leaves of the intensity must not count as one more frame.
constexpr float kSpent = 1e-6f;

}  // namespace

void QXCameraShake::DoCameraShake(float intensityValue, float decayValue) {
    originPosition = GetNode().LocalPosition();
    shake_intensity = intensityValue;
    shake_decay = decayValue;
    isShaking = true;
}

void QXCameraShake::OnFrame() {
    Camera* camera = Camera::Main();
    if (!isShaking || shake_intensity <= kSpent || !camera) return;
    camera->GetNode().SetLocalPosition(originPosition + PointInUnitSphere() * shake_intensity);
    shake_intensity -= shake_decay;
}

Vec3 QXCameraShake::PointInUnitSphere() {
    while (true) {
        const Vec3 point{m_Random.Range(-1.0f, 1.0f), m_Random.Range(-1.0f, 1.0f), m_Random.Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace corvallen
