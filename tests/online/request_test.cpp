/*
 * Checks the client's requests from both ends: the exact text that leaves, the code reported for
 * each way an answer can go wrong, and what the user data holds afterwards. Requests reach a test
 * server unless the network is broken or given a canned answer, which stays in force for later
 * requests until it is replaced; a tamper hook sees or changes each answer on its way back. CodeOf
 * runs a request and returns the code its event hears, with the text in m_Heard. GiftTest strings
 * such steps into stories of lost requests and answers, and logs in again to see what the server
 * really kept.
 */
#include "data/game_balance_data_manager.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/text/strings.h"
#include "foundation/constant.h"
#include "foundation/constant_network.h"
#include "online/json_fields.h"
#include "online/online_test.h"
#include "online/requests/device_identity.h"

namespace corvallen {
namespace {

using namespace testing;
using RequestTest = OnlineTest;

// Builds the least an extension needs to pass. An answer with ServerTime alone is refused with
// 143, so the message counts belong here, and they may be numbers in texts.
std::string Extension(int serverTime) {
    return JsonObjectText({{"ServerTime", serverTime}, {"MessageCount", "2"}, {"MessageNewCount", "1"}});
}

TEST_F(RequestTest, ASavedGameComesBackAfterARestartAndOnlyForItsProfile) {
    // The quote and the Korean letters make the round trip depend on correct escaping.
    User().UserNickName = "이순\"신";
    User().SetGainGold(234);
    User().SetUserStageDataClear(1);
    User().SetPurchaseGameItem(4004, 2);
    User().UpdateGameMissionDataStateCumulativeNumber(3, 7);
    User().SetSoundFlag(false);
    ASSERT_EQ(Save(), 1);
    // Taken after the save, so the comparison includes whatever saving itself changed in the
    // document.
    const std::string saved = User().GetUserDataStruct().ToJson();

    LogIn("second");
    // A new profile starts with 1000 coins; the 234 gained above make 1234 for the first one.
    EXPECT_EQ(User().GameCoin(), 1000);
    LogIn();
    EXPECT_EQ(User().GameCoin(), 1234);
    EXPECT_EQ(User().GetUserDataStruct().ToJson(), saved);
}

TEST_F(RequestTest, ASaveIsFramedAndSignedAsTheServerExpects) {
    User().AddPurchaseList(1001);
    User().AddPurchaseList(2001);
    Stream().Save({}, true);
    Settle();

    const HttpRequest save = m_Network.sent.back();
    // Written out by hand, down to the one space before the list, because the checksum is taken
    // over this very text.
    const std::string extend =
        R"({"ProfileBlock_flag":"False","attendanceComplete":"Y","ZorvCouponAction":"False","PurchaseList": [1001,2001]})";
    const std::string id = Md5Hex(Device::UniqueId());
    const std::string head = FieldOf(save, "head");
    const std::string body = FieldOf(save, "body");
    // The device id and the login id are the same hash. The last two digits of Ct are left open,
    // as the clock may move on a little during the test.
    EXPECT_THAT(head,
                MatchesRegex(R"(\{"Deviceid":")" + id + R"(","Ostype":"2","Service":"VX730","Mtype":"2","Loginid":")" +
                             id + R"(","Os":"Linux","Language":"ENG","Model":"Desktop","AppVersion":"1.8.4",)" +
                             R"("CodeName":"54","Ct":18000000[0-9]{2},"Country":"us"\})"));
    // The checksum is the MD5 of head, body, extend and key joined in that order; the mode is not
    // covered by it. ElementsAre also fixes the order of the form's fields.
    EXPECT_THAT(save.form, ElementsAre(Pair("mode", "SaveUserData"), Key("head"), Key("body"), Pair("extend", extend),
                                       Pair("check", Md5Hex(head + body + extend + m_Settings.Text("checksum_key")))));
}

