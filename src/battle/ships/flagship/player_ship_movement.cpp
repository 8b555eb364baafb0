/*
 * Turns oar strokes and the turn input into the flagship's motion. Taps and presses fill two oar
 * gauges, ProcessMovement makes a speed from their sum, and ProcessRowGauge lets an oar fade that
 * no press has marked. The speed runs along m_LookingVector, which ProcessRotation reads back
 * after turning, so a ship without a heading yet gets no speed of its own.
 */
#include <algorithm>

#include "battle/ships/animation/ship_animation.h"
#include "battle/ships/flagship/player_ship.h"

namespace corvallen {
namespace {

constexpr float kPressLimit = static_cast<float>(PlayerShip::MaxRowGauge * PlayerShip::RowGaugeLimitByPress);
static_assert(kPressLimit == 60);
constexpr float kTapLimit = PlayerShip::MaxRowGauge * 1.2f;
/// Above this on both oars the ship is seen to be rowed hard.
constexpr float kHardRowing = static_cast<float>(PlayerShip::MaxRowGauge * (PlayerShip::RowGaugeLimitByPress + 0.05));
/// The share of its top speed at which a ship that is not rowed creeps on.
constexpr float kCreep = 0.1f;
constexpr float kHardTurn = 0.5f;

}  // namespace

// A tap adds its whole amount at once; a press adds it per second and marks the oar, which spares
// it the next fading.
void PlayerShip::AddRowGauge(bool left, float amount, RowInput input) {
    float& gauge = left ? RowGaugeLeft : RowGaugeRight;
    if (input == RowInput::Tap) {
        gauge = std::min(kTapLimit, gauge + amount);
    } else if (input == RowInput::Press && gauge < kPressLimit) {
        // Without the check against the limit, a press would pull an oar that taps had lifted to
        // 65 back down to 60.
        gauge = std::min(kPressLimit, gauge + amount * Time::Delta());
        (left ? RowGaugeLeftPressed : RowGaugeRightPressed) = true;
    }
}

void PlayerShip::AddRowGauge(float amount) {
    CurRowGauge = std::min(kTapLimit, CurRowGauge + amount);
}

void PlayerShip::RowBothOars(float amount, RowInput input) {
    AddRowGauge(true, amount, input);
    AddRowGauge(false, amount, input);
}

void PlayerShip::AddHitForce(Vec3, Vec3 force) {
    Push(Flat(force));
}

void PlayerShip::ProcessRowGauge(float /*dt*/) {
    CurRowGauge *= RowDecreaseFactor;
    // The exchange clears the mark as it reads it, so a press that has ended cannot hold the gauge
    // up for a further step.
    if (!std::exchange(RowGaugeLeftPressed, false)) RowGaugeLeft *= RowDecreaseFactor;
    if (!std::exchange(RowGaugeRightPressed, false)) RowGaugeRight *= RowDecreaseFactor;
    m_ShipAnimation->PlayWaveAnimation(RowGaugeLeft > kHardRowing && RowGaugeRight > kHardRowing);
}

// One pressed oar is enough for the top speed; only what taps add beyond both press limits goes above it.
void PlayerShip::ProcessMovement(float dt) {
    const float oars = RowGaugeLeft + RowGaugeRight;
    const float cruise = std::min(1.0f, oars / kPressLimit);
    // Oars at 30 and 15 give a cruise of 0.75. At 60 and 60 cruise is 1 and sprint 0; below that
    // sum sprint is negative, and the inner max keeps it from slowing the ship.
    const float sprint = std::min(1.0f, (oars - 2 * kPressLimit) / (MaxRowGauge - kPressLimit));
    const float speed = MaxMoveSpeed() * std::max(kCreep, cruise + std::max(0.0f, MaxRowSpeed * sprint));
    m_MoveSpeed = m_LookingVector * speed;
    Sail(dt);
}

void PlayerShip::ProcessRotation(float dt) {
    AnimateTurn(dt);
    Turn(RotationMaxSpeed() * TurnRotationInput * dt);
    RefreshHeading();
}

// Turn animations restart the timer, so idle waits until no hard turn has been seen for the
// smoothing time, and a brief release does not make the ship flicker between poses.
void PlayerShip::AnimateTurn(float dt) {
    const float turnSpeed = RotationMaxSpeed() * TurnRotationInput;
    m_RotateAnimationSmoothTimer += dt;
    if (turnSpeed > kHardTurn * RotationMaxSpeed()) {
        m_ShipAnimation->PlayMoveLeftAnimation();
    } else if (turnSpeed < -kHardTurn * RotationMaxSpeed()) {
        m_ShipAnimation->PlayMoveRightAnimation();
    } else if (m_RotateAnimationSmoothTimer > m_RotateAnimationSmoothTime) {
        m_ShipAnimation->PlayIdleAnimation();
    } else {
        return;
    }
    m_RotateAnimationSmoothTimer = 0;
}

}  // namespace corvallen
