#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// Eases its node after a target, by a share of the remaining way in each frame. It follows the place where the target
/// is drawn, so that a ship that moves in fixed steps does not judder on the screen.
class CameraFollower : public Component {
public:
    Handle<Node> m_TargetTransform;
    Vec3 DeltaVector{0};
    float LerpFactor = 0.1f;

    void OnLateFrame() override;
};

}  // namespace corvallen
