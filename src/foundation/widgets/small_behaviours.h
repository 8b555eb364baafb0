#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class SpriteAnimator;

/// Destroys its node some time after its first frame, even if the node is hidden meanwhile.
class FxDestory : public Component {
public:
    float DestoryTime = 1;

    void OnFirstFrame() override;
};

/// Turns its node in jerks: by an angle, once in so many frames.
class RotateByFrame : public Component {
public:
    float RotationAngle = 0;
    /// 0 never turns.
    int RotateFrame = 3;

    void Process();

    void OnLateFrame() override { Process(); }

private:
    int CurFrame = 0;
};

/// For trying out an effect: the key P plays it again.
class ExplosionTestPlayer : public Component {
public:
    SpriteAnimator* m_Explosion = nullptr;

    void OnFrame() override;
};

}  // namespace corvallen
