/*
 * Drives the title scene with scripted taps and waits, and checks what it shows, sends and opens.
 * Tests that reach the popups, the banner or the start button call Enrol first, because without
 * accepted terms and a nickname the title stops earlier. Connect then restarts the game and
 * substitutes the answer to connect.php, which carries the version, the popup lists and the
 * banner. Where two actions must fall within one frame, the test calls the views' handlers
 * directly instead of scripting taps.
 */
#include "engine/render/picture.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text_input.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/game_audio_object.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "lobby/title/main_title_manager.h"
#include "lobby/title/main_title_nickname_view.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "social/title_popups/banner_view.h"
#include "social/title_popups/event_popup_view.h"
#include "support/game_test.h"

namespace corvallen {
namespace {

using namespace Constant;
using testing::ElementsAre;
using testing::IsEmpty;

class TitleTest : public GameTest {
protected:
    static MainTitleManager& Title() { return *MainTitleManager::Instance(); }

    /// Leaves a player who has agreed and has a nickname, at the splash.
    void Enrol() {
        // The single torpedo planted here is the starting count that the shop link test compares
        // with.
        Play(R"(include steps/first_login.road
                tap Attendance/Frame/Confirm
                gone Attendance 2
                plant {"TutorialFlagV119": true, "TorpedoCount": 1, "TorpedoRechargeNextTime": 1})");
    }

    /// Starts the game, and answers its request for the connection data with these members besides the version.
    void Connect(const std::string& members, const std::string& version = "1.8.4") {
        Play("restart\nawait Intro");
        // Doubled braces are literal ones to fmt. The members are spliced in raw behind a comma,
        // so they must be at least one complete "name":value pair without enclosing braces; an
        // empty string would leave a trailing comma. The substitute is set while the intro is up,
        // after the restart and ahead of the title's request.
        m_Network.Sign("connect.php", fmt::format(R"({{"CurrentVersion":"{}",{}}})", version, members));
        Play("await Main\nwait 1");
    }

    // The index goes out as a JSON string, so a test can also pass one that is no plain number,
    // such as "six" or "07".
    static std::string Entry(const std::string& index, const std::string& link = "",
                             const std::string& picture = "http://localhost:1/none.png") {
        return fmt::format(R"({{"Index":"{}","ImageURL":"{}","LinkURL":"{}"}})", index, picture, link);
    }

    // Looks at the voices that exist at the moment of the call, so it has to be asked soon after
    // the tap it is about.
    static bool ButtonSounds() {
        return std::ranges::any_of(Managers::Audio()->Voices(), [](const GameAudioObject* voice) {
            return voice->Holds(FX_SOUND::FX_Button_Common);
        });
    }

