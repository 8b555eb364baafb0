#include "engine/audio/mixer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace corvallen {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
/// Every voice plays at a quarter, so that four at full scale add up without overflowing before the limiter, which
/// brings the sum back to the sounds' own level: a sound alone plays as loud as it was made, and a sum that would pass
/// full scale is limited, not clipped.
constexpr float kHeadroom = 4;
constexpr float kMakeUp = 4;
/// Half a decibel under full scale.
constexpr float kCeiling = 0.95f;
/// Short enough that a tenth of a second with a loud stroke in it loses little more than that stroke's peak.
constexpr float kRecovery = 0.05f;

int Level(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

/// The music sits 5 dB under the effects, whatever volume the game gives it, so that a warning is heard over it
/// without being louder than a sinking.
constexpr float kMusicShare = 0.56f;

/// A stream is not loaded, so the music takes its headroom, and its place in the mix, from its volume.
int MusicLevel(float volume) {
    return RoundToInt(Clamp01(volume) * kMusicShare * MIX_MAX_VOLUME / kHeadroom);
}

/// A loaded sound is in the device's format, 16 bits a sample.
void GiveHeadroom(Mix_Chunk& chunk) {
    const std::span samples(reinterpret_cast<std::int16_t*>(chunk.abuf), chunk.alen / sizeof(std::int16_t));
    for (std::int16_t& sample : samples) sample = static_cast<std::int16_t>(RoundToInt(sample / kHeadroom));
}

/// As the device was opened.
Limiter::Setting LimiterSetting() {
    int rate = kSampleRate;
    int speakers = kSpeakers;
    Mix_QuerySpec(&rate, nullptr, &speakers);
    return {.makeUp = kMakeUp, .ceiling = kCeiling, .recovery = kRecovery, .sampleRate = rate, .speakers = speakers};
}

}  // namespace

void Mixer::Free::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void Mixer::Free::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

std::unique_ptr<Mixer> Mixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The headroom and the limiter work on this format; the rate and the number of speakers may differ.
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples) == 0) {
            Uint16 format = 0;
            Mix_QuerySpec(nullptr, &format, nullptr);
            if (format == AUDIO_S16SYS) return std::make_unique<Mixer>();
            Mix_CloseAudio();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("no sound device: playing in silence");
    return nullptr;
}

Mixer::Mixer() : m_Channels(Mix_AllocateChannels(kChannels)), m_Limiter(LimiterSetting()) {
    Mix_RegisterEffect(MIX_CHANNEL_POST, Limit, nullptr, this);
}

Mixer::~Mixer() {
    Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
    m_Music.reset();
    m_Chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const AudioSource& source, float volume) {
    Stop(source);
    if (!source.m_IsMusic) return PlayEffect(source, volume);
    Mix_VolumeMusic(MusicLevel(volume));
    PlayMusic(source);
}

void Mixer::Stop(const AudioSource& source) {
    if (m_MusicSource == &source) {
        m_Music.reset();
        m_MusicSource = nullptr;
    }
    if (const auto channel = ChannelOf(source)) {
        Mix_HaltChannel(*channel);
        m_Channels[*channel] = nullptr;
    }
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
    if (m_MusicSource == &source) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const auto channel = ChannelOf(source)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void Mixer::SetVolume(const AudioSource& source, float volume) {
    if (m_MusicSource == &source) Mix_VolumeMusic(MusicLevel(volume));
    if (const auto channel = ChannelOf(source)) Mix_Volume(*channel, Level(volume));
}

void Mixer::SetSuspended(bool suspended) {
    if (suspended) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
        return;
    }
    for (const AudioSource* source : m_Channels) {
        if (source) SetPaused(*source, source->IsPaused());
    }
    if (m_MusicSource) SetPaused(*m_MusicSource, m_MusicSource->IsPaused());
}

// On the device's thread, after the voices are mixed.
void Mixer::Limit(int /*channel*/, void* stream, int bytes, void* mixer) {
    const std::span samples(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    static_cast<Mixer*>(mixer)->m_Limiter.Process(samples);
}

std::optional<int> Mixer::ChannelOf(const AudioSource& source) const {
    const auto found = std::ranges::find(m_Channels, &source);
    if (found == m_Channels.end()) return std::nullopt;
    return static_cast<int>(found - m_Channels.begin());
}

void Mixer::PlayMusic(const AudioSource& source) {
    m_Music.reset(Mix_LoadMUS(source.Clip()->file.c_str()));
    m_MusicSource = &source;
    if (m_Music) Mix_PlayMusic(m_Music.get(), source.m_Loop ? kForever : 0);
}

void Mixer::PlayEffect(const AudioSource& source, float volume) {
    auto& chunk = m_Chunks[source.Clip()];
    if (!chunk) {
        chunk.reset(Mix_LoadWAV(source.Clip()->file.c_str()));
        if (chunk) GiveHeadroom(*chunk);
    }
    const int channel = Mix_GroupAvailable(kAllChannels);
    if (!chunk || channel < 0) return;
    m_Channels[channel] = &source;
    Mix_Volume(channel, Level(volume));
    Mix_PlayChannel(channel, chunk.get(), source.m_Loop ? kForever : 0);
}

}  // namespace corvallen
