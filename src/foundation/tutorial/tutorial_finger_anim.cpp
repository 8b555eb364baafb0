#include "foundation/tutorial/tutorial_finger_anim.h"

namespace corvallen {
namespace {

constexpr int kTurns = 2;
constexpr int kFramesPerTurn = 50;

}  // namespace

void TutorialFingerAnim::OnFirstFrame() {
    StartRoutine(Circle());
}

Routine TutorialFingerAnim::Circle() {
    const float radius = m_FingerWidth / 2;
    const Vec3 pivot = GetNode().LocalPosition() + kRight * radius;
    for (int frame = 1; frame <= kTurns * kFramesPerTurn; ++frame) {
        GetNode().SetLocalPosition(pivot + Rotated(kUp * radius, -360.0f * frame / kFramesPerTurn));
        co_await NextFrame{};
    }
    SetActive(false);
}

}  // namespace corvallen
