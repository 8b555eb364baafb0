/*
 * Works frame by frame: the gain recovers one step toward 1, is cut if the frame's peak would
 * still pass the ceiling, and then scales all speakers of the frame alike. It carries over from
 * one call to the next.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace corvallen {

Limiter::Limiter(const Setting& setting)
    : m_MakeUp(setting.makeUp),
      m_Ceiling(setting.ceiling * INT16_MAX),
      m_Recovery(std::exp(-1 / (setting.recovery * static_cast<float>(setting.sampleRate)))),
      m_Speakers(setting.speakers) {}

void Limiter::Process(std::span<std::int16_t> samples) {
    const auto speakers = static_cast<std::size_t>(m_Speakers);
    for (std::size_t frame = 0; frame + speakers <= samples.size(); frame += speakers) {
        const auto sound = samples.subspan(frame, speakers);
        float peak = 0;
        for (const std::int16_t sample : sound) peak = std::max(peak, std::abs(static_cast<float>(sample)) * m_MakeUp);
        // The distance to 1 shrinks by a constant factor: with a recovery of 0.9, a gain of 0.5
        // becomes 0.55.
        m_Gain = 1 - (1 - m_Gain) * m_Recovery;
        if (peak * m_Gain > m_Ceiling) m_Gain = m_Ceiling / peak;
        for (std::int16_t& sample : sound) {
            const float limited = std::clamp(std::round(sample * m_MakeUp * m_Gain), -m_Ceiling, m_Ceiling);
            sample = static_cast<std::int16_t>(limited);
        }
    }
}

}  // namespace corvallen
