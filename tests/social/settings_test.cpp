/*
 * Works the settings popup as a player would and checks what lasts beyond it: the music, the
 * stored sound choice, the inquiry mail, the tutorial, the developer reset and the language. Most
 * steps are scripted taps, with the player's data set beforehand. The language choice is built by
 * hand under the lobby's popups and is also called directly, to try values a tap does not send.
 */
#include "engine/audio/audio.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "lobby/tutorial/main_tutorial.h"
#include "scenes/social/lobby_popups.h"
#include "social/settings/setting_popup_view.h"
#include "support/lobby_test.h"

namespace corvallen {
namespace {

using SettingsTest = LobbyTest;

TEST_F(SettingsTest, SoundComesBackAfterALobbyThatBeganInSilence) {
    // The music is asked for while the sound is off. Turning the sound on must start it all the
    // same, without a new call to play it.
    Player().SetSoundFlag(false);
    StopBGM();
    PlayBGM(BGM_SOUND::BGM_Main);
    const AudioSource& music = Managers::Audio()->BGMSource();
    Play("tap Menu/Settings\ntap Settings/Frame/Sound");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(music.Volume(), 0);
    Play("tap Settings/Frame/Sound");
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SettingsTest, TheSoundChoiceOutlivesTheNextLogin) {
    // The sound is on at the start, so the first round turns it off and the second on again. Each
    // round logs in anew, which shows that both values are stored.
    for (const bool on : {false, true}) {
        Play("tap Menu/Settings\ntap Settings/Frame/Sound\ntap Settings/Frame/Ok\nsettle");
        Restart();
        EXPECT_EQ(Player().SoundFlag(), on);
    }
}

TEST_F(SettingsTest, TheInquiryMailEscapesTheNicknameAndTheLoginIsNotShown) {
    // The nickname holds characters that would break the address: a bare & would start a new mail
    // field. It becomes %26, the plus %2B, the space %20, and the Korean letter its three UTF-8
    // bytes EA B0 80.
    Player().UserNickName = "a &mark+가";
    Play("tap Menu/Settings\ntap Settings/Frame/Inquiry\ngone Settings/Frame/Reset 0");
    EXPECT_THAT(m_Driver->OpenedUrls(),
                testing::ElementsAre("mailto:support@corvallen.example?subject=Corvallen%20QnA&body=App%20Name%3A%20"
                                     "Corvallen%0ANickname%3A%20a%20%26mark%2B%EA%B0%80%0A%0A%0A"));
    // The popup shows just the first eight characters of the login.
    EXPECT_TRUE(Driver::Shows("ID: " + Player().UserID.substr(0, 8)));
    EXPECT_FALSE(Driver::Shows(Player().UserID));
}

TEST_F(SettingsTest, TheTutorialCanBeReplayed) {
    Play("tap Menu/Settings\ntap Settings/Frame/Tutorial\ngone Settings/Frame 0");
    EXPECT_TRUE(Lobby().m_MainTutorial->IsRunning());
}

TEST_F(SettingsTest, TheDeveloperResetTakesThePlayerBackToTheStart) {
    // The flag needs to be on only while the popup opens, which is when the reset button is put
    // there. It is global, so it is put back at once for the tests that follow.
    Constant::VALTEST1 = true;
    Play("tap Menu/Settings\nsettle");
    Constant::VALTEST1 = false;
    Player().SetUserStageDataClear(1);
    Play("tap Settings/Frame/Reset");
    EXPECT_EQ(Player().GetUserMaxClearStage(), 1);
    EXPECT_EQ(Player().GameCoin(), 0);
}

TEST_F(SettingsTest, OpeningTheLanguageChoiceStoresNothingButChoosingDoes) {
    Node& popups = *SceneRoot().Find("UI/Popups");
    // With the key gone, a write made by the mere opening would be noticed.
    Prefs::DeleteKey("LangueCode");
    SettingSelectLanguagePopupView& view = BuildLanguageChoice(popups);
    view.LoadSettingSelectLanguagePopupView();
    Play("await SelectLanguageKo/On");
    EXPECT_FALSE(Prefs::HasKey("LangueCode"));

    Play("tap SelectLanguageFr\nawait SelectLanguageFr/On 0\ngone SelectLanguageKo/On 0");
    EXPECT_EQ(Prefs::GetString("LangueCode"), "Fr");

    // A tap on the chosen language leaves it chosen, and only "True" tells of a toggle that went on.
    Prefs::DeleteKey("LangueCode");
    Play("tap SelectLanguageFr\nawait SelectLanguageFr/On 0");
    view.OnActivate({"true", "SelectLanguageEn"});
    view.OnActivate({"False", "SelectLanguageEn"});
    EXPECT_FALSE(Prefs::HasKey("LangueCode"));
    // The same call with the exact word stores the choice, so the two before it were refused for
    // their first argument alone.
    view.OnActivate({"True", "SelectLanguageEn"});
    EXPECT_EQ(Prefs::GetString("LangueCode"), "En");
}

}  // namespace
}  // namespace corvallen
