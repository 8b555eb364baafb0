#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Camera;
class PlayerShip;
class Sprite;

enum class PlayerControllerType { TOUCH = 0, PAD = 1 };

/// Turns the on-screen buttons into the steering of the player's flagship. It does nothing until it has a ship.
class PlayerController : public Component {
public:
    virtual void Init(PlayerShip& ship) { m_PlayerShip = &ship; }
    /// Switches the escorts between the formation and hunting, and shows the banner; nothing when none is afloat.
    void OnClickTaticButton();

    /// From the layout, and may be missing. The stick places its pivot at this camera's world point of the touch.
    Camera* m_UICamera = nullptr;
    /// From the layout; nothing depends on it.
    PlayerControllerType m_ControllerType = PlayerControllerType::TOUCH;
    PlayerShip* m_PlayerShip = nullptr;
};

/// The full steering: the ship rows by itself unless Stop is held, two buttons turn it, and a tap on either spurs both
/// oars.
class PlayerController_Touch2 final : public PlayerController {
public:
    /// Its fill is the room left for taps: full at cruising speed, empty at a sprint.
    Sprite* m_RowGaugeRightSprite = nullptr;

    void OnPressLeft() { m_PressLeft = true; }
    void OnReleaseLeft() { m_PressLeft = false; }
    void OnPressRight() { m_PressRight = true; }
    void OnReleaseRight() { m_PressRight = false; }
    void OnPressAccel() { m_PressAccel = true; }
    void OnReleaseAccel() { m_PressAccel = false; }
    void OnPressStop() { m_PressStop = true; }
    void OnReleaseStop() { m_PressStop = false; }
    void OnTapLeft() { Tap(); }
    void OnTapRight() { Tap(); }

    void OnFrame() override;

    bool m_PressLeft = false;
    bool m_PressRight = false;
    bool m_PressAccel = false;
    bool m_PressStop = false;

private:
    void Tap();
};

/// A button for each oar. It never turns the ship.
class PlayerController_Touch final : public PlayerController {
public:
    Sprite* m_RowGaugeLeftSprite = nullptr;
    Sprite* m_RowGaugeRightSprite = nullptr;

    void OnPressLeft() { m_PressLeft = true; }
    void OnReleaseLeft() { m_PressLeft = false; }
    void OnPressRight() { m_PressRight = true; }
    void OnReleaseRight() { m_PressRight = false; }
    void OnTapLeft() { Tap(true); }
    void OnTapRight() { Tap(false); }

    void OnFrame() override;

private:
    void Tap(bool left);

    bool m_PressLeft = false;
    bool m_PressRight = false;
};

/// A stick that appears where the screen is pressed. It sets the ship's `m_HeadDirection`, which a flagship ignores.
class PlayerController_Pad final : public PlayerController {
public:
    Node* m_PadPivot = nullptr;
    Sprite* m_PadSprite = nullptr;
    float m_PadMaxMoveDistance = 50;

    void OnPressMoveScreen();
    void OnReleaseMoveScreen() { m_Pressed = false; }

    void OnFrame() override;

private:
    bool m_Pressed = false;
    Vec2 m_DragStartPosition{0};
};

}  // namespace corvallen
