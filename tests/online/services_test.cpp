/*
 * Drives the analytics queue and the platform bridges against a fake network and platform, then
 * compares what those fakes received with exact expected values. The analytics tests save records
 * through one singleton and read the pending queue as JSON text through another, with the prefs
 * entry as the stored copy. Answers arrive late, so most tests change the fake first, make the
 * call, run Settle() and check afterwards. The fakes keep counters and last messages between
 * calls, so loops reset what they measure.
 */
#include "data/game_balance_data_manager.h"
#include "data/keyed_rows.h"
#include "engine/core/log.h"
#include "engine/render/label.h"
#include "engine/storage/prefs.h"
#include "online/analytics/log_manager.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/bridges/invitation_links.h"
#include "online/bridges/kakao_login.h"
#include "online/bridges/native_helper.h"
#include "online/bridges/tapjoy_manager.h"
#include "online/bridges/vx730_admob_manager.h"
#include "online/online_test.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using namespace testing;

class AnalyticsTest : public OnlineTest {
protected:
    static VX730KLogManager& Analytics() { return *VX730KLogManager::Instance(); }
    static std::string Queue() { return LogManager::Instance()->QueueText(); }
};

TEST_F(AnalyticsTest, RecordsOutliveAFailedUploadAndARestart) {
    Analytics().SaveShopCharacterPurchase(3, 2, 500);
    Analytics().SaveFriendInvite(true, 4);
    // One purchase leaves two records: the call with 3, 2 and 500 yields a spend of 500 and
    // character index 3, while the 2 shows up in neither. Doubled braces are literal braces to
    // fmt, and {0} puts one server time into all three records.
    const std::string records =
        fmt::format(R"([{{"TAG":"SHOP_SPEND_CRYSTAL","TIME":{0},"TYPE":"CHARACTER_PURCHASE","AMOUNT":500}},)"
                    R"({{"TAG":"SHOP_CHARACTER_PURCHASE","TIME":{0},"CHARACTER_INDEX":3}},)"
                    R"({{"TAG":"FRIEND_INVITE","TIME":{0},"Success":true,"INVITED_FRIEND":4}}])",
                    ServerNow());
    m_Network.Break();
    Analytics().SendToServer();
    Settle();

    LogIn();
    Analytics().SendToServer();
    Settle();
    EXPECT_EQ(FieldOf(m_Network.sent.back(), "body"), records);
    // Logging in once more after the successful upload shows that nothing sent comes back from
    // storage.
    LogIn();
    EXPECT_EQ(Queue(), "[]");
}

TEST_F(AnalyticsTest, OnlyTheFixedLoginIdLetsTheRecordsGoByTheDeviceId) {
    // Taken before the loop, because SetInitDataStream replaces the login data on every pass.
    const std::string deviceId = Stream().Header().Deviceid.value();
    const std::pair<std::string, std::string> cases[] = {{Constant::DefaultLoginId, deviceId},
                                                         {"player-7", "player-7"}};
    for (const auto& [loginId, recordedAs] : cases) {
        Stream().SetInitDataStream(loginId, Constant::AppVersionInfo);
        Analytics().SaveLogin();
        Analytics().SendToServer();
        Settle();
        // The two identities are read from different places: the upload's own head carries the
        // recorded id, while the stream header must still hold the device id for both cases.
        EXPECT_EQ(Json::ParseOrNull(FieldOf(m_Network.sent.back(), "head"))["Loginid"].AsText(), recordedAs) << loginId;
        EXPECT_EQ(Stream().Header().Loginid, deviceId) << "the game server always hears the device";
    }
}

TEST_F(AnalyticsTest, ARecordMadeDuringAnUploadWaitsForTheNext) {
    // Assigning the whole struct also puts the other fields back to their defaults, so sent starts
    // empty and the count of one below covers this test alone.
    m_Network = {.held = true};
    Analytics().SaveLogin();
    Analytics().SendToServer();
    Analytics().SaveGameStart();
    // This send comes while the first is still unanswered and must not produce a second request.
    // Once the answer is let through, the uploaded LOGIN record leaves the queue and GAME_START
    // stays.
    Analytics().SendToServer();
    m_Network.held = false;
    Settle();
    EXPECT_THAT(m_Network.sent, SizeIs(1));
    EXPECT_THAT(Queue(), AllOf(HasSubstr("GAME_START"), Not(HasSubstr("LOGIN"))));
}

