/*
 * Advances the scaled and unscaled clocks once a frame, then hands out the scaled time in fixed
 * steps.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace corvallen {

void Time::BeginFrame(float realSeconds) {
    ++m_Frames;
    m_UnscaledDelta = std::min(realSeconds, kLongestFrame);
    m_Delta = m_UnscaledDelta * m_Scale;
    m_UnscaledNow += m_UnscaledDelta;
    m_Now += m_Delta;
    m_Unstepped += m_Delta;
}

bool Time::NextFixedStep() {
    // The call that returns false also clears the mark, which turns Delta back to the frame's
    // length.
    m_InFixedStep = m_Unstepped >= kFixedStep;
    if (!m_InFixedStep) return false;
    m_Unstepped -= kFixedStep;
    ++m_Steps;
    return true;
}

}  // namespace corvallen