/// A player who owns every ship, escort, captain and item, has opened and cleared every stage, and has the greatest
/// count of everything: the largest save that an honest game sends.
UserDataStruct FullestDocument() {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kStages = 60, kShips = 8, kShipLevel = 20, kEscorts = 12, kEscortLevel = 10, kCaptains = 4;
    // Starts from the current user's document, so fields that are not set below keep valid values.
    UserDataStruct document = Managers::UserData()->GetUserDataStruct();
    document.UserNickName = "가나다라마바사아자차카타";
    for (Scrambled<int>* count :
         {&document.GameCoin, &document.GameJewel, &document.TorpedoCount, &document.UserBestScore,
          &document.UserPlayCount, &document.AllKillCount, &document.EnemyKillCount, &document.GamePlayCount}) {
        *count = kMost;
    }
    // As far as the server lets a save jump ahead.
    document.UpdateSequence = 999'999;
    // The starting document may already hold entries, so each list is emptied before it is filled;
    // otherwise the same index could appear twice.
    document.m_UserStageDataList.clear();
    for (int index = 1; index <= kStages; ++index) {
        UserStageData stage = NewStage(index, true);
        stage.IsClear = true;
        stage.MaxScore = kMost;
        document.m_UserStageDataList.push_back(stage);
    }
    document.m_UserShipDataList.clear();
    for (int index = 1; index <= kShips; ++index) {
        UserShipData ship = NewShip(index);
        ship.IsPurchase = true;
        ship.Level = kShipLevel;
        document.m_UserShipDataList.push_back(ship);
    }
    document.m_UserSubShipDataList.clear();
    for (int index = 1; index <= kEscorts; ++index) {
        UserSubShipData escort = NewSubShip(index, true);
        escort.Level = kEscortLevel;
        document.m_UserSubShipDataList.push_back(escort);
    }
    document._characterList.clear();
    for (int index = 1; index <= kCaptains; ++index) document._characterList.push_back(NewCharacter(index, true));
    document._gameItemList.clear();
    // Items and achievements follow the balance tables and grow with them, whereas the numbers of
    // stages, ships, escorts and captains are the constants above and have to be raised by hand.
    for (const GameItemBalance& item : Managers::GameBalanceData()->_gameItemBalanceList) {
        GameItem owned;
        owned.ItemType = item.ItemType;
        owned.ItemCount = kMost;
        document._gameItemList.push_back(owned);
    }
    document._achievementDataList.clear();
    for (const AchievementInfoData& achievement : Managers::GameBalanceData()->_achievementInfoDataList) {
        AchievementData data;
        data.IndexNumber = achievement.IndexNumber;
        data.AchieveType = achievement.MissionType;
        data.CurValue = kMost;
        data.IsClear = true;
        document._achievementDataList.push_back(data);
    }
    return document;
}

TEST_F(RequestTest, TheFullestSaveReachesTheServerWhole) {
    User().SetUserDataStruct(FullestDocument());
    // Twenty different products, 1001 to 1020, lengthen the extend field as well.
    for (int product = 0; product < 20; ++product) User().AddPurchaseList(1001 + product);
    ASSERT_EQ(Save(), 1);
    const HttpRequest save = m_Network.sent.back();
    std::printf("the fullest save: a document of %zu bytes in a form of %zu\n", FieldOf(save, "body").size(),
                QueryString(save.form).size());
    // Comparing with the stored document shows a save cut short on the way, which the code alone
    // might not.
    EXPECT_EQ(m_Server.StoredDocument(Stream().Header().Deviceid.value()), FieldOf(save, "body"));
}

TEST_F(RequestTest, ASaveReportsEachWayInWhichItsAnswerCanFail) {
    // A sequence error has a code of its own, 145, and another refusal gives 142. An answer that
    // is no JSON, or whose result is no boolean, gives 144, and an unusable extension 143. The
    // last case is a time so far off that its distance from the clock does not fit an int, so the
    // difference has to be taken in a wider type to come out as 131.
    const std::pair<std::string, int> cases[] = {
        {R"({"result":false,"error_msg":"UPDATE_SEQUENCE_ERROR"})", 145},
        {R"({"result":false,"error_msg":"NO"})", 142},
        {"<html>", 144},
        {R"({"result":"yes"})", 144},
        {Envelope("", ""), 143},
        {Envelope("", "{"), 143},
        {Envelope("", R"({"ServerTime":"soon"})"), 143},
        {Envelope("", JsonObjectText({{"ServerTime", ServerNow()}})), 143},
        {Envelope("", Extension(std::numeric_limits<int>::min())), 131},
    };
    User().AddPurchaseList(4000);
    for (const auto& [answer, code] : cases) {
        m_Network.Answer("", answer);
        EXPECT_EQ(Save(), code) << answer;
    }
    m_Network.Break();
    EXPECT_EQ(Save(), 101);
    // The purchase must still be listed, once, after every failure, since the server has not
    // confirmed it. Only the successful save below clears it.
    EXPECT_THAT(User().PurchaseList, ElementsAre(4000));

    // A fresh network drops both the breakage and the last canned answer.
    m_Network = {};
    EXPECT_EQ(Save(), 1) << "the gap in the sequence is no obstacle";
    EXPECT_THAT(User().PurchaseList, IsEmpty());
    // Saving raises the sequence by one before sending. Stepping it back makes the next save
    // repeat the number just accepted, and the server wants a higher one.
    --User().UpdateSequence;
    EXPECT_EQ(Save(), 145) << "from the real server";
}

