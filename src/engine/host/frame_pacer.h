#pragma once

#include <chrono>

namespace corvallen {

/// Keeps the frames at 60 Hz: by leaving it to a display that runs at that rate, or else by sleeping.
class FramePacer {
public:
    /// Starts afresh, as after a pause.
    void Restart(bool displayPaces);
    /// Waits until the next frame is due, and returns the seconds that it stands for.
    float NextFrame();

private:
    using Clock = std::chrono::steady_clock;

    bool m_DisplayPaces = false;
    int m_EarlyFrames = 0;
    Clock::time_point m_Due;
    Clock::time_point m_Last;
    float m_Unspent = 0;
};

}  // namespace corvallen
