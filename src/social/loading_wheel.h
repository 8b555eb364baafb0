#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// The spinner over a list that is on its way. It turns its node in steps while it is shown.
class LoadingWheel : public Component {
public:
    void OnFrame() override {
        if (++m_LoadingCurFrame % kFramesPerStep == 0) GetNode().SetLocalAngle(GetNode().LocalAngle() + kStepDegrees);
    }

private:
    static constexpr int kFramesPerStep = 3;
    static constexpr float kStepDegrees = -24;

    int m_LoadingCurFrame = 0;
};

}  // namespace corvallen
