/*
 * Runs one pooled voice through its life: a set call starts the source, and the frame step frees
 * the voice once it neither plays nor is paused. The node's active flag is what marks the voice as
 * taken.
 */
#include "foundation/audio/game_audio_object.h"

#include "engine/audio/audio.h"

namespace corvallen {

void GameAudioObject::SetGameAudioObject(FX_SOUND sound, const AudioClip* clip, float volume, bool isLoop) {
    if (!CheckGameAudioObjectActive()) Start(sound, clip, volume, isLoop);
}

void GameAudioObject::SetOnlyOneGameAudioObject(FX_SOUND sound, const AudioClip* clip, float volume, bool isLoop) {
    // An active voice that is not playing falls through to a full start, with the new clip, volume
    // and loop.
    if (CheckGameAudioObjectActive() && m_Source->IsPlaying()) return m_Source->Play();
    Start(sound, clip, volume, isLoop);
}

void GameAudioObject::Start(FX_SOUND sound, const AudioClip* clip, float volume, bool isLoop) {
    SetActive(true);
    _audioClipIndex = sound;
    m_Paused = false;
    m_Source->SetClip(clip);
    m_Source->m_Loop = isLoop;
    m_Source->SetVolume(volume);
    m_Source->Play();
}

void GameAudioObject::StopGameAudioObject() {
    // Left set, the flag would keep OnFrame from freeing the stopped voice.
    m_Paused = false;
    m_Source->Stop();
}

void GameAudioObject::PauseGameAudioObject() {
    if (!m_Source->IsPlaying()) return;
    m_Paused = true;
    m_Source->Pause();
}

void GameAudioObject::ResumeGameAudioObject() {
    if (std::exchange(m_Paused, false)) m_Source->Resume();
}

void GameAudioObject::ChangeGameAudioObjectVolume(float volume) {
    if (m_Source->IsPlaying()) m_Source->SetVolume(volume);
}

float GameAudioObject::PlayPosition() const {
    return m_Source->PlayPosition();
}

void GameAudioObject::OnFrame() {
    if (m_Paused || m_Source->IsPlaying()) return;
    // Freed before the call, so the listener already finds it free.
    SetActive(false);
    _gameAudioObjectDelegate(*this, 0);
}

}  // namespace corvallen
