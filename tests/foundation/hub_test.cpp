/*
 * Checks the managers reached through one static hub: how long they live, what the settings change
 * in them, and how the player's state steers sound and scenes. Play follows a script until the
 * named scene is there, and the managers are asked for after that. Start begins a new run, so a
 * settings file has to be written before it.
 */
#include "engine/audio/audio.h"
#include "engine/storage/files.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"
#include "support/lobby_test.h"

namespace corvallen {
namespace {

using HubTest = GameTest;

TEST_F(HubTest, ItOutlivesScenesButNotItsRun) {
    Play("await Quenlith");
    const UserDataManager* player = Managers::UserData();
    Play("await Intro");
    // The same pointer after a scene change shows that the manager was kept and not made again.
    EXPECT_EQ(Managers::UserData(), player);
    EXPECT_TRUE(player && Managers::DataStream() && Managers::Payment() && Managers::Torpedo());
    EXPECT_FALSE(Managers::TstoreAndroidBridge());
    EXPECT_TRUE(Managers::IOSPushAccept());
    Managers::SetiOSCountryCode("KR");
    // The country code is stored in lower case, whatever case it was given in.
    EXPECT_EQ(Managers::CountryCode(), "kr");

    // Dropping the driver ends the run. The managers are gone, and the static country code is back
    // at "us" instead of carrying "kr" into the next run.
    m_Driver.reset();
    EXPECT_FALSE(Managers::UserData());
    EXPECT_FALSE(Managers::IOSPushAccept());
    EXPECT_EQ(Managers::CountryCode(), "us");
    EXPECT_EQ(Managers::LanguageCode, "KO");
}

TEST_F(HubTest, TheOneStoreMarketGetsItsBridge) {
    const auto settings = m_Profile.Path() / "settings.json";
    ASSERT_TRUE(WriteFile(settings, R"({"market":"3","checksum_key":"key"})"));
    Start({.game = {.settingsFile = settings}});
    Play("await Quenlith");
    // The default run above has no such bridge; market 3 is what brings it and selects the
    // platform.
    EXPECT_TRUE(Managers::TstoreAndroidBridge());
    EXPECT_EQ(Constant::CurrentPlatform, Constant::PC_Platform::OneStore);
}

TEST_F(HubTest, TheSocialLoginsClientIsASettingThatShipsEmpty) {
    Play("await Quenlith");
    EXPECT_EQ(Constant::KAKAO_CLIENT_ID, "");
    EXPECT_EQ(Constant::KAKAO_CLIENT_SECRET, "");

    const auto settings = m_Profile.Path() / "settings.json";
    ASSERT_TRUE(
        WriteFile(settings, R"({"checksum_key":"key","kakao_client_id":"12345","kakao_client_secret":"c2Vj"})"));
    Start({.game = {.settingsFile = settings}});
    Play("await Quenlith");
    // Both values arrive exactly as the file gives them, with no decoding on the way.
    EXPECT_EQ(Constant::KAKAO_CLIENT_ID, "12345");
    EXPECT_EQ(Constant::KAKAO_CLIENT_SECRET, "c2Vj");
}

TEST_F(HubTest, SoundsFollowThePlayersSetting) {
    Play("await Quenlith");
    EXPECT_EQ(PlayFX(FX_SOUND::FX_Explosion, false, 0.5f)->Source().Volume(), 0.5f);
    Managers::UserData()->SetSoundFlag(false);
    // Switching sound off wins over the requested volume, but the effect still gets a voice.
    EXPECT_EQ(PlayFX(FX_SOUND::FX_Explosion)->Source().Volume(), 0);
    Play("await Intro\nsettle");
    // Music is muted in the same way: it keeps playing at volume 0 and is not stopped.
    EXPECT_TRUE(Managers::Audio()->BGMSource().IsPlaying());
    EXPECT_EQ(Managers::Audio()->BGMSource().Volume(), 0);
}

using LoggedInTest = LobbyTest;

TEST_F(LoggedInTest, TheIntroLeadsOnceToTheLobbyWhenAskedTo) {
    Player().ReturnToRanking = true;
    Scenes::Load(Constant::SCENE_Intro);
    Play("await Intro 1\nawait Ranking 7");
    // The flag is used up by the move to the ranking, so a later visit to the intro is not sent
    // there again.
    EXPECT_FALSE(Player().ReturnToRanking);
}

TEST_F(LoggedInTest, AGuestWhoDeletesTheAccountGoesBackToTheTitle) {
    Player().IsGuestMode = true;
    UIRootAlertView& box = *Lobby().m_UIRootAlertView;
    box.LoadUIRootAlertView_Velquist("Leave for good?");
    // The deletion step is called directly on the open box, without a tap; for a guest it must
    // lead to Main.
    box.Process_UnRegister_Network_DeleteUserData();
    Play("await Main 2");
}

}  // namespace
}  // namespace corvallen
