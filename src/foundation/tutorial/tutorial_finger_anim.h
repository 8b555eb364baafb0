#pragma once

#include "foundation/widgets/screen_edges.h"

namespace corvallen {

class Sprite;

/// A pointing finger that starts at the left edge of a camera's view, circles twice and hides.
class TutorialFingerAnim : public RelativePositionerLeft {
public:
    /// Not drawn by this behaviour.
    Sprite* m_Sprite = nullptr;
    /// The circle's diameter.
    float m_FingerWidth = 50;

    void OnFirstFrame() override;

private:
    Routine Circle();
};

}  // namespace corvallen
