/*
 * Turns a condition polled at each late frame into one play per rise, and keeps a loop's voice so
 * that later frames can pause, resume or stop it.
 */
#include "foundation/audio/sound_cue.h"

#include <utility>

#include "engine/time/time.h"
#include "foundation/audio/audio_manager.h"

namespace corvallen {

SoundCue::SoundCue(FX_SOUND sound, float volume, Condition when, bool loop)
    : m_Sound(sound), m_Volume(volume), m_When(std::move(when)), m_Loop(loop) {}

void SoundCue::OnHide() {
    m_JustShown = false;
    m_Held = false;
    StopLoop();
}

void SoundCue::OnLateFrame() {
    const bool holds = Holds();
    // Reads m_Held before the next line overwrites it. While shown, a condition going false, true,
    // true plays in the second frame only.
    const bool fresh = std::exchange(m_JustShown, false) || !m_Held;
    m_Held = holds;
    if (!holds) return StopLoop();
    if (fresh) {
        StopLoop();
        GameAudioObject* voice = PlayFX(m_Sound, m_Loop, m_Volume);
        if (m_Loop) m_Voice = voice;
    }
    HoldLoop(Time::Scale() == 0);
}

void SoundCue::StopLoop() {
    // The pool may have given the voice to another sound by now, which must play on.
    if (m_Voice && m_Voice->Holds(m_Sound)) m_Voice->StopGameAudioObject();
    m_Voice = nullptr;
}

void SoundCue::HoldLoop(bool still) {
    if (!m_Voice || !m_Voice->Holds(m_Sound)) return;
    if (still) return m_Voice->PauseGameAudioObject();
    m_Voice->ResumeGameAudioObject();
}

}  // namespace corvallen