TEST_F(AnalyticsTest, ADamagedStoredQueueLeavesTheQueueAsItWas) {
    Analytics().SaveLogin();
    const std::string queued = Queue();
    // The texts are a record cut off inside a string, an array of numbers, an object in place of
    // an array, and a good record followed by a number. The last one shows that loading is all or
    // nothing: record A must not slip in.
    for (const char* stored : {R"([{"TAG":"LOG)", "[1,2]", R"({"TAG":"LOGIN"})", R"([{"TAG":"A"},3])"}) {
        Prefs::SetString("VX730LOGDATA", stored);
        Analytics().LoadFromLocal();
        EXPECT_EQ(Queue(), queued) << stored;
    }
}

TEST_F(AnalyticsTest, AReloadedValueKeepsItsKindAndAFractionBecomesSinglePrecision) {
    // 5000000000 does not fit in 32 bits and must survive whole. The fraction comes back as 0.3,
    // null as the text "null", and the nested object as a string holding its JSON.
    Prefs::SetString("VX730LOGDATA",
                     R"([{"TAG":"T","TIME":17,"BIG":5000000000,"F":0.30000000000000004,"ON":true,"S":"s",)"
                     R"("N":null,"O":{"a":1}}])");
    Analytics().LoadFromLocal();
    EXPECT_EQ(Queue(), R"([{"TAG":"T","TIME":17,"BIG":5000000000,"F":0.3,"ON":true,"S":"s","N":"null",)"
                       R"("O":"{\"a\":1}"}])");
}

using BridgeTest = OnlineTest;

TEST_F(BridgeTest, ARefusedPermissionKeepsTheLoginWaiting) {
    Start();
    int granted = 0;
    for (const char* answer : {"DENY", "GRANT"}) {
        m_Platform->Native.PermissionAnswer = answer;
        NativeHelper::Instance()->RequestPermission(Listener<>([&] { ++granted; }));
        // On the second pass this also proves that the refusal, by then settled, never called the
        // listener.
        EXPECT_EQ(granted, 0);
        Settle();
        EXPECT_EQ(NativeHelper::Instance()->PermissionRPS, answer);
    }
    EXPECT_EQ(granted, 1);
}

TEST_F(BridgeTest, TheBalanceSaysHowOftenAnAdShows) {
    struct Case {
        int on, every, shownOfSix;
    };
    // With ads on, an interval of 3 shows 6 / 3 = 2 of six, -1 shows all six and 0 shows none.
    // With ads off, even -1 shows none.
    for (const Case& c : {Case{1, 3, 2}, {1, -1, 6}, {1, 0, 0}, {0, -1, 0}}) {
        Managers::GameBalanceData()->ShowAdmob(c.on);
        Managers::GameBalanceData()->ShowAdmobAmount(c.every);
        m_Platform->Ads.Shown = 0;
        for (int battle = 0; battle < 6; ++battle) {
            VX730AdmobManager::Instance()->ShowInterstitial();
            Settle();
        }
        EXPECT_EQ(m_Platform->Ads.Shown, c.shownOfSix) << c.on << ' ' << c.every;
    }
}

TEST_F(BridgeTest, APlacementWithoutOffersFailsAndOneWithOffersIsShown) {
    std::string heard;
    // The letter is captured by value because the parameter is gone when the callback runs; heard
    // is captured by reference so that all five callbacks write to one string, which then records
    // their order.
    const auto note = [&](char letter) { return [&heard, letter] { heard += letter; }; };
    TapjoyManager::InitPlacementEvent({User(), note('s')}, {User(), note('f')}, {User(), note('r')},
                                      {User(), note('o')}, {User(), note('d')});
    for (const auto& [offers, events] : {std::pair{false, "fs"}, {true, "srod"}}) {
        m_Platform->Placements.HasOffers = offers;
        TapjoyManager::CreatePlacement(TapjoyManager::CustomPlacement::Free_Gold);
        Settle();
        // The exchange also empties the string for the next placement, as the callbacks are
        // registered just once.
        EXPECT_EQ(std::exchange(heard, {}), events);
    }
}