TEST_F(RequestTest, ASequenceAtItsEndStaysThereAndIsRefused) {
    constexpr int kLast = std::numeric_limits<int>::max();
    // The server's copy is placed right below the client's number, because the server also limits
    // how far a save may jump ahead.
    m_Server.StoreDocument(Stream().Header().Deviceid.value(), JsonObjectText({{"UpdateSequence", kLast - 2}}));
    // The first save raises this to the last int and is accepted. The second cannot raise it any
    // further, so it sends the same number again and is refused.
    User().UpdateSequence = kLast - 1;
    ASSERT_EQ(Save(), 1);
    EXPECT_EQ(Save(), 145) << "no sequence lies above the last";
    EXPECT_EQ(User().UpdateSequence, kLast) << "it must not wrap round";
}

TEST_F(RequestTest, TheTimeWindowIsThirtySecondsEitherWayOfTheSyncedClock) {
    // The device runs a day slow. The login has to take over the server's time, or every answer
    // below would fall outside the window.
    m_DeviceClockError = -86'400;
    LogIn();
    EXPECT_EQ(User().GetSyncServerTime(), ServerNow());

    // The limits themselves still pass: 30 seconds either way give 1, 31 give 131.
    for (const auto& [offset, code] : {std::pair{30, 1}, {-30, 1}, {31, 131}, {-31, 131}}) {
        // A hook instead of a canned answer, so the time is worked out when the answer is given
        // and the seconds spent waiting do not shift the offset.
        m_Network.tamper = [offset](const HttpRequest&, HttpProgress& answer) {
            answer.body = Envelope("", Extension(User().GetSyncServerTime() + offset));
        };
        EXPECT_EQ(Save(), code) << offset;
    }
}

TEST_F(RequestTest, AReadThatFailsInstallsNothing) {
    const std::string rich = R"({"GameCoin":99999})";
    // In the first case the data is changed after its checksum was made. A sequence error means
    // nothing special to a read and counts as an ordinary refusal. The wrongly typed ship level
    // must reject the whole document, although the coins before it are readable. The last
    // extension lacks the message counts.
    const std::pair<std::string, int> cases[] = {
        {ReplaceAll(Envelope(rich, Extension(5)), "99999", "99998"), 111},
        {R"({"result":false,"error_msg":"UPDATE_SEQUENCE_ERROR"})", 142},
        {Envelope("", Extension(5)), 144},
        {Envelope(R"({"GameCoin":99999,"m_UserShipDataList":[{"Level":"high"}]})", Extension(5)), 144},
        {Envelope(rich, R"({"ServerTime":5})"), 143},
    };
    for (const auto& [answer, code] : cases) {
        m_Network.Answer("", answer);
        EXPECT_EQ(ReadUserData(), code) << answer;
        EXPECT_EQ(User().GameCoin(), 1000);
        // ServerTime is 5 in these extensions, so a clock set before the checks were finished
        // would show up here.
        EXPECT_EQ(User().GetSyncServerTime(), ServerNow());
    }
}

TEST_F(RequestTest, AMessageListCountsTheInboxBeforeItAsksForData) {
    const auto list = [&](const std::string& data) {
        m_Network.Answer("", Envelope(data, Extension(User().GetSyncServerTime())));
        return CodeOf(Stream().Event_Delegate_DataStreamManager_GetMessageList, Stream().Network_GetMessageList());
    };
    // The list is refused for having no data, yet the count of 2 from the extension must already
    // be in the user data.
    EXPECT_EQ(list(""), 144);
    EXPECT_EQ(User().InboxMessageCount, 2);
    EXPECT_EQ(list("{}"), 1) << "the inbox reads what the list holds";
    EXPECT_EQ(m_Heard, "{}");
}

TEST_F(RequestTest, ABannerRewardStaysInstalledWhateverItsExtensionSays) {
    const std::pair<std::string, int> cases[] = {
        {Extension(ServerNow() + 31), 131},
        {R"({"ServerTime":"soon"})", 143},
        {"", 143},
    };
    // The coins differ in each case, 4001 to 4003, so a document left over from the case before
    // cannot pass for a new one.
    int coins = 4000;
    for (const auto& [extension, code] : cases) {
        m_Network.Answer("", Envelope(JsonObjectText({{"GameCoin", ++coins}}), extension));
        // The reported code is an error, but the server has already granted the reward, so the
        // document has to be installed before the extension is judged.
        EXPECT_EQ(CodeOf(Stream().Event_Delegate_DataStreamManager_CheckAndUpdateUser,
                         Stream().Network_CheckAndUpdateUser(User().GetUserDataStruct(), "1")),
                  code)
            << extension;
        EXPECT_EQ(User().GameCoin(), coins) << extension;
    }
}

