#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace corvallen {

/// The game's time, in seconds. The calendar clock is `Device::UnixTime`.
class Time : public Service<Time> {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kFrame = 1.0f / 60;
    /// A longer stall is not caught up.
    static constexpr float kLongestFrame = 0.1f;

    /// The scaled length of this frame; inside a fixed step, `kFixedStep`.
    static float Delta() { return Current().m_InFixedStep ? kFixedStep : Current().m_Delta; }
    static float UnscaledDelta() { return Current().m_UnscaledDelta; }
    /// Scaled time since the start.
    static double Now() { return Current().m_Now; }
    static double UnscaledNow() { return Current().m_UnscaledNow; }
    static std::uint64_t FrameCount() { return Current().m_Frames; }
    static std::uint64_t StepCount() { return Current().m_Steps; }
    /// How far this frame lies between the last fixed step and the next, 0 to 1.
    static float StepFraction() { return static_cast<float>(Current().m_Unstepped / kFixedStep); }

    /// At 0, fixed steps and timed waits stop; frames go on with a `Delta` of 0. It counts from the next frame.
    static void SetScale(float scale) { Current().m_Scale = scale; }
    static float Scale() { return Current().m_Scale; }

    void BeginFrame(float realSeconds);
    /// Enters the next fixed step that is due in this frame; false when there is none left.
    bool NextFixedStep();

private:
    float m_Scale = 1;
    float m_Delta = 0;
    float m_UnscaledDelta = 0;
    double m_Now = 0;
    double m_UnscaledNow = 0;
    double m_Unstepped = 0;
    std::uint64_t m_Frames = 0;
    std::uint64_t m_Steps = 0;
    bool m_InFixedStep = false;
};

}  // namespace corvallen
