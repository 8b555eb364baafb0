/*
 * Keeps the clips and the state of each source, and passes playback calls on to the mixer when
 * there is one. Whether a source plays, and how far it has got, is worked out from the unscaled
 * clock alone, so the answers are the same without a device. Of a sound file only the header is
 * read here, for the length.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <fstream>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/device/device.h"

namespace corvallen {
namespace {

/// The plain 44-byte form, which is what the content build writes.
struct WavHeader {
    char riff[4];
    std::uint32_t riffSize;
    char waveAndFormat[8];
    std::uint32_t formatSize;
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t blockSize, bitsPerSample;
    char data[4];
    std::uint32_t dataSize;
};

std::optional<AudioClip> ReadClip(std::string_view name) {
    const auto file = Device::Info().contentDir / "sounds" / fmt::format("{}.wav", name);
    WavHeader header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    // A file that can't be read leaves the header zeroed, so this one test catches it too. It also
    // keeps zero out of the divisor below.
    if (std::string_view(header.data, sizeof header.data) != "data" || header.bytesPerSecond == 0) {
        Log::Missing("sound", name);
        return std::nullopt;
    }
    return AudioClip{std::string(name), file, Ratio(header.dataSize, header.bytesPerSecond)};
}

}  // namespace

Audio::Audio(bool openDevice) : m_Mixer(openDevice ? Mixer::Open() : nullptr) {}

Audio::~Audio() = default;

const AudioClip* Audio::Clip(std::string_view name) {
    auto& clips = Current().m_Clips;
    auto found = clips.find(name);
    // A missing clip is stored as an empty optional, so it is looked for and logged once. Map
    // entries stay where they are, so pointers given out earlier survive later insertions.
    if (found == clips.end()) found = clips.emplace(name, ReadClip(name)).first;
    return found->second ? &*found->second : nullptr;
}

void Audio::SetSuspended(bool suspended) {
    if (m_Mixer) m_Mixer->SetSuspended(suspended);
}

void AudioSource::SetClip(const AudioClip* clip) {
    // `IsPlaying` reads the clip's length whenever the state is Playing, so the state must change
    // before the clip can become null.
    Stop();
    m_Clip = clip;
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    if (const auto& mixer = Audio::Current().m_Mixer) mixer->SetVolume(*this, m_Volume);
}

void AudioSource::Play() {
    if (!m_Clip || !IsActiveInHierarchy()) return;
    m_State = State::Playing;
    m_StartedAt = Time::UnscaledNow();
    if (const auto& mixer = Audio::Current().m_Mixer) mixer->Play(*this, m_Volume);
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    if (const auto& mixer = Audio::Current().m_Mixer) mixer->Stop(*this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    m_State = State::Paused;
    m_PausedAt = Time::UnscaledNow();
    if (const auto& mixer = Audio::Current().m_Mixer) mixer->SetPaused(*this, true);
}

void AudioSource::Resume() {
    if (!IsPaused()) return;
    m_State = State::Playing;
    // Moves the start by the length of the pause. Started at 10, paused at 12 and resumed at 15,
    // it now counts from 13 and is still 2 seconds in.
    m_StartedAt += Time::UnscaledNow() - m_PausedAt;
    if (const auto& mixer = Audio::Current().m_Mixer) mixer->SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    // A clip that has run out keeps the state Playing; only the clock tells that it is over.
    return m_State == State::Playing && (m_Loop || Time::UnscaledNow() - m_StartedAt < m_Clip->length);
}

float AudioSource::PlayPosition() const {
    if (!IsPlaying() && !IsPaused()) return 0;
    const double played = (IsPaused() ? m_PausedAt : Time::UnscaledNow()) - m_StartedAt;
    // Wraps a loop: 5 seconds into a 2-second clip is position 1.
    return m_Clip->length > 0 ? static_cast<float>(std::fmod(played, m_Clip->length)) : 0;
}

}  // namespace corvallen