TEST_F(RequestTest, TheConnectionDataAndTheBalanceHaveChecksOfTheirOwn) {
    auto connect = [&] {
        return CodeOf(Stream().Event_Delegate_DataStreamManager_GetConData, Stream().Network_GetConData());
    };
    auto balance = [&] {
        return CodeOf(Stream().Event_Delegate_DataStreamManager_ReadBalanceData, Stream().Network_ReadBalanceData());
    };
    EXPECT_EQ(connect(), 1);
    EXPECT_THAT(FieldOf(m_Network.sent.back(), "body"), StartsWith(R"({"ClientTime":"2027-)"));

    m_Network.Answer("", Envelope("", ""));
    EXPECT_EQ(connect(), 144);
    EXPECT_EQ(balance(), 144);
    // The envelope's checksum covers data and extension together. With an empty extension that
    // equals a checksum of the data alone, so a non-empty one is needed to tell the two rules
    // apart.
    m_Network.Answer("", Envelope("{}", "{}"));
    EXPECT_EQ(balance(), 111) << "its checksum covers the data alone";
}

TEST_F(RequestTest, AHubWithoutItsStoresIsReported) {
    // The usual hub goes first, so that the stores it holds are gone too.
    Stream().GetNode().Destroy();
    Node& hub = Instantiate<Node>([](Node& root) -> Node& {
        root.Add<Managers>();
        root.Add<DataStreamManager>().SetEnabled(false);
        return root;
    });
    auto& stream = *hub.Get<DataStreamManager>();
    m_Network.Answer("", Envelope("{}", ""));
    // Both requests get the same valid answer. What differs is the store they look for: 121 means
    // no user data, 122 no balance data.
    EXPECT_EQ(ReadUserData(), 121);
    EXPECT_EQ(CodeOf(stream.Event_Delegate_DataStreamManager_ReadBalanceData, stream.Network_ReadBalanceData()), 122);
    // A request that tests only the answer's time has no clock to test it against.
    m_Network.Answer("", Envelope("", R"({"ServerTime":0})"));
    EXPECT_EQ(CodeOf(stream.Event_Delegate_DataStreamManager_SendMessageInfo, stream.Network_SendMessageInfo("b", "c")),
              121);
}

TEST_F(RequestTest, SavesGoOutOneAtATimeAndEachReportsItsOwnPurchasesToItsOwnListener) {
    std::vector<std::string> heard;
    const auto save = [&](const char* name, int purchase) {
        User().AddPurchaseList(purchase);
        // This entry point is given a finished document, so the test raises the sequence itself;
        // three saves end at 3.
        ++User().UpdateSequence;
        Stream().Event_Delegate_DataStreamManager_SaveUserData.Set(
            [&heard, name](int code, const std::string&) { heard.push_back(fmt::format("{} {}", name, code)); });
        Stream().Network_SaveUserData_Input_1(User().GetUserDataStruct());
    };
    // While the network is held, the first save stays unanswered and the other two have to queue
    // behind it.
    m_Network.held = true;
    save("first", 4000);
    Settle();
    save("second", 4000);
    save("third", 4001);
    Settle();
    EXPECT_THAT(m_Network.Sent("SaveUserData"), SizeIs(1));

    m_Network.held = false;
    Settle();
    EXPECT_THAT(heard, ElementsAre("first 1", "second 1", "third 1"));
    std::string reported;
    for (const HttpRequest& request : m_Network.Sent("SaveUserData")) {
        reported += Json::ParseOrNull(FieldOf(request, "extend"))["PurchaseList"].Dump();
    }
    // The first save reports [4000]. Its success may strike out just the one entry it reported,
    // not the equal 4000 bought meanwhile, so the second finds [4000,4001] and the third nothing.
    // The list must therefore be read when a save is sent, not when it is queued.
    EXPECT_EQ(reported, "[4000][4000,4001][]");
    EXPECT_EQ(StoredDocument()["UpdateSequence"].AsInt(), 3);
}

TEST_F(RequestTest, AnAttendanceRewardWhoseSaveFailedIsNotOfferedAgainOnceALaterSaveHoldsIt) {
    // True when the extension kept from the last read names an attendance set, which means the
    // reward is on offer.
    const auto offered = [&] {
        Prefs::SetInt(Constant::PREFKEY_MainScene_To_RankingScene_INT, 1);
        EXPECT_EQ(ReadUserData(), 1);
        return !Json::ParseOrNull(Prefs::GetString(Constant::PREFKEY_ReadUserData_Extend))["attend"]["set_index"]
                    .AsText()
                    .empty();
    };
    ASSERT_TRUE(offered());
    m_Network.Break();
    // The same arguments as in the framing test, where the extend says that attendance is
    // complete. Here that message never arrives.
    Stream().Save({}, true);
    Settle();
    m_Network.Mend();
    // This save says nothing of attendance itself, so the completion lost above has to be
    // remembered and sent along.
    ASSERT_EQ(Save(), 1);
    EXPECT_FALSE(offered());
}

TEST_F(RequestTest, AGiftIsListedAndOpened) {
    auto list = [&] {
        EXPECT_EQ(CodeOf(Stream().Event_Delegate_DataStreamManager_GetMessageList, Stream().Network_GetMessageList()),
                  1);
        return Json::ParseOrNull(m_Heard).Items();
    };
    // A fresh profile already has one gift waiting.
    EXPECT_EQ(User().InboxMessageCountNew, 1);
    EXPECT_EQ(User().FirstInAppPurchaseFlag, 1);
    const auto gifts = list();
    ASSERT_THAT(gifts, SizeIs(1));
    EXPECT_EQ(CodeOf(Stream().Event_Delegate_DataStreamManager_OpenMessage,
                     Stream().Network_OpenMessage(gifts[0]["msg_seq"].AsText())),
              1);
    // Listing again also refreshes the count that the next check reads.
    EXPECT_THAT(list(), IsEmpty());
    EXPECT_EQ(User().InboxMessageCount, 0);
}

TEST_F(RequestTest, TheServerUnderstandsEveryOtherRequest) {
    DataStreamManager& s = Stream();
    PostData_PushInfo device{.Deviceid = Device::UniqueId(), .Language = "en"};
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_Popup_Info, s.Network_Popup_Info(device)), 1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_ReadUserDataExp, s.Network_ReadUserDataExp("1")), 1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_CheckAndUpdateUser,
                     s.Network_CheckAndUpdateUser(User().GetUserDataStruct(), "1")),
              1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_OpenAllMessage, s.Network_OpenAllMessage()), 1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_SendMessageInfo, s.Network_SendMessageInfo("a", "b")), 1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_MessageBlockUserList, s.Network_MessageBlockUserList()), 1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_GetGroupMessageStatus, s.Network_GetGroupMessageStatus("c")),
              1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_SendGroupMessageInfo, s.Network_SendGroupMessageInfo("c")), 1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_SendGroupInviteInfo, s.Network_SendGroupInviteInfo("c")), 1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_SaveUserScore, s.Network_SaveUserScore(75, "c")), 1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_ReadBattleData, s.Network_ReadBattleData("c")), 1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_SetPushOnOff, s.Network_SetPushOnOff(false)), 1);
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_GetPushOnOff, s.Network_GetPushOnOff()), 1);
    // The answer reflects the false that was set just before, so these two requests depend on
    // their order.
    EXPECT_EQ(m_Heard, "0");

    // These report nothing, so their answers are read off the wire.
    std::vector<HttpProgress> answers;
    // The hook only records. It is installed this late so that the answers to the requests above
    // are not counted among the three.
    m_Network.tamper = [&](const HttpRequest&, HttpProgress& answer) { answers.push_back(answer); };
    s.StartRoutine(s.Network_SaveLog(4, 4000));
    s.StartRoutine(s.Network_SaveToken());
    s.StartRoutine(s.IEPush("{}"));
    Settle();
    EXPECT_THAT(answers, AllOf(SizeIs(3), Each(Field(&HttpProgress::error, "")),
                               Each(Field(&HttpProgress::body, Not(HasSubstr("false"))))));
    // Deleting the profile comes last because the requests before it work on that profile.
    EXPECT_EQ(CodeOf(s.Event_Delegate_DataStreamManager_DeleteUserData, s.Network_DeleteUserData()), 1);
}

