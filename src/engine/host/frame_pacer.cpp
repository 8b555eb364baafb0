#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/time/time.h"

namespace corvallen {
namespace {

constexpr std::chrono::nanoseconds kPeriod(1'000'000'000 / 60);
/// While the display sets the pace, sleeping only guards against a driver that promises to wait and does not.
constexpr std::chrono::nanoseconds kGuardPeriod(1'000'000'000 / 63);
constexpr int kEarlyFramesToDistrust = 30;
/// How much of the difference between the real time and the frames' is forgotten each frame.
constexpr float kDriftLeak = 0.05f;

}  // namespace

void FramePacer::Restart(bool displayPaces) {
    *this = {};
    m_DisplayPaces = displayPaces;
    m_Due = m_Last = Clock::now();
}

float FramePacer::NextFrame() {
    const bool guardsOnly = m_DisplayPaces && m_EarlyFrames < kEarlyFramesToDistrust;
    const auto now = Clock::now();
    m_Due = std::max(m_Due + (guardsOnly ? kGuardPeriod : kPeriod), now - kPeriod / 2);
    if (guardsOnly) m_EarlyFrames = now < m_Due ? m_EarlyFrames + 1 : 0;
    std::this_thread::sleep_until(m_Due);

    const auto start = Clock::now();
    m_Unspent += std::chrono::duration<float>(start - std::exchange(m_Last, start)).count();
    // Jitter in the measuring is not passed on to the game; a frame that was really lost is.
    const float seconds = m_Unspent < Time::kFrame * 1.5f ? Time::kFrame : m_Unspent;
    m_Unspent = (m_Unspent - seconds) * (1 - kDriftLeak);
    return seconds;
}

}  // namespace corvallen
