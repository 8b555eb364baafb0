#pragma once

#include <cstdint>
#include <span>

namespace corvallen {

/// The last stage of the mix. The voices are mixed with headroom, so that a sum of loud ones does not overflow; this
/// brings the sum back up by that much and holds it below a ceiling under full scale. Its gain falls at once to what
/// a loud frame allows, and recovers slowly, so that a single sound that fits passes unchanged.
class Limiter {
public:
    struct Setting {
        float makeUp = 1;
        /// Of full scale.
        float ceiling = 1;
        /// Seconds for the gain to come back two thirds of the way after a peak.
        float recovery = 0.2f;
        int sampleRate = 44100;
        int speakers = 2;
    };

    explicit Limiter(const Setting& setting);

    /// Interleaved frames, in place.
    void Process(std::span<std::int16_t> samples);
    float Gain() const { return m_Gain; }

private:
    float m_MakeUp;
    float m_Ceiling;
    float m_Recovery;
    int m_Speakers;
    float m_Gain = 1;
};

}  // namespace corvallen