TEST_F(RequestTest, EachRequestLeavesItsOwnDebugLines) {
    std::string log;
    const Log::Capture capture([&](Log::Level, std::string_view line) { log += std::string(line) + "\n"; });
    m_Settings.Set("debug_messages", "true");
    LogIn();
    // Called for its effect: reading the buffer also empties it, so the next read holds the lines
    // of the save alone.
    Stream().MsgBuffer();
    ASSERT_EQ(Save(), 1);
    const std::string saved = Stream().MsgBuffer();
    EXPECT_THAT(saved, HasSubstr("REQUEST MODE : SaveUserData"));
    EXPECT_THAT(saved, Not(HasSubstr("RESPONSE OK")));

    auto& conData = Stream().Event_Delegate_DataStreamManager_GetConData;
    // Only requests to this address fail; the two failures of the same request must leave
    // different lines in the log.
    m_Network.Break("connect.php");
    EXPECT_EQ(CodeOf(conData, Stream().Network_GetConData()), Constant::NETWORK_RESULTCODE_Error_Network);
    EXPECT_THAT(log, HasSubstr("ERROR CONNECT: broken"));
    m_Network.Answer("connect.php", R"({"result":true,"data":"{}","extend":"","check":"forged"})");
    EXPECT_EQ(CodeOf(conData, Stream().Network_GetConData()), Constant::NETWORK_RESULTCODE_Error_CheckSum);
    EXPECT_THAT(log, HasSubstr("CHECK SUM ERROR?"));
    // This read empties the buffer as well, without which the check after the first receipt would
    // find the old line.
    EXPECT_THAT(Stream().MsgBuffer(), HasSubstr("RESPONSE OK: "));

    // A store's receipt is recorded with its answer only on the ONE store's way.
    Stream().StartRoutine(Stream().SendIABValidateReceipt({"vx730_gold_10", "1", ""}));
    Settle();
    EXPECT_THAT(Stream().MsgBuffer(), Not(HasSubstr("RESPONSE OK")));
    Stream().StartRoutine(Stream().SendTstoreValidateReceipt("{}"));
    Settle();
    EXPECT_THAT(Stream().MsgBuffer(), HasSubstr("RESPONSE OK: "));
}

