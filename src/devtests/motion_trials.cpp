#include "devtests/motion_trials.h"

namespace corvallen {
namespace {

constexpr float kSwingSeconds = 0.5f;
constexpr float kSwingSpeed = 240;
constexpr float kChaseTurn = 0.2f;
constexpr float kChaseSpeed = 3;

/// Interpolates the direction by its angle in the plane, and the length evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Normalized(from) == kZero || Normalized(to) == kZero) return Lerp(from, to, t);
    return Rotated(Normalized(from), SignedPlaneAngle(from, to) * t) * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void Physicsmovetest::OnFrame() {
    if (Input::KeyHeld(Key::Right)) m_Torque -= rotateforce * Time::Delta();
    if (Input::KeyHeld(Key::Left)) m_Torque += rotateforce * Time::Delta();
    m_Force += GetNode().Up() * Time::Delta() * moveforce;
}

void Physicsmovetest::OnFixedStep() {
    m_Velocity += std::exchange(m_Force, kZero) * Time::kFixedStep;
    m_RadiansPerSecond += std::exchange(m_Torque, 0.f) * Time::kFixedStep;
    GetNode().Translate(m_Velocity * Time::kFixedStep);
    GetNode().SetAngle(GetNode().Angle() + m_RadiansPerSecond * kRadToDeg * Time::kFixedStep);
}

Routine animationtest::Swing() {
    const Vec3 start = object1->LocalPosition();
    for (float t = 0; t < kSwingSeconds; t += Time::Delta()) {
        const float share = t / kSwingSeconds;
        object1->SetLocalPosition(start + Vec3(kSwingSpeed * t * (1 - share), -2 * start.y * share, 0));
        co_await NextFrame{};
    }
    object1->SetLocalPosition({start.x, -start.y, start.z});
}

Routine movefolow::Follow() {
    for (;;) {
        m_Direction = m_Target ? Slerp(m_Direction, m_Target->Position() - Position(), kChaseTurn) : kZero;
        GetNode().SetAngle(SignedPlaneAngle(kRight, -m_Direction));
        GetNode().Translate(m_Direction * Time::Delta() * kChaseSpeed);
        co_await NextFrame{};
    }
}

void shipmovetest::OnFrame() {
    Node& ship = GetNode();
    ship.Translate((ship.Up() + ship.Right()) * Time::Delta());
    ship.SetUp(ship.Up() + ship.Right() * Time::Delta());
}

}  // namespace corvallen
