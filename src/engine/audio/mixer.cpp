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

int Level(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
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
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) == 0) {
            return std::make_unique<Mixer>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("no sound device: playing in silence");
    return nullptr;
}

Mixer::Mixer() : m_Channels(Mix_AllocateChannels(kChannels)) {}

Mixer::~Mixer() {
    m_Music.reset();
    m_Chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const AudioSource& source, float volume) {
    Stop(source);
    if (!source.m_IsMusic) return PlayEffect(source, volume);
    Mix_VolumeMusic(Level(volume));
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
    if (m_MusicSource == &source) Mix_VolumeMusic(Level(volume));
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
    if (!chunk) chunk.reset(Mix_LoadWAV(source.Clip()->file.c_str()));
    const int channel = Mix_GroupAvailable(kAllChannels);
    if (!chunk || channel < 0) return;
    m_Channels[channel] = &source;
    Mix_Volume(channel, Level(volume));
    Mix_PlayChannel(channel, chunk.get(), source.m_Loop ? kForever : 0);
}

}  // namespace corvallen