TEST_F(RequestTest, TheTokenTheBalanceUploadAndTheReceiptsLeaveInTheFrameThatStartsThem) {
    Managers::SetDeviceToken("t");
    const std::size_t before = m_Network.sent.size();
    Stream().StartRoutine(Stream().Network_SaveToken());
    Stream().StartRoutine(Stream().Network_MakeBalanceData({}));
    Stream().StartRoutine(Stream().SendTstoreValidateReceipt("{}"));
    Stream().StartRoutine(Stream().SendIABValidateReceipt({"vx730_gold_10", "1", ""}));
    // Counted before any frame has run, so all four must have been sent inside StartRoutine
    // itself.
    EXPECT_EQ(m_Network.sent.size(), before + 4);
    Stream().StartRoutine(Stream().Network_DeleteUserData());
    EXPECT_EQ(m_Network.sent.size(), before + 4) << "the others wait a frame";
    Settle();
}

TEST_F(RequestTest, NoValueCanAddMembersOrParametersOfItsOwn) {
    // Lets requests left over from the login finish, so the indexes into the sent list below are
    // exact.
    Settle();
    m_Network.sent.clear();
    // These start first but wait a frame, while the token requests leave at once. That is why the
    // tokens are found at 0 and 1 and these at 2 and 3.
    Stream().StartRoutine(Stream().Network_ReadUserDataExp("7"));
    Stream().StartRoutine(Stream().Network_ReadUserDataExp(R"(7,"Admin":true)"));
    // The first token would end its parameter and add a second mode if it were not
    // percent-encoded. The other shows that the colon, hyphen and underscore are left alone.
    for (const char* token : {"a&mode=SetPushOnOff", "fCm-1_x:APA91b"}) {
        Managers::SetDeviceToken(token);
        Stream().StartRoutine(Stream().Network_SaveToken());
    }
    Settle();
    ASSERT_THAT(m_Network.sent, SizeIs(4));
    const std::string query =
        "token.php?mode=SaveToken&service=VX730&ostype=2&mtype=2&udid=" + Stream().Header().Deviceid.value() +
        "&token=";
    EXPECT_THAT(m_Network.sent[0].url, EndsWith(query + "a%26mode%3DSetPushOnOff"));
    EXPECT_THAT(m_Network.sent[1].url, EndsWith(query + "fCm-1_x:APA91b")) << "an ordinary token goes as it is";
    // A text that is a whole number goes out as a bare number; anything else goes out as a quoted
    // and escaped text, so it cannot close its member and begin another.
    EXPECT_EQ(FieldOf(m_Network.sent[2], "body"), R"({"ExperienceIndex":7})");
    EXPECT_EQ(FieldOf(m_Network.sent[3], "body"), R"({"ExperienceIndex":"7,\"Admin\":true"})");
}

