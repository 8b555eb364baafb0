#include "foundation/tutorial/tutorial_finger_anim.h"

#include <cmath>

namespace corvallen {
namespace {

/// The timer's step in each frame, whatever the frame's time.
constexpr float kTimeStep = 0.02f;
constexpr float kTotalTime = 2;
/// One turn for each unit of the timer.
constexpr float kDegreesPerTime = 360;

}  // namespace

void TutorialFingerAnim::OnFirstFrame() {
    StartRoutine(Circle());
}

// The timer adds its steps up in floats, so fifty steps fall just short of a turn and the finger takes a 101st step
// before it hides.
Routine TutorialFingerAnim::Circle() {
    const float radius = m_FingerWidth / 2;
    const Vec3 pivot = GetNode().LocalPosition() + kRight * radius;
    for (float time = 0; time < kTotalTime;) {
        time += kTimeStep;
        const float angle = kDegreesPerTime * time * kDegToRad;
        const float z = GetNode().LocalPosition().z;
        GetNode().SetLocalPosition({pivot.x + radius * std::sin(angle), pivot.y + radius * std::cos(angle), z});
        co_await NextFrame{};
    }
    SetActive(false);
}

}  // namespace corvallen
