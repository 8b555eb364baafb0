/*
 * Plays music on a single source and effects on a pool of voices, which starts at a set size and
 * grows when no voice is free. Clips are looked up on first use and kept in lists indexed by
 * sound. Each effect method chooses a voice, be it a free one, one that already holds the sound or
 * the oldest copy, and hands it the clip, a volume and the loop flag. The free functions at the
 * end forward to the manager; without one they do nothing, and those that return a voice return
 * null.
 */
#include "foundation/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "foundation/managers.h"

namespace corvallen {
namespace {

// Sound that is switched off still plays, at volume 0, so ChangeBGMSoundVolume can bring running
// music back without a restart.
float BaseVolume() {
    return Managers::IsSoundOn() ? 1 : 0;
}

template <class Sound>
const AudioClip* ClipIn(std::vector<const AudioClip*>& clips, Sound sound) {
    const auto index = static_cast<std::size_t>(sound);
    // The list grows only as far as needed: asking an empty list for index 5 makes six entries,
    // and the first five stay null until they are asked for.
    if (clips.size() <= index) clips.resize(index + 1, nullptr);
    // Null means not found so far, so a lookup that gave null is tried again at the next request.
    if (!clips[index]) clips[index] = Audio::Clip(ClipName(sound));
    return clips[index];
}

}  // namespace

const AudioClip* AudioManager::ClipOf(BGM_SOUND sound) {
    return ClipIn(_bgmClipList, sound);
}

const AudioClip* AudioManager::ClipOf(FX_SOUND sound) {
    return ClipIn(_fxClipList, sound);
}

void AudioManager::OnCreate() {
    _thisTransform = &GetNode();
    _bgmSource = &GetNode().AddChild("Music").Add<AudioSource>();
    _bgmSource->m_IsMusic = true;
    for (int i = 0; i < _numberOfGameAudioObject; ++i) AddVoice();
}

void AudioManager::PlayBGMSound(BGM_SOUND sound, bool isLoop) {
    const AudioClip* clip = ClipOf(sound);
    // Asking for the music that is already set neither restarts it nor changes its loop flag.
    // StopBGMSound takes the clip away, so the same music can start anew after it.
    if (clip == _bgmSource->Clip()) return;
    _bgmSource->SetClip(clip);
    _bgmSource->SetVolume(BaseVolume());
    _bgmSource->m_Loop = isLoop;
    _bgmSource->Play();
}

void AudioManager::StopBGMSound() {
    _bgmSource->SetClip(nullptr);
}

void AudioManager::PauseBGMSound() {
    _bgmSource->Pause();
}

void AudioManager::ResumeBGMSound() {
    _bgmSource->Resume();
}

void AudioManager::ChangeBGMSoundVolume() {
    if (_bgmSource->IsPlaying()) _bgmSource->SetVolume(BaseVolume());
}

GameAudioObject* AudioManager::PlayFXSound(FX_SOUND sound, bool isLoop, float ratio) {
    GameAudioObject& voice = FreeVoice();
    voice.SetGameAudioObject(sound, ClipOf(sound), BaseVolume() * ratio, isLoop);
    return &voice;
}

GameAudioObject* AudioManager::PlayOnlyOneFXSound(FX_SOUND sound, bool isLoop) {
    // Taking the voice that already holds the sound keeps repeated calls from using up the pool.
    const auto copy = std::ranges::find_if(_gameAudioObjectList, [&](auto* voice) { return voice->Holds(sound); });
    GameAudioObject& voice = copy != _gameAudioObjectList.end() ? **copy : FreeVoice();
    voice.SetOnlyOneGameAudioObject(sound, ClipOf(sound), BaseVolume(), isLoop);
    return &voice;
}

GameAudioObject* AudioManager::PlayMultiFXSound(FX_SOUND sound, bool isLoop, int max) {
    int copies = 0;
    GameAudioObject* oldest = nullptr;
    for (GameAudioObject* voice : _gameAudioObjectList) {
        if (!voice->Holds(sound)) continue;
        ++copies;
        // The copy that is furthest into its clip counts as the oldest.
        if (!oldest || voice->PlayPosition() > oldest->PlayPosition()) oldest = voice;
    }
    // A limit below one would leave no copy to play when none is in use, and a null voice to the caller: one plays.
    // Below the limit a free voice is set aside for the new copy, even when the copy then counts up to the limit
    // and the oldest restarts instead: that voice stays free, but the pool has grown if it had to.
    GameAudioObject* added = copies < std::max(max, 1) ? &FreeVoice() : nullptr;
    const int counted = added ? copies + 1 : copies;
    // With a max of 3 and one copy, the count is 2 and the free voice plays; with two copies the
    // count is 3, so the oldest restarts. The pointer added is set whenever it is used here:
    // without an oldest there are no copies, and a count below max implies that a voice was set
    // aside.
    GameAudioObject& voice = !oldest || counted < max ? *added : *oldest;
    // The square root keeps several copies from growing much louder than one: a count of 4 gives
    // half the volume. Only the voice started now gets it; the other copies keep theirs.
    const float volume = BaseVolume() / std::sqrt(static_cast<float>(counted));
    voice.SetOnlyOneGameAudioObject(sound, ClipOf(sound), volume, isLoop);
    return &voice;
}

void AudioManager::PlayAllFXSoundStop() {
    for (GameAudioObject* voice : _gameAudioObjectList) {
        if (voice->CheckGameAudioObjectActive()) voice->StopGameAudioObject();
    }
}

GameAudioObject& AudioManager::FreeVoice() {
    const auto free = std::ranges::find(_gameAudioObjectList, false, &GameAudioObject::CheckGameAudioObjectActive);
    return free != _gameAudioObjectList.end() ? **free : AddVoice();
}

GameAudioObject& AudioManager::AddVoice() {
    GameAudioObject& voice = Instantiate(_gameAudioObject, *_thisTransform);
    voice._gameAudioObjectDelegate.Set(*this, &AudioManager::GameAudioObjectDelegate);
    voice.InitSetGameAudioObject();
    // The list holds pointers, so its growth does not move the voices, and references and pointers
    // handed out earlier still hold.
    return *_gameAudioObjectList.emplace_back(&voice);
}

GameAudioObject* PlayFX(FX_SOUND sound, bool isLoop, float ratio) {
    return Managers::Audio() ? Managers::Audio()->PlayFXSound(sound, isLoop, ratio) : nullptr;
}

GameAudioObject* PlayOnlyOneFX(FX_SOUND sound, bool isLoop) {
    return Managers::Audio() ? Managers::Audio()->PlayOnlyOneFXSound(sound, isLoop) : nullptr;
}

GameAudioObject* PlayMultiFX(FX_SOUND sound, int max) {
    return Managers::Audio() ? Managers::Audio()->PlayMultiFXSound(sound, false, max) : nullptr;
}

void PlayButtonFX() {
    PlayFX(FX_SOUND::FX_Button_Common);
}

void StopAllFX() {
    if (Managers::Audio()) Managers::Audio()->PlayAllFXSoundStop();
}

void PlayBGM(BGM_SOUND sound, bool isLoop) {
    if (Managers::Audio()) Managers::Audio()->PlayBGMSound(sound, isLoop);
}

void StopBGM() {
    if (Managers::Audio()) Managers::Audio()->StopBGMSound();
}

}  // namespace corvallen