    /// Closes the picture popups one after another, and returns their indexes.
    std::vector<int> ClosePopups(int toHide = 0) {
        // The index is read before the popup is closed, since the same view shows the next one.
        // With toHide left at 0 nothing is hidden, as long as no entry has the index 0.
        std::vector<int> shown;
        while (Driver::IsShown("EventPopup")) {
            shown.push_back(Title().m_EventPopupView->Index());
            if (shown.back() == toHide) {
                // The two seconds separate this tap from the Close tap of the popup before, whose
                // sound could otherwise satisfy the check.
                Play("wait 2\ntap EventPopup/Frame/Hide");
                EXPECT_TRUE(ButtonSounds()) << "the hide-for-today box sounds as any other button";
            }
            // The loop ends as soon as no popup is shown, so the next one must be up by the end of
            // this wait or it would be missed.
            Play("tap EventPopup/Frame/Close\nwait 0.6");
        }
        EXPECT_TRUE(Driver::IsShown("Start"));
        return shown;
    }
};

TEST_F(TitleTest, ThePlayersDataIsNotReadBeforeBothTermsAreAccepted) {
    Play("await Agreement\nwait 2");
    // Silence first: if the sound were already playing, the check after the tap would show
    // nothing.
    ASSERT_FALSE(ButtonSounds());
    Play("tap Service/Read");
    EXPECT_TRUE(ButtonSounds()) << "a full-text window's button sounds as any other";
    // The service terms are accepted before the restart and the privacy terms after it. One
    // acceptance alone does not outlast the restart, so user_data.php must still be unsent at the
    // end.
    Play(R"(tap ServiceTerms/Frame/Accept
            await Service/Check
            restart
            await Agreement
            tap Privacy/Agree
            settle)");
    EXPECT_EQ(m_Network.TimesSent("user_data.php"), 0);
    // Once both are accepted they are remembered: after the second restart the nickname window
    // comes up with no tap on any terms.
    Play("tap Service/Agree\nawait Nickname 1\nrestart\nawait Nickname");
}

TEST_F(TitleTest, AFailedRequestStopsTheChainWithItsAlert) {
    Enrol();
    // Expects the alert, closes it and checks that the title stays put without a start button or a
    // busy sign. It then mends the network and restarts, so the next round begins with a whole
    // chain.
    const auto expectStop = [&](int alert) {
        Play("await Main\nawait AlertBox 2\nsettle");
        EXPECT_EQ(Title().m_AlertView->AlertType(), alert);
        Title().OnClickGoTerabelosButton();
        Play("tap AlertBox/Frame/Ok\nwait 2\ngone Start 0\ngone Indicator 0\nawait Main 0");
        m_Network.Mend();
        Play("restart");
    };
    for (const char* path : {"connect.php", "popup_info.php", "config_data.php", "user_data.php"}) {
        SCOPED_TRACE(path);
        m_Network.Break(path);
        expectStop(VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
    }
    // The first body is cut-off JSON; the second is valid but has no CurrentVersion. Both are
    // signed, so it is their content that is refused, and the alert differs from the one for a
    // failed request.
    for (const char* data : {"[1, 2", R"({"DownloadURL":""})"}) {
        SCOPED_TRACE(data);
        Play("await Intro");
        m_Network.Sign("connect.php", data);
        expectStop(VX730_POPUP_MESSAGE_INCORRECTDATA);
    }
}

TEST_F(TitleTest, ARefusedPermissionSendsNothingAndTheBackKeyStillQuits) {
    PlatformServices::Current().Native.PermissionAnswer = "DENY";
    Play("await Main\nwait 2\ngone Agreement 0\ngone AlertBox 0");
    // Requests to geoip.php are the one exception: if two requests had gone out, both to it, the
    // difference would be 2 - 2 = 0.
    EXPECT_EQ(m_Network.TimesSent(".php") - m_Network.TimesSent("geoip.php"), 0);

    Play("key back\nawait AlertBox 0.1");
    Title().m_AlertView->OnClickPaymentPopupAlertViewOkButton();
    EXPECT_TRUE(Device::IsQuitRequested());
}

TEST_F(TitleTest, AnOldVersionCanOnlyGoToTheDownload) {
    Enrol();
    // 1.9.0 is above the 1.8.4 that other tests send, so the update window takes the place of the
    // start button.
    Connect(R"("DownloadURL":"https://example.org/get")", "1.9.0");
    Play("await Update 0\ngone Start 0");
    SceneRoot().Find("UI/Update/Frame/Ok")->Get<Button>()->Clicked();
    EXPECT_THAT(m_Driver->OpenedUrls(), ElementsAre("https://example.org/get"));
    EXPECT_TRUE(Device::IsQuitRequested());
}

TEST_F(TitleTest, ANicknameIsCutToWholeCharactersAndAskedForUntilOneIsFree) {
    // With the terms marked as accepted beforehand, the title goes straight to the nickname.
    Prefs::SetInt(PREFKEY_Agreement_INT, INT_True);
    Play("await Nickname\nsettle\ntype Haneul");
    EXPECT_FALSE(Driver::IsShown("Nickname/Frame/Ok")) << "the OK button waits for the nickname to be submitted";
    // A tap outside the field submits what was typed, and that brings up the OK button.
    Play("tap Blocker\nawait Nickname/Frame/Ok 0");
    TextInput& input = *Title().m_NicknameView->m_UIInput;
    const auto submit = [&](const std::string& typed) {
        input.SetValue(typed);
        input.Submitted();
        return input.Value();
    };
    // The limit works out as ten UTF-16 units. Twelve syllables are cut to ten; nine digits and an
    // emoji make 9 + 2 = 11 units, and since a cut at ten would halve the emoji, it goes entirely.
    // A single syllable is too short and empties the field, which takes the OK button away again.
    EXPECT_EQ(submit("가나다라마바사아자차카타"), "가나다라마바사아자차");
    EXPECT_EQ(submit("123456789\U0001F6A2"), "123456789");
    EXPECT_EQ(submit("가"), "");
    EXPECT_FALSE(Driver::IsShown("Nickname/Frame/Ok"));

    for (const auto& [name, alert] : {std::pair{"Haneul", VX730_POPUP_NICKNAME_ALREADY_EXIST},
                                      {"[ff0000]x", VX730_POPUP_NICKNAME_INAPPROPRIATE_NAME}}) {
        submit(name);
        Play("tap Nickname/Frame/Ok\nawait AlertBox 1\nsettle");
        EXPECT_EQ(Title().m_AlertView->AlertType(), alert);
        Play("tap AlertBox/Frame/Ok");
    }

    // No frame runs between these four calls. The name that counts is the one in the field at the
    // first press, and neither the second press nor the later typing may change it or start the
    // chain again.
    submit("Sent");
    Title().m_NicknameView->OnClickOk();
    Title().m_NicknameView->OnClickOk();
    submit("TypedLater");
    Play("await EventPopup 1");
    EXPECT_EQ(Managers::UserData()->UserNickName, "Sent");
    EXPECT_FALSE(Driver::IsShown("Start")) << "a double press runs the popups once";
}

TEST_F(TitleTest, PopupsComeOnceEachAndStayHiddenForTheDay) {
    Enrol();
    // Notices: 5 is shown, "six" is skipped as no number, "07" reads as 7, the second 5 is a
    // duplicate, and 8 is shown. Events: 7 is shown although a notice had that index, because the
    // lists are compared separately; 9 has no picture, and 10 behind it does not appear either.
    // That gives 5, 7, 8, 7.
    const std::string lists =
        fmt::format(R"("PopUpNoticeList":[{},{},{},{},{}],"PopUpEventList":[{},{},{}])", Entry("5"), Entry("six"),
                    Entry("07"), Entry("5"), Entry("8"), Entry("7"), Entry("9", "", ""), Entry("10"));
    Connect(lists);
    EXPECT_THAT(ClosePopups(8), ElementsAre(5, 7, 8, 7));
    Connect(lists);
    // The notice 8 was hidden in the round before. The 5 still appears here because it is hidden
    // only during this round, which leaves the stored list in the order of hiding, 8 and then 5.
    EXPECT_THAT(ClosePopups(5), ElementsAre(5, 7, 7));
    EXPECT_EQ(Prefs::GetString(PREFKEY_IndexHide_PopupNotice_STR), "[8,5]");

    m_Clock->Advance(24 * 60 * 60);
    Connect(lists);
    EXPECT_THAT(ClosePopups(5), ElementsAre(5, 7, 8, 7));

    // One element that is no number voids the whole stored list, so 5 is shown as well.
    Prefs::SetString(PREFKEY_IndexHide_PopupNotice_STR, R"([5,"x"])");
    Connect(lists);
    EXPECT_THAT(ClosePopups(), ElementsAre(5, 7, 8, 7));
}

TEST_F(TitleTest, APictureLeadsToTheWebOrTheStoreAndNowhereElse) {
    Enrol();
    Connect(fmt::format(R"("PopUpEventList":[{},{},{}])", Entry("1", "mailto:x@example.org", "file:///etc/hostname"),
                        Entry("2", "https://example.org/news"), Entry("3", "goto:shop")));
    for (int popup = 0; popup < 2; ++popup) {
        // Neither a file address nor an unreachable one yields a picture, yet the popup still
        // comes up and can be tapped and closed.
        EXPECT_EQ(Title().m_EventPopupView->_noticeTexture->m_Picture, nullptr);
        Play("gone Picture/Busy 0\ntap EventPopup/Frame/Picture\ntap EventPopup/Frame/Close\nsettle");
    }
    EXPECT_THAT(m_Driver->OpenedUrls(), ElementsAre("https://example.org/news"));
    EXPECT_EQ(m_Network.TimesSent("file:"), 0);

    // The count is still the planted one at the title; it has risen once goto:shop has led to the
    // lobby.
    EXPECT_EQ(Managers::Torpedo()->GetTorpedoCount(), 1);
    Play("tap EventPopup/Frame/Picture\nawait Ranking 1");
    EXPECT_GT(Managers::Torpedo()->GetTorpedoCount(), 1);
}

TEST_F(TitleTest, TheBannerPaysItsRewardAndFolds) {
    Enrol();
    Connect(R"("ImageBannerEnable":true,"ImageBannerLinkEnable":true,"ImageBannerType":2,"ImageBannerEventIndex":"1",
               "ImageBannerLink":"https://example.org/event")");
    const auto height = [] { return Title().m_BannerView->GetNode().LocalPosition().y; };
    EXPECT_EQ(height(), 425);
    // The second press comes before the slide has moved and must be ignored. If it counted, the
    // banner would end open at 425 instead of folded at 515.
    Title().m_BannerView->OnClickBannerViewControlButton();
    Title().m_BannerView->OnClickBannerViewControlButton();
    Play("settle");
    EXPECT_EQ(height(), 515);
    const auto arrow = [] { return Title().m_BannerView->_bannerControlButtonArrow->LocalAngle(); };
    EXPECT_EQ(arrow(), 0);
    // A picture fetched again slides the banner open, but only the arrow's own press turns the arrow.
    Title().m_BannerView->SetBannerView("", "", true, 2, "1");
    Play("settle");
    EXPECT_EQ(height(), 425);
    EXPECT_EQ(arrow(), 0);

    // The first tap folds the banner and the second opens it again, so the arrow turns to 180 by
    // its own press this time.
    Play("tap Banner/Fold\nsettle\ntap Banner/Fold\nsettle");
    EXPECT_EQ(arrow(), 180);
    m_Network.Break("banner_touch.php");
    Play("tap Banner/Picture\nsettle\ngone Indicator 0\ngone UI/Message 0");
    EXPECT_THAT(m_Driver->OpenedUrls(), IsEmpty());

    // Copies the current record and changes only the coins, so finding 7777 afterwards shows that
    // the record in the answer was taken over.
    UserDataStruct paid = Managers::UserData()->GetUserDataStruct();
    paid.GameCoin = 7777;
    m_Network.Sign("banner_touch.php", paid.ToJson(),
                   R"(,"Reward":{"SpecialReward_flag":true,"SpecialRewardMessage":"For you"})");
    // The failed touch has left the banner folded, so it must be opened again before the picture
    // is tapped.
    Play("tap Banner/Fold\ntap Banner/Picture\nsettle\nexpect For you");
    Play("key back\ngone UI/Message 0.1\ngone AlertBox 0");
    EXPECT_EQ(Managers::UserData()->GameCoin(), 7777);
    EXPECT_EQ(height(), 515);
    EXPECT_THAT(m_Driver->OpenedUrls(), ElementsAre("https://example.org/event"));
}

TEST_F(TitleTest, ATapWhileTheBannerOpensFoldsItAwayWithoutAFight) {
    Enrol();
    Connect(R"("ImageBannerEnable":true)");
    BannerView& banner = *Title().m_BannerView;
    const auto height = [&] { return banner.GetNode().LocalPosition().y; };
    Play("tap Banner/Fold\nsettle");
    ASSERT_EQ(height(), 515);

    banner.OnClickBannerViewControlButton();
    m_Driver->Wait(0.1f);
    const float tappedAt = height();
    // The opening slide must really be under way, or the frames below would not test two slides at
    // once.
    ASSERT_LT(tappedAt, 515);
    banner.OnClickBannerViewContentsButton();
    // Both slides run for a while; the folding one has the last word in every frame.
    float previous = tappedAt;
    for (int frame = 0; frame < 30; ++frame) {
        m_Driver->RunFrame();
        // Folding raises the height from 425 towards 515. A frame in which the opening slide wrote
        // last would show up as a drop.
        EXPECT_GE(height(), previous) << "frame " << frame;
        previous = height();
    }
    EXPECT_EQ(height(), 515);
    // It ended closed: the arrow opens it again.
    Play("tap Banner/Fold\nsettle");
    EXPECT_EQ(height(), 425);
    EXPECT_EQ(banner._bannerControlButtonArrow->LocalAngle(), 180);
}

TEST_F(TitleTest, ThePushTokenStillLeavesWhenTheTitleGivesWayToTheLobby) {
    Enrol();
    Managers::SetDeviceToken("fcm-token");
    Play("include steps/login.road\nsettle");
    Scenes::Load(SCENE_Main);
    Play("await Start 0.2\nsettle");

    // Counting starts here, so a token sent during the login or the second title visit is left
    // out.
    int delivered = 0;
    m_Network.tamper = [&](const HttpRequest& request, const HttpProgress&) {
        delivered += request.url.find("token.php") != std::string::npos;
    };
    // Requests are held back while the scenes change, so the token's request has to outlive the
    // title that started it. After the release it must go through exactly once.
    m_Network.held = true;
    Play("tap Start\nawait Ranking 1");
    m_Network.held = false;
    Play("settle");
    EXPECT_EQ(delivered, 1);
}

TEST_F(TitleTest, ASecondVisitReadsNothingAndTheStoryLeadsToTheLobby) {
    Enrol();
    Play("include steps/login.road");
    const int reads = m_Network.TimesSent("connect.php");
    Scenes::Load(SCENE_Main);
    Play("await Start 0.2");
    EXPECT_EQ(m_Network.TimesSent("connect.php"), reads);

    Scenes::Load(SCENE_Explain);
    Play("wait 9.8\nawait ExplainScene 0\ngone Korean 0");
    // The text starts at -367 and climbs 100 units a second, so 9.8 seconds add 980. The tolerance
    // of 5 units is a twentieth of a second.
    EXPECT_NEAR(SceneRoot().Find("UI/English")->LocalPosition().y, -367 + 980, 5);
    Play("await Ranking 0.4");

    // The first run ended by itself; this one must end at once with a tap anywhere on the screen.
    Scenes::Load(SCENE_Explain);
    Play("await ExplainScene 0.1");
    m_Driver->TapAt(kScreenSize / 2.0f);
    Play("await Ranking 0.1");
}

}  // namespace
}  // namespace corvallen
