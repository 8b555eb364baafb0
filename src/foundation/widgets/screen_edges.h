#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Camera;

/// Moves its node, in the UI, to an edge or a corner of a camera's screen.
class ScreenEdgePivot : public Component {
public:
    enum class HorizontalPivot { LEFT, MID, RIGHT };
    enum class VerticalPivot { TOP, MID, BOT };

    HorizontalPivot m_HorizontalPivot = HorizontalPivot::LEFT;
    VerticalPivot m_VerticalPivot = VerticalPivot::TOP;
    Camera* m_Camera = nullptr;

    void Init();

    void OnFirstFrame() override { Init(); }
};

/// Moves its node, in the world, to the left edge of a camera's view.
class RelativePositionerLeft : public Component {
public:
    Camera* m_CurCam = nullptr;

    void OnCreate() override;

protected:
    /// The camera's view, in world units.
    float _screenSizeHeight = 0;
    float _screenSizeWidth = 0;
};

/// On a screen squatter than a phone's, shrinks its UI to a wider design width.
class UIRootAdjustManager : public Component {
public:
    Node* root = nullptr;
    /// The screen to fit, in any unit.
    Vec2 m_ScreenSize;

    UIRootAdjustManager();

    void OnFirstFrame() override;
};

}  // namespace corvallen
