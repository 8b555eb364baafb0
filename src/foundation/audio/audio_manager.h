#pragma once

#include <vector>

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

    const AudioSource& BGMSource() const { return *_bgmSource; }
    const std::vector<GameAudioObject*>& Voices() const { return _gameAudioObjectList; }

    void OnCreate() override;

private:
    GameAudioObject& FreeVoice();
    GameAudioObject& AddVoice();

    AudioSource* _bgmSource = nullptr;
    std::vector<GameAudioObject*> _gameAudioObjectList;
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
