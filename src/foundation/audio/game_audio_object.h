#pragma once

#include "engine/scene/component.h"
#include "foundation/audio/sounds.h"

namespace corvallen {

class AudioSource;
struct AudioClip;

/// One voice of the effect pool. It is in use while its node is active, and frees itself in the frame after its sound
/// has ended. A caller that keeps one must expect it to play something else from then on.
class GameAudioObject : public Component {
public:
    explicit GameAudioObject(AudioSource& source) : m_Source(&source) {}

    void InitSetGameAudioObject() { SetActive(false); }
    /// Nothing while it is in use.
    void SetGameAudioObject(FX_SOUND sound, const AudioClip* clip, float volume, bool isLoop);
    /// While it plays, this only starts it over.
    void SetOnlyOneGameAudioObject(FX_SOUND sound, const AudioClip* clip, float volume, bool isLoop);
    void StopGameAudioObject();
    void PauseGameAudioObject();
    void ResumeGameAudioObject();
    void ChangeGameAudioObjectVolume(float volume);

    bool CheckGameAudioObjectActive() const { return IsActiveSelf(); }
    FX_SOUND AudioClipIndex() const { return _audioClipIndex; }
    /// In use for that sound.
    bool Holds(FX_SOUND sound) const { return IsActiveSelf() && _audioClipIndex == sound; }
    float PlayPosition() const;
    const AudioSource& Source() const { return *m_Source; }

    /// It has freed itself; the state is 0. Setting a listener replaces the one before.
    Slot<GameAudioObject&, int> _gameAudioObjectDelegate;

    void OnFrame() override;

private:
    void Start(FX_SOUND sound, const AudioClip* clip, float volume, bool isLoop);

    AudioSource* m_Source;
    FX_SOUND _audioClipIndex{};
    bool m_Paused = false;
};

}  // namespace corvallen
