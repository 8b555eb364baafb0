/*
 * Works on whole buffers of samples: mixing, scaling, filtering, reverberation, loudness and WAV
 * encoding. The filters build on a one-pole low pass; subtracting its output from the signal gives
 * the high pass, which also takes out the bass before the reverberation and the loudness
 * measurement. Filters and echoes carry state from sample to sample, so each sound gets fresh ones
 * and is fed through in order.
 */
#include "content/synth/samples.h"

#include <algorithm>
#include <array>

namespace corvallen::content {
namespace {

constexpr float kHearingCutoff = 180;

class LowPass {
public:
    // The share is how much of the gap to the input closes with each sample: about 0.57 at 6000
    // Hz, but only 0.025 at 180 Hz.
    explicit LowPass(float hz) : m_Share(1 - std::exp(-kTau * hz * kSampleTime)) {}

    float operator()(float input) {
        // Left to die away, the state would reach the denormal numbers, which are many times slower.
        constexpr float kFloor = 1e-12f;
        return m_State += m_Share * (input - m_State + kFloor);
    }

private:
    float m_Share;
    float m_State = 0;
};

/// One path of the reverberation: a delay that dulls and weakens what goes round it.
class Echo {
public:
    // The loss matches the time one pass takes, so long and short echoes fade at the same pace.
    // With a decay of 1 second, 1153 samples last 26 ms and cost 1.6 dB, a gain of 0.83.
    Echo(int length, float decay) : m_Line(length), m_Gain(GainAfter(length * kSampleTime, decay)) {}

    // Each sample needs one Read and then one Write. Read returns what was written a full line
    // length ago, and Write replaces it and moves on.
    float Read() { return m_Gain * m_Dull(m_Line[m_At]); }
    void Write(float sample) {
        m_Line[m_At] = sample;
        if (++m_At == m_Line.size()) m_At = 0;
    }

private:
    Samples m_Line;
    std::size_t m_At = 0;
    float m_Gain;
    LowPass m_Dull{6000};
};

/// An all-pass filter: it smears a click into many without colouring it.
void Diffuse(Samples& sound, std::size_t delay) {
    constexpr float kGain = 0.6f;
    Samples line(delay);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The line is a ring, so this slot holds the value from `delay` samples ago and must be
        // used before it is overwritten. A lone 1 comes out as -0.6 at once, 0.64 one delay later,
        // then 0.384.
        float& held = line[i % delay];
        const float fed = sound[i] + kGain * held + 1e-12f;
        sound[i] = held - kGain * fed;
        held = fed;
    }
}

void AppendLittleEndian(std::string& bytes, long value, int size) {
    // The lowest byte goes first: 300 in two bytes is 44, 1. Negative values come out in two's
    // complement, as 16-bit samples need.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

void AddTo(Samples& mix, const Samples& sound, std::size_t offset, float gain) {
    mix.resize(std::max(mix.size(), offset + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[offset + i] += gain * sound[i];
}

void Scale(Samples& sound, float gain) {
    for (float& sample : sound) sample *= gain;
}

Samples HighPassed(Samples sound, float hz) {
    LowPass lows(hz);
    for (float& sample : sound) sample -= lows(sample);
    return sound;
}

// A feedback delay network: a Householder reflection feeds every echo into all the others.
Samples Reverberation(const Samples& sound, float seconds) {
    // The lengths have no common factor, so the echoes' repeats seldom coincide and ring as a
    // pitch.
    constexpr std::array kEchoLengths = {1153, 1409, 1667, 1979, 2333, 2689, 3067, 3511};
    constexpr float kPaths = kEchoLengths.size();
    Samples wet = HighPassed(sound, kHearingCutoff);
    // The added silence gives the tail room to die away in.
    wet.resize(sound.size() + SampleCount(seconds));
    for (const std::size_t delay : {113, 241, 379, 557}) Diffuse(wet, delay);

    std::vector<Echo> echoes;
    for (const int length : kEchoLengths) echoes.emplace_back(length, seconds);
    for (float& sample : wet) {
        std::array<float, kEchoLengths.size()> heard;
        float sum = 0;
        // All echoes are read before any is written, because each write needs the full sum.
        for (std::size_t i = 0; i < heard.size(); ++i) sum += heard[i] = echoes[i].Read();
        // The reflection spreads energy without adding any, so only the echoes' gains make the
        // sound fade. If one path hears 1 and the others 0, it gets 0.75 and each other -0.25,
        // whose squares still add up to 1.
        for (std::size_t i = 0; i < heard.size(); ++i) echoes[i].Write(sample + heard[i] - 2 * sum / kPaths);
        sample = sum / std::sqrt(2 * kPaths);
    }
    return wet;
}

float Loudness(const Samples& sound, double seconds) {
    const Samples heard = HighPassed(sound, kHearingCutoff);
    const std::size_t window = SampleCount(seconds);
    double energy = 0, most = 0;
    // A running sum of squares over the window: the newest sample enters and the one that drops
    // out is subtracted. A sound shorter than the window is still divided by the whole window, so
    // a brief click counts as quieter. The window must span at least one sample.
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

std::string EncodeWav(const Samples& sound) {
    constexpr int kPcm = 1, kChannels = 1, kSampleBytes = 2, kFormatBytes = 16, kHeaderBytes = 36;
    const long dataBytes = std::ssize(sound) * kSampleBytes;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36.
    AppendLittleEndian(wav, kHeaderBytes + dataBytes, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, kFormatBytes, 4);
    AppendLittleEndian(wav, kPcm, 2);
    AppendLittleEndian(wav, kChannels, 2);
    AppendLittleEndian(wav, kSampleRate, 4);
    AppendLittleEndian(wav, kSampleRate * kSampleBytes, 4);
    AppendLittleEndian(wav, kSampleBytes, 2);
    AppendLittleEndian(wav, 8 * kSampleBytes, 2);
    wav += "data";
    AppendLittleEndian(wav, dataBytes, 4);
    // Samples must lie within -1 and 1, as only the low 16 bits are kept and a larger value would
    // wrap round.
    for (const float sample : sound) AppendLittleEndian(wav, std::lround(sample * 32767), kSampleBytes);
    return wav;
}

}  // namespace corvallen::content