TEST_F(BridgeTest, InvitationsReachTheirServicesOrReportThatTheyCannot) {
    FacebookLink network;
    network.SetData("title", "message", "data");
    network.OnClickInviteFacebookFriend();
    Settle();
    EXPECT_THAT(m_Platform->Social.LastSent, Optional(FieldsAre("title", "message", "", 0))) << "data is not sent";

    VX730KakaoLink& link = *VX730KakaoLink::g_Instance();
    EXPECT_TRUE(link.InitLink("image", "text", "button"));
    EXPECT_EQ(m_Platform->Link.Inits, 1);
    link.SendKakaoLinkMessage();
    // The order differs from that of InitLink: the install referrer comes first, then button, text
    // and image. The closing 356 and 300 are not passed by the caller.
    EXPECT_THAT(m_Platform->Link.LastSent,
                Optional(FieldsAre(m_Platform->Referrer.InstallReferrer, "button", "text", "image", 356, 300)));
    m_Platform->HasActivity = false;
    EXPECT_FALSE(link.InitLink("image", "text", "button"));
}

TEST_F(BridgeTest, AKakaoProfileHasNoIdWithoutAHashedOne) {
    KakaoMyInfo& me = *KakaoMyInfo::Instance();
    EXPECT_EQ(me.status, -1);
    // The numeric user_id is above 2^53, so passing it through a double would change its last
    // digits; the expected text demands them all.
    me.set(R"({"status":3,"nickname":"Yi","user_id":88012345678901234,"hashed_talk_user_id":"h","country_iso":"KR",)"
           R"("profile_image_url":"face.png","message_blocked":true})");
    EXPECT_EQ(me.status, 3);
    EXPECT_THAT(me.myInfo, FieldsAre("Yi", "88012345678901234", "KR", "face.png", true));
    // The first profile has a user id but an empty hashed one, the second is not valid JSON. Both
    // must wipe the profile set above and leave status 0 and the id "NA".
    for (const char* profile : {R"({"user_id":"7","hashed_talk_user_id":""})", "{"}) {
        me.set(profile);
        EXPECT_EQ(me.status, 0);
        EXPECT_THAT(me.myInfo, FieldsAre("", "NA", "", "", false));
    }
}

TEST_F(BridgeTest, TheKakaoPanelKeepsItsStateForAStepWithoutAText) {
    auto& panel = SceneRoot().AddChild("Panel").Add<KakaoLogInPanel>();
    panel._KakaoStateLabel = &kit::Text(panel.GetNode(), "State", {0, 0}, kit::kOnWood);
    using enum eKakaoActionType;
    // Logout appears twice on purpose: it empties the text both times, but the panel stays hidden
    // before LocalUser and stays visible after it.
    const std::tuple<eKakaoActionType, const char*, bool> steps[] = {
        {None, "", false}, {Logout, "", false}, {LocalUser, "로그인 중...", true}, {Logout, "", true}};
    for (const auto& [step, text, shown] : steps) {
        panel.SetLogInText(step);
        EXPECT_EQ(panel._KakaoStateLabel->PlainText(), text);
        EXPECT_EQ(panel.IsActiveSelf(), shown);
    }
}

TEST(LuckyTrial, GradesAndPresentsComeInTheOrderInWhichTheyFirstCame) {
    // The pair 7 and 3 occurs twice, so its count of 2 prints as 0.002 and the single row as
    // 0.0009999999. Grade 3 precedes grade 1 because it came first, not by sorting.
    const std::vector<LuckyPresent> firsts = {RowOf<LuckyPresent>(7, 3), RowOf<LuckyPresent>(2, 1),
                                              RowOf<LuckyPresent>(7, 3)};
    EXPECT_EQ(DataStreamManager::LuckyTestReport(firsts),
              " GRADE3 HAS RATIO OF: 0.002\n GRADE1 HAS RATIO OF: 0.0009999999\n"
              " Present Index: 7 HAS RATIO OF: 0.002\n Present Index: 2 HAS RATIO OF: 0.0009999999\n");
}

using LonelyServiceTest = EngineTest;

TEST_F(LonelyServiceTest, AMissingAdManagerOrProfileIsMadeOnAnObjectOfItsOwn) {
    // Nothing in this test adds these components beforehand, so Instance() itself has to create
    // the node and name it after the class.
    ASSERT_NE(KakaoMyInfo::Instance(), nullptr);
    EXPECT_EQ(KakaoMyInfo::Instance()->GetNode().Name(), "KakaoMyInfo");
    EXPECT_EQ(KakaoMyInfo::Instance()->status, -1);
    ASSERT_NE(VX730AdmobManager::Instance(), nullptr);
    EXPECT_EQ(VX730AdmobManager::Instance()->GetNode().Name(), "VX730AdmobManager");
}

}  // namespace
}  // namespace corvallen
