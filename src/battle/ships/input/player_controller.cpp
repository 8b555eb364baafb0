/*
 * Turns touches into rowing, turning and stick input for the flagship. Button and stick handlers
 * mostly just record what is held, and OnFrame passes it on each frame, while taps act at once.
 * Until Init has set the ship, taps and frames do nothing.
 */
#include "battle/ships/input/player_controller.h"

#include "battle/game_manager.h"
#include "battle/game_player_manager.h"
#include "battle/hud/cut_ins.h"
#include "battle/hud/gui_manager.h"
#include "battle/ships/flagship/player_ship.h"
#include "data/game_balance_data_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

/// The banner that tells the escorts to hunt.
constexpr int kNoFormation = 0;
/// Turn inputs; positive turns left.
constexpr float kTurnLeft = 1;
constexpr float kTurnRight = -1;
constexpr float kStraight = 0;

// A rate per second, since AddRowGauge scales presses by the frame time; the tap amount below is
// added whole.
float PressAmount() {
    return Managers::GameBalanceData()->GamePlayRowPressAmount();
}

float TapAmount() {
    return Managers::GameBalanceData()->GamePlayTapAmount();
}

}  // namespace

void PlayerController::OnClickTaticButton() {
    GamePlayerManager& fleets = *GamePlayerManager::Instance();
    if (!fleets.IsSubShipAlive()) return;
    fleets.ToggleTactic();
    const int selected = Managers::UserData()->GetCurrentGameCharacter().SelectedTactic;
    // Read after the toggle, so the banner shows the state just entered: the selected formation
    // when it is now in use, otherwise the call to hunt.
    GameManager::Instance()->GetGUIManager()->m_TacticAnimation->PlayAnimation(fleets.m_IsUsingTactic ? selected
                                                                                                      : kNoFormation);
}

void PlayerController_Touch2::Tap() {
    if (m_PlayerShip) m_PlayerShip->RowBothOars(TapAmount(), RowInput::Tap);
}

void PlayerController_Touch2::OnFrame() {
    if (!m_PlayerShip) return;
    if (!m_PressStop) m_PlayerShip->RowBothOars(PressAmount(), RowInput::Press);
    // With both held the right turn, the later one, wins.
    if (m_PressLeft) m_PlayerShip->SetRotationInput(kTurnLeft);
    if (m_PressRight) m_PlayerShip->SetRotationInput(kTurnRight);
    // ProcessRotation does not reset the turn input, so letting go of both buttons has to set it
    // to straight or the ship would keep turning.
    if (!m_PressLeft && !m_PressRight) m_PlayerShip->SetRotationInput(kStraight);

    constexpr auto kCruise = static_cast<float>(PlayerShip::RowGaugeLimitByPress);
    const float oar = m_PlayerShip->RowGaugeRight / PlayerShip::MaxRowGauge;
    // The right oar can stand for both because this controller always rows them together. Halfway
    // between the press limit and the maximum the fill is 0.5.
    m_RowGaugeRightSprite->SetFillAmount(1 - (oar - kCruise) / (1 - kCruise));
}

void PlayerController_Touch::Tap(bool left) {
    if (m_PlayerShip) m_PlayerShip->AddRowGauge(left, TapAmount(), RowInput::Tap);
}

void PlayerController_Touch::OnFrame() {
    if (!m_PlayerShip) return;
    // Each button feeds its own oar, so holding one leaves the other to fade.
    if (m_PressLeft) m_PlayerShip->AddRowGauge(true, PressAmount(), RowInput::Press);
    if (m_PressRight) m_PlayerShip->AddRowGauge(false, PressAmount(), RowInput::Press);
    // The sprite shows what is missing: an oar at a quarter of the maximum gives a fill of 0.75.
    m_RowGaugeLeftSprite->SetFillAmount(1 - m_PlayerShip->RowGaugeLeft / PlayerShip::MaxRowGauge);
    m_RowGaugeRightSprite->SetFillAmount(1 - m_PlayerShip->RowGaugeRight / PlayerShip::MaxRowGauge);
}

void PlayerController_Pad::OnPressMoveScreen() {
    m_Pressed = true;
    // Kept in screen units, because OnFrame subtracts it from the pointer's screen position.
    m_DragStartPosition = Input::PointerPosition();
    // The UI is drawn without a camera of its own, so without one from the layout its world is the canvas.
    m_PadPivot->SetPosition(m_UICamera ? m_UICamera->ScreenToWorld(m_DragStartPosition)
                                       : Canvas::FromScreen(m_DragStartPosition));
}

void PlayerController_Pad::OnFrame() {
    if (!m_PlayerShip) return;
    // Once released the drag counts as zero, whatever the pointer does.
    const Vec3 drag(m_Pressed ? Input::PointerPosition() - m_DragStartPosition : Vec2(0), 0);
    m_PlayerShip->m_HeadDirection = -Normalized(drag);
    m_PadPivot->SetActive(m_Pressed);
    if (m_Pressed) {
        // The knob follows the finger up to the limit and then stays on the rim: with a limit of
        // 50, a drag of 30 puts it at 30 and one of 80 at 50.
        m_PadSprite->GetNode().SetLocalPosition(Normalized(drag) * std::min(glm::length(drag), m_PadMaxMoveDistance));
    }
}

}  // namespace corvallen