TEST_F(RequestTest, ANicknameIsFreeOnlyWhenTheServiceSaysSo) {
    const auto check = [&](std::string_view nickname) {
        std::string heard;
        // The text is appended, so an event raised twice would read "1/01/0" and fail the
        // comparison.
        Stream().SetNickNameEvent.Set(
            [&](int code, int status, const std::string&) { heard += fmt::format("{}/{}", code, status); });
        Stream().SetNickName(User().UserID, nickname);
        Settle();
        return heard;
    };
    // The pair is code and status: 1/0 is a free name, 1/1 a name another player holds, and 144/2
    // an answer that does not say.
    EXPECT_EQ(check("거북선"), "1/0");
    // Letters outside ASCII must leave as escapes with upper-case digits.
    EXPECT_EQ(FieldOf(m_Network.sent.back(), "body"),
              R"({"user_id":")" + User().UserID + R"(", "nickname":"\uAC70\uBD81\uC120"})");
    LogIn("second");
    EXPECT_EQ(check("거북선"), "1/1");
    for (const char* answer : {"{}", R"({"status":"ok"})", "<html>"}) {
        m_Network.Answer("", answer);
        EXPECT_EQ(check("Other"), "144/2") << answer;
    }
}

TEST(DeviceIdentityTest, EachBehaviourFallsBackInItsOwnOrder) {
    // The first value can be withheld altogether or be present but empty, and the flag decides
    // which of the two leads where. With true, a withheld value leads to the third one without its
    // colons and an empty one to the second; with false it is the other way round.
    const PhoneIdentity refusing{std::nullopt, "android", "aa:bb"};
    const PhoneIdentity blank{"", "android", "aa:bb"};
    EXPECT_EQ(generateDeviceUniqueIdentifier(refusing, true), Md5Hex("aabb"));
    EXPECT_EQ(generateDeviceUniqueIdentifier(blank, true), Md5Hex("android"));
    EXPECT_EQ(generateDeviceUniqueIdentifier(refusing, false), Md5Hex("android"));
    EXPECT_EQ(generateDeviceUniqueIdentifier(blank, false), Md5Hex("aabb"));
    // With nothing to go on, the hash is taken of 32 zeros, so the result still has the usual
    // form.
    EXPECT_EQ(generateDeviceUniqueIdentifier({}, true), Md5Hex(std::string(32, '0')));
}

/// Does as the inbox does, with two gifts that are each worth a crystal.
class GiftTest : public OnlineTest {
protected:
    void NewPlayer(const std::string& profile) {
        LogIn(profile);
        // A fresh player has one gift; this receipt brings the second. The profile serves as order
        // number, so each player's order is distinct.
        Stream().StartRoutine(Stream().SendTstoreValidateReceipt(
            fmt::format(R"({{"ProductId":"vx730_gold_10","OrderId":"{}"}})", profile)));
        Settle();
        // From zero, the crystals counted at the end equal the gifts that were kept.
        User().SetGameJewel(0);
        Do("save");
        Do("list");
    }

    /// "one" and "all" open gifts. After "!" no request arrives; after "?" the answers to the mode named are lost.
    void Do(const std::string& step) {
        // Splits a step such as "one?OpenMessage" into its action "one" and the condition. Without
        // a mark the search gives npos and substr takes the whole step.
        const std::string action = step.substr(0, step.find_first_of("!?"));
        // Undoes a breakage from the step before; the hook is likewise replaced on each step.
        m_Network.Mend();
        if (step.ends_with('!')) m_Network.Break();
        m_Network.tamper = [step](const HttpRequest& request, HttpProgress& answer) {
            // The server has already acted on the request at this point, so only the client is
            // left not knowing the outcome.
            if (step.ends_with('?' + FieldOf(request, "mode"))) answer = {.done = true, .error = "lost"};
        };

        DataStreamManager& s = Stream();
        if (action == "save") Save();
        if (action == "list") {
            CodeOf(s.Event_Delegate_DataStreamManager_GetMessageList, s.Network_GetMessageList());
            m_Rows = Json::ParseOrNull(m_Heard).Items();
        }
        if (action == "one") OpenOne();
        if (action == "all") {
            Open(s.Event_Delegate_DataStreamManager_OpenAllMessage, s.Network_OpenAllMessage(), std::ssize(m_Rows));
        }
    }

