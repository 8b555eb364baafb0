#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace corvallen {

class Mixer;

struct AudioClip {
    std::string name;
    std::filesystem::path file;
    /// Seconds.
    float length = 0;
};

/// Owns the clips and, when there is one, the sound device. Without a device all goes on in silence.
class Audio : public Service<Audio> {
public:
    explicit Audio(bool openDevice);
    ~Audio();

    /// The clip in sounds/NAME.wav, or null, logged as missing. It lives as long as the engine.
    static const AudioClip* Clip(std::string_view name);

    /// Silences the device while the program is in the background.
    void SetSuspended(bool suspended);

private:
    friend class AudioSource;

    std::map<std::string, std::optional<AudioClip>, std::less<>> m_Clips;
    /// Null without a device.
    std::unique_ptr<Mixer> m_Mixer;
};

/// Plays one clip at a time. Its position advances on the game's unscaled clock, with or without a device. Hiding the
/// node stops it.
class AudioSource : public Component {
public:
    const AudioClip* Clip() const { return m_Clip; }
    /// Stops what is playing.
    void SetClip(const AudioClip* clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    /// From the start; nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    /// Goes on after `Pause`.
    void Resume();
    bool IsPlaying() const;
    bool IsPaused() const { return m_State == State::Paused; }
    /// Seconds into the clip.
    float PlayPosition() const;

    /// Read by `Play`.
    bool m_Loop = false;
    /// Streams the clip from disk. One such source is heard at a time.
    bool m_IsMusic = false;

    void OnHide() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    const AudioClip* m_Clip = nullptr;
    State m_State = State::Stopped;
    double m_StartedAt = 0;
    double m_PausedAt = 0;
    float m_Volume = 1;
};

}  // namespace corvallen
