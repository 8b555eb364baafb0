#include "battle/effects/camera_follower.h"

#include "engine/render/drawable.h"

namespace corvallen {

void CameraFollower::OnLateFrame() {
    if (!m_TargetTransform) return;
    const auto* smoothed = m_TargetTransform->Get<SmoothMotion>();
    const Vec3 target = smoothed ? smoothed->DrawnPosition() : m_TargetTransform->Position();
    SetPosition(Lerp(Position(), target + DeltaVector, LerpFactor));
}

}  // namespace corvallen