    void OpenOne() {
        // Takes the last row, because Open removes its rows from the end of the list.
        Open(Stream().Event_Delegate_DataStreamManager_OpenMessage,
             Stream().Network_OpenMessage(m_Rows.back()["msg_seq"].AsText()), 1);
    }

private:
    // The inbox as the client last saw it. After a lost answer it may still show gifts that the
    // server counts as opened.
    std::vector<Json> m_Rows;

    void Open(Slot<int>& answered, Routine request, int count) {
        answered.Set([=, this](int code) {
            // On failure the rows stay and nothing is granted, so the next step can try the same
            // gifts again.
            if (code != Constant::NETWORK_RESULTCODE_OK) return;
            User().SetGainJewel(count);
            m_Rows.erase(m_Rows.end() - count, m_Rows.end());
            // The gift counts only once it is in a saved document, so the save follows in the same
            // callback as the grant.
            Stream().SaveQuietly();
        });
        Stream().StartRoutine(std::move(request));
        Settle();
    }
};

TEST_F(GiftTest, WhateverIsLostAGiftEndsUpEitherSavedOrInTheInbox) {
    // The number is the crystals left after a new login. In the first story the open succeeds but
    // its answer is lost; the next save lacks the crystal, so the server must put the gift back: 0
    // saved, 2 in the inbox. In the last one the first gift's save did arrive, only its answer was
    // lost, so it counts as granted while the second gift returns: 1 and 1.
    const std::pair<std::vector<std::string>, int> stories[] = {
        {{"one?OpenMessage", "save"}, 0},           {{"all?OpenAllMessage", "save!", "save?ReadUserData", "save"}, 0},
        {{"one?OpenMessage", "save", "all"}, 2},    {{"all?OpenAllMessage", "one"}, 1},
        {{"all?OpenAllMessage", "list", "all"}, 2}, {{"one?SaveUserData", "one?OpenMessage", "save"}, 1},
    };
    for (int number = 0; const auto& [steps, saved] : stories) {
        SCOPED_TRACE(PrintToString(steps));
        // A profile for each story keeps gifts and crystals from leaking into the next.
        const std::string profile = std::to_string(++number);
        NewPlayer(profile);
        for (const std::string& step : steps) Do(step);
        // The new login replaces the client's own idea of its crystals with the server's document.
        LogIn(profile);
        EXPECT_EQ(User().GameJewel(), saved);
        // The two numbers always add up to 2: no gift may be lost and none counted twice.
        EXPECT_EQ(User().InboxMessageCount, 2 - saved);
    }
}

TEST_F(GiftTest, UndoingAnOpenNeverBringsBackAGiftThatWasGranted) {
    NewPlayer("first");
    // The line goes down between the open's answer and the save.
    m_Network.tamper = [this](const HttpRequest&, HttpProgress&) { m_Network.Break(); };
    // The open's answer still arrives and the client grants the crystal, but the save that follows
    // cannot leave.
    OpenOne();
    Do("one?OpenMessage");
    // This save holds the first gift's crystal but not the second's, whose answer was lost. The
    // server must therefore return only the second to the inbox.
    Do("save");
    LogIn();
    EXPECT_EQ(User().GameJewel(), 1);
    EXPECT_EQ(User().InboxMessageCount, 1);
}

TEST_F(RequestTest, TheDevelopersUploadsComeBackAtTheNextLogin) {
    // A value set in memory only; it can survive the login below just by way of the upload.
    Managers::GameBalanceData()->ShowAdmobAmount(77);
    EXPECT_EQ(
        CodeOf(Stream().Event_Delegate_DataStreamManager_MakeBalanceData, [] { Stream().testcodeinitbalancedata(); }),
        1);
    EXPECT_EQ(CodeOf(Stream().Event_Delegate_DataStreamManager_SaveUserData, [] { Stream().testcodeinituserdata(); }),
              1);
    // Recorded before the login, which replaces the balance with what the server sends.
    const std::string uploaded = Managers::GameBalanceData()->GetGameBalanceDataStruct().ToJson();
    LogIn();
    EXPECT_EQ(Managers::GameBalanceData()->ShowAdmobAmount(), 77);
    // Compared inside EXPECT_TRUE, so a failure does not print two whole balance documents.
    EXPECT_TRUE(Managers::GameBalanceData()->GetGameBalanceDataStruct().ToJson() == uploaded);
    EXPECT_EQ(User().GameCoin(), 1'000'000);
}

}  // namespace
}  // namespace corvallen
