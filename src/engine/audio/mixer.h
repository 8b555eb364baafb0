#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/limiter.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace corvallen {

/// The sound device. It follows the sources and is never asked what they do, so a run sounds and plays the same.
/// Every voice and the music play with headroom, and the limiter brings the sum back up without letting it clip.
class Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> Open();
    Mixer();
    ~Mixer();

    void Play(const AudioSource& source, float volume);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    void SetVolume(const AudioSource& source, float volume);
    void SetSuspended(bool suspended);

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const;
        void operator()(_Mix_Music* music) const;
    };

    static void Limit(int channel, void* stream, int bytes, void* mixer);

    std::optional<int> ChannelOf(const AudioSource& source) const;
    void PlayMusic(const AudioSource& source);
    void PlayEffect(const AudioSource& source, float volume);

    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, Free>> m_Chunks;
    /// The source that last played on each channel.
    std::vector<const AudioSource*> m_Channels;
    std::unique_ptr<_Mix_Music, Free> m_Music;
    const AudioSource* m_MusicSource = nullptr;
    Limiter m_Limiter;
};

}  // namespace corvallen
