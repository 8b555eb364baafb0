#include "battle/effects/camera_follower.h"

#include "engine/render/drawable.h"

namespace corvallen {

// A ship moves in fixed steps and is drawn between them where it has `SmoothMotion`. The camera eases toward where the
// ship is drawn: toward its stepped position, the ship would shake on screen at every step the frame does not meet.
void CameraFollower::OnLateFrame() {
    if (!m_TargetTransform) return;
    const auto* smoothed = m_TargetTransform->Get<SmoothMotion>();
    const Vec3 target = smoothed ? smoothed->DrawnPosition() : m_TargetTransform->Position();
    SetPosition(Lerp(Position(), target + DeltaVector, LerpFactor));
}

}  // namespace corvallen
