/*
 * Moves a pickup by a growing share of the distance still left to its target.
 */
#include "run/common/magnet_pull.h"

#include "engine/time/time.h"

namespace corvallen {
namespace {

constexpr float kProgressPerSecond = 6;
constexpr float kArrivalDistance = 1e-5f;

}  // namespace

bool MagnetPull::Step(Node& pickup) {
    if (!m_Target) return true;
    // At 60 frames a second the share is 0.1, then 0.2, so two steps leave 0.9 * 0.8 = 0.72 of the
    // way to a still target.
    m_Progress += Time::Delta() * kProgressPerSecond;
    const Vec3 goal = m_Target->Position();
    pickup.SetPosition(Lerp(pickup.Position(), goal, m_Progress));
    return glm::distance(pickup.Position(), goal) < kArrivalDistance;
}

}  // namespace corvallen
