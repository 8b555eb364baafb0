/*
 * Checks how the audio manager hands out voices for effects and keeps one source for music.
 * Effects take a free voice from a pool that grows when none is left, and a voice becomes free
 * again on a frame after its clip ends or is stopped. That is why the tests run frames before they
 * count the voices in use.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

constexpr FX_SOUND kBoom = FX_SOUND::FX_Explosion;

class AudioTest : public EngineTest {
protected:
    int VoicesInUse() const {
        return static_cast<int>(std::ranges::count_if(m_Audio.Voices(), &GameAudioObject::CheckGameAudioObjectActive));
    }

    AudioManager& m_Audio = Spawn<AudioManager>();
};

TEST_F(AudioTest, EveryIdHasAClip) {
    // The walk ends at the first id without a clip name, so it covers the ids as long as they have
    // no gaps.
    for (int id = 0; !ClipName(FX_SOUND(id)).empty(); ++id) EXPECT_TRUE(Audio::Clip(ClipName(FX_SOUND(id)))) << id;
    for (int id = 0; !ClipName(BGM_SOUND(id)).empty(); ++id) EXPECT_TRUE(Audio::Clip(ClipName(BGM_SOUND(id)))) << id;
}

TEST_F(AudioTest, TheSameMusicGoesOnUntilItIsStopped) {
    m_Audio.PlayBGMSound(BGM_SOUND::BGM_Main, true);
    EXPECT_EQ(m_Audio.BGMSource().Volume(), 1) << "the music plays at the base volume, as the effects do";
    RunSeconds(1);
    m_Audio.PlayBGMSound(BGM_SOUND::BGM_Main, true);
    // After a second the position is still near 1, so the repeated request did not restart the
    // music. After a stop, the same request begins at 0.
    EXPECT_NEAR(m_Audio.BGMSource().PlayPosition(), 1, 0.05);

    m_Audio.StopBGMSound();
    m_Audio.PlayBGMSound(BGM_SOUND::BGM_Main, true);
    EXPECT_TRUE(m_Audio.BGMSource().IsPlaying());
    EXPECT_EQ(m_Audio.BGMSource().PlayPosition(), 0);
}

TEST_F(AudioTest, ThePoolGrowsOnDemandAndVoicesFreeThemselves) {
    const int made = m_Audio._numberOfGameAudioObject;
    for (int i = 0; i < made; ++i) m_Audio.PlayFXSound(kBoom, false);
    // All the premade voices are busy, so this one must be added to the pool. It loops, which
    // keeps it in use after the others have ended.
    m_Audio.PlayFXSound(kBoom, true);
    EXPECT_EQ(std::ssize(m_Audio.Voices()), made + 1);

    RunSeconds(Audio::Clip(ClipName(kBoom))->length + 0.1f);
    EXPECT_EQ(VoicesInUse(), 1) << "the loop";
    m_Audio.PlayAllFXSoundStop();
    RunFrames();
    EXPECT_EQ(VoicesInUse(), 0);
}

TEST_F(AudioTest, APausedVoiceStaysInUseAndGoesOnWhereItWas) {
    GameAudioObject& voice = *m_Audio.PlayFXSound(kBoom, false);
    RunFrames(5);
    const float position = voice.PlayPosition();
    voice.PauseGameAudioObject();
    RunSeconds(5);
    // A paused voice makes no sound, yet it must not be mistaken for a finished one and given
    // away.
    EXPECT_EQ(VoicesInUse(), 1);

    voice.ResumeGameAudioObject();
    EXPECT_TRUE(voice.Source().IsPlaying());
    // No frame runs between resuming and this check, so the position can be compared exactly.
    EXPECT_EQ(voice.PlayPosition(), position);
}

TEST_F(AudioTest, OnlyOneRestartsThePlayingCopy) {
    const GameAudioObject* first = m_Audio.PlayOnlyOneFXSound(kBoom, false);
    RunFrames(5);
    EXPECT_EQ(m_Audio.PlayOnlyOneFXSound(kBoom, false), first);
    EXPECT_EQ(first->PlayPosition(), 0);
    EXPECT_EQ(VoicesInUse(), 1);
}

TEST_F(AudioTest, CopiesGetQuieterAndThenTheOldestRestarts) {
    std::vector<GameAudioObject*> played;
    for (int i = 0; i < 6; ++i) {
        played.push_back(m_Audio.PlayMultiFXSound(kBoom, false, 5));
        // The frame gives the copies different positions, so that there is an oldest one to
        // restart.
        RunFrames();
    }
    // A limit of 5 leaves four copies sounding. The fifth request restarts the first copy and the
    // sixth the second, each at the volume it already had.
    EXPECT_EQ(VoicesInUse(), 4);
    EXPECT_FLOAT_EQ(played[3]->Source().Volume(), 0.5f);
    EXPECT_EQ(played[4], played[0]);
    EXPECT_EQ(played[5], played[1]);
    EXPECT_FLOAT_EQ(played[0]->Source().Volume(), 1) << "a restart keeps the volume";
}

TEST_F(AudioTest, OneCopyBelowTheLimitStillSetsAFreeVoiceAside) {
    // Looping lasers then fill up whatever is free, so that taking one more voice has to enlarge
    // the pool.
    GameAudioObject* copy = m_Audio.PlayMultiFXSound(kBoom, false, 2);
    while (std::ssize(m_Audio.Voices()) > VoicesInUse()) m_Audio.PlayFXSound(FX_SOUND::FX_Laser, true);
    RunFrames();
    const auto made = std::ssize(m_Audio.Voices());

    EXPECT_EQ(m_Audio.PlayMultiFXSound(kBoom, false, 2), copy);
    EXPECT_EQ(copy->PlayPosition(), 0);
    // The request restarts the existing copy, but a voice was taken for it all the same: the pool
    // has grown by one and that voice stays idle.
    EXPECT_EQ(std::ssize(m_Audio.Voices()), made + 1);
    EXPECT_FALSE(m_Audio.Voices().back()->CheckGameAudioObjectActive());
}

TEST_F(AudioTest, ALimitOfOneOrLessPlaysOneCopy) {
    for (const int limit : {0, 1, -3})
        EXPECT_FLOAT_EQ(m_Audio.PlayMultiFXSound(kBoom, false, limit)->Source().Volume(), 1);
    // The three requests share one voice, each restarting the copy of the one before.
    EXPECT_EQ(VoicesInUse(), 1);
}

TEST_F(AudioTest, AnIdWithoutAClipPlaysNothing) {
    // A voice is still returned, so the caller gets no null; it does not play, even as a loop, and
    // is free again a frame later.
    EXPECT_FALSE(m_Audio.PlayFXSound(FX_SOUND(99), true)->Source().IsPlaying());
    RunFrames();
    EXPECT_EQ(VoicesInUse(), 0);
}

}  // namespace
}  // namespace corvallen
