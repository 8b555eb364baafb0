#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "foundation/audio/game_audio_object.h"
#include "foundation/audio/sounds.h"

namespace corvallen {

/// Plays the music, one piece at a time, and the effects, on a pool of voices that grows on demand. The player's sound
/// setting is read at each play: what starts while it is off runs at volume 0. An id without a clip plays nothing.
/// Most callers want the short forms below the class.
class AudioManager : public Component {
public:
    using BGM_SOUND = corvallen::BGM_SOUND;
    using FX_SOUND = corvallen::FX_SOUND;

    /// A voice: a node with an audio source and a `GameAudioObject`.
    Template<GameAudioObject> _gameAudioObject = [](Node& root) -> GameAudioObject& {
        root.SetName("Voice");
        return root.Add<GameAudioObject>(root.Add<AudioSource>());
    };
    /// Voices made ahead.
    int _numberOfGameAudioObject = 16;

    /// Nothing changes when that piece is the present one.
    void PlayBGMSound(BGM_SOUND sound, bool isLoop);
    void StopBGMSound();
    void PauseBGMSound();
    void ResumeBGMSound();
    /// Makes the playing music follow the sound setting.
    void ChangeBGMSoundVolume();

    GameAudioObject* PlayFXSound(FX_SOUND sound, bool isLoop, float ratio = 1);
    /// Restarts the copy that is playing instead of adding one.
    GameAudioObject* PlayOnlyOneFXSound(FX_SOUND sound, bool isLoop);
    /// Adds a copy, each quieter than the last, while that leaves fewer than `max` (one always plays); otherwise
    /// restarts the oldest.
    GameAudioObject* PlayMultiFXSound(FX_SOUND sound, bool isLoop, int max);
    void PlayAllFXSoundStop();
    /// Hears every voice free itself, and does nothing with it.
    void GameAudioObjectDelegate(GameAudioObject& /*voice*/, int /*state*/) {}

    const AudioSource& BGMSource() const { return *_bgmSource; }
    const std::vector<GameAudioObject*>& Voices() const { return _gameAudioObjectList; }

    void OnCreate() override;

private:
    GameAudioObject& FreeVoice();
    GameAudioObject& AddVoice();
    const AudioClip* ClipOf(BGM_SOUND sound);
    const AudioClip* ClipOf(FX_SOUND sound);

    Node* _thisTransform = nullptr;
    AudioSource* _bgmSource = nullptr;
    std::vector<GameAudioObject*> _gameAudioObjectList;
    /// One clip for each id, in id order, each read on its first play.
    std::vector<const AudioClip*> _bgmClipList;
    std::vector<const AudioClip*> _fxClipList;
};

// The hub's audio manager, in short. Without a hub they do nothing and return null.
GameAudioObject* PlayFX(FX_SOUND sound, bool isLoop = false, float ratio = 1);
GameAudioObject* PlayOnlyOneFX(FX_SOUND sound, bool isLoop = false);
GameAudioObject* PlayMultiFX(FX_SOUND sound, int max);
/// The click of an ordinary button.
void PlayButtonFX();
void StopAllFX();
void PlayBGM(BGM_SOUND sound, bool isLoop = true);
void StopBGM();

}  // namespace corvallen
