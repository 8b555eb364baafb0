/*
 * Moves the main camera to a random offset round a stored place on each frame, within a radius
 * that shrinks by a fixed step until none is left.
 */
#include "battle/effects/qx_camera_shake.h"

#include "engine/render/camera.h"

namespace corvallen {

void QXCameraShake::DoCameraShake(float intensityValue, float decayValue) {
    originPosition = GetNode().LocalPosition();
    shake_decay = decayValue;
    shake_intensity = intensityValue;
    isShaking = true;
}

void QXCameraShake::OnCreate() {
    if (Camera* camera = Camera::Main()) m_CameraTransform = &camera->GetNode();
}

void QXCameraShake::OnFrame() {
    if (!isShaking || shake_intensity <= 0 || !m_CameraTransform) return;
    m_CameraTransform->SetLocalPosition(originPosition + PointInUnitSphere() * shake_intensity);
    // With the default request the radius runs 0.04, 0.02, 0, so two frames move the camera.
    shake_intensity -= shake_decay;
}

Vec3 QXCameraShake::PointInUnitSphere() {
    while (true) {
        const Vec3 point{m_Random.Range(-1.0f, 1.0f), m_Random.Range(-1.0f, 1.0f), m_Random.Range(-1.0f, 1.0f)};
        // Dropping points in the cube's corners keeps all directions equally likely.
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace corvallen
