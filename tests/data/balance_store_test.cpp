/*
 * Runs the balance store and the mission store against whole JSON documents and single rows. The
 * fixture hangs both stores on one node; a test installs a document through the balance store,
 * then reads it back through the getters of either store or rebuilds it as JSON and compares. One
 * install feeds both stores, so mission answers change with the document as well. Tests that only
 * parse or write a document do without the fixture. Several results are random draws, which are
 * checked by repetition or by leaving a single possible outcome.
 */
#include <set>

#include "content/files.h"
#include "data/game_balance_data_manager.h"
#include "data/game_mission_data_manager.h"
#include "engine/text/numbers.h"
#include "foundation/constant_texts.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Gives each test its own pair of stores on a fresh node, before any document is installed. The
// two pointers refer to components that the node holds, so they must not be deleted here.
class BalanceStore : public EngineTest {
protected:
    BalanceStore() {
        Node& hub = SceneRoot().AddChild("Hub");
        // The node is switched off while its components are added and switched on after the last
        // one, so activation finds all three in place. Keep new components between the two calls.
        hub.SetActive(false);
        hub.Add<Managers>();
        m_Store = &hub.Add<GameBalanceDataManager>();
        m_Missions = &hub.Add<GameMissionDataManager>();
        hub.SetActive(true);
    }

    // A rejected document has no value, so value() throws and the test ends here instead of going
    // on with the previous contents.
    void Install(std::string_view json) {
        m_Store->SetGameBalanceDataStruct(GameBalanceDataStruct::FromJson(json).value());
    }
    // Reads a document made by the content build: "KR" leads to content/server/balance_KR.json
    // below the install directory. Tests that use it therefore depend on the built content and not
    // only on the code.
    static std::string Built(const char* language) {
        return content::ReadFile(InstallDir() / "content/server" / fmt::format("balance_{}.json", language));
    }

    GameBalanceDataManager* m_Store;
    GameMissionDataManager* m_Missions;
};

/// Everything in `expected` is in `actual`, which may have more keys.
void ExpectContained(const Json& expected, const Json& actual, const std::string& path) {
    // The recursion follows the expected side only, which is why additional keys in the actual
    // document pass. The path grows by one key per object level and names the place in a failure
    // message.
    if (expected.IsObject()) {
        for (const auto& [key, value] : expected.Members()) ExpectContained(value, actual[key], path + "/" + key);
    } else if (expected.IsArray()) {
        // Arrays must agree in length, unlike objects. ASSERT_EQ leaves just this call, which
        // keeps the loop from indexing past the shorter array while the callers go on to compare
        // the remaining members.
        ASSERT_EQ(expected.Items().size(), actual.Items().size()) << path;
        for (std::size_t i = 0; i < expected.Items().size(); ++i)
            ExpectContained(expected.Items()[i], actual.Items()[i], path);
    } else if (ParseFloat(expected.AsText())) {
        // Comparing parsed values lets a number be spelled differently after the rebuild, such as
        // 1 for 1.0.
        EXPECT_EQ(ParseFloat(expected.AsText()), ParseFloat(actual.AsText())) << path;
    } else {
        EXPECT_EQ(expected.AsText(), actual.AsText()) << path;
    }
}

// Containment is enough for the round trip, because the rebuilt document also writes members that
// the built one leaves out.
TEST_F(BalanceStore, TheBuiltDocumentSurvivesParseInstallAndRebuild) {
    Install(Built("KR"));
    ExpectContained(*Json::Parse(Built("KR")), *Json::Parse(m_Store->GetGameBalanceDataStruct().ToJson()), "");
    EXPECT_EQ(m_Missions->GetMissionMessage(701, "Ko"), "전투에 3회 출전");

    // The same mission and the same code "Ko" now answer in English: the installed document
    // decides what stands in a column, and the second install replaces the Korean text.
    Install(Built("ENG"));
    EXPECT_EQ(m_Missions->GetMissionMessage(701, "Ko"), "Fight 3 battles");
}

// Guards the opening of the game against price changes: the coins for winning stages 1 to 5 once
// each must cover ship 1 at level 2 plus one draw from gacha 1. Lower rewards or a higher cost in
// the tables can fail this without any change to the code.
TEST_F(BalanceStore, TheFirstFiveStagesPayForAnUpgradeAndADraw) {
    Install(Built("KR"));
    int gold = 0;
    for (int stage = 1; stage <= 5; ++stage) gold += m_Store->GetStageData(stage).WinCoinGetAmount();
    EXPECT_GE(gold, m_Store->GetShipStatInfo(1, 2).Cost + m_Store->GetSubShipGachaData(1).CostValue);
}

TEST_F(BalanceStore, ALaterDocumentLeavesNothingOfAnEarlierOne) {
    // The values differ from the defaults on purpose, PVPPlayCost being 0 where the default is
    // 300, so that anything left behind shows after the second install.
    Install(R"({"PVPPlayCost": 0, "TorpedoMaxValue": 5, "VersionInfo": 12, "_stageDataList": [{"Index": 1}],
        "_missionInfoDataGrade1List": [{"IndexNumber": 701}], "_bossEnemyBalance": {"BossEnemyHeadInitHealth": 9},
        "_gameSubweaponSlotBalance": {"SlotValue": 7}})");
    EXPECT_EQ(m_Store->PVPPlayCost(), 0);
    EXPECT_EQ(m_Store->VersionInfo(), 12);
    EXPECT_EQ(m_Store->GetBossEnemyBalance().BossEnemyHeadInitHealth, 9);
    // The slot row still holds its defaults although the document gave SlotValue 7: installing
    // does not carry this row into the store.
    EXPECT_EQ(WriteRecord(m_Store->_gameSubweaponSlotBalance),
              R"({"ValueType":0,"SlotValue":0,"SlotPreviousValue":0,"IsDiscount":false})");
    // In the other direction the store's rows do count: a value written straight into the store
    // appears in the document made from it.
    m_Store->_gameSubweaponPurchaseBalance.PurchaseValue = 9;
    EXPECT_EQ(m_Store->GetGameBalanceDataStruct()._gameSubweaponPurchaseBalance.PurchaseValue, 9)
        << "the reverse document carries the store's own rows";

    // An empty object is a valid document and resets everything checked below: plain values return
    // to their defaults, and lists become empty. Looking up a row that is gone gives a default row
    // with key 0, not an error.
    Install("{}");
    EXPECT_EQ(m_Store->PVPPlayCost(), 300);
    EXPECT_EQ(m_Store->PVPPlayTime(), 300);
    EXPECT_EQ(m_Store->TorpedoMaxValue(), 0);
    EXPECT_EQ(m_Store->GetStageData(1).Index(), 0);
    EXPECT_EQ(m_Store->GetBossEnemyBalance().BossEnemyHeadInitHealth, 0);
    EXPECT_EQ(m_Missions->GetMissionInfoData(701, 1).IndexNumber, 0);
}

// Parsing is all or nothing: a single unsuitable value, even deep inside a row, leaves no document
// at all.
TEST(BalanceDocument, OneValueOfTheWrongKindRejectsIt) {
    // The limits are narrow. 5.0 is refused for a whole number, 2147483648 is one more than an int
    // holds, 1e39 exceeds the largest float, and "1" in quotes is not taken as a number. Null is
    // refused as a row or as a nested record.
    for (const char* json :
         {"", "[]", R"({"PVPPlayCost": 5.0})", R"({"PVPPlayCost": 2147483648})", R"({"_stageDataList": [null]})",
          R"({"_bossEnemyBalance": null})", R"({"_gamePetBalanceList": [{"Level": "1"}]})", R"({"PVPPlayTime": 1e39})",
          R"({"m_StringTextList": [5]})"}) {
        EXPECT_FALSE(GameBalanceDataStruct::FromJson(json)) << json;
    }
    // These pass for different reasons: key names are case-sensitive, so "pvpplaycost" is unknown
    // and its array is ignored; null may stand for a whole list; and null inside the text list
    // means a missing text.
    EXPECT_TRUE(
        GameBalanceDataStruct::FromJson(R"({"pvpplaycost": [], "_stageDataList": null, "m_StringTextList": [null]})"));
}

TEST_F(BalanceStore, AMissingTextAndANumberNearZeroComeBackAsTheyWereMeant) {
    // Numbers too small for a float become zero, whereas numbers too large reject the document. In
    // the text list null and "" are different entries, and both must keep their positions because
    // the list is read by place.
    Install(R"({"m_StringTextList": [null, "Hello", ""], "PVPPlayTime": 1e-50, "GamePlayRowSpeed": -1e-60})");
    EXPECT_EQ(m_Store->PVPPlayTime(), 0);
    EXPECT_EQ(m_Store->GamePlayRowSpeed(), 0);
    EXPECT_THAT(m_Store->m_StringTextList, ElementsAre(std::nullopt, "Hello", ""));
    EXPECT_THAT(m_Store->GetGameBalanceDataStruct().ToJson(),
                testing::HasSubstr(R"("m_StringTextList":[null,"Hello",""])"));
}

TEST(BalanceDocument, KeysAreWrittenInTheDocumentsOwnOrder) {
    const std::string json = GameBalanceDataStruct{}.ToJson();
    // A document that was never filled already writes its defaults, here 300 and 4, so changing a
    // default changes this text too.
    EXPECT_THAT(json, testing::StartsWith(R"({"ShowAdmob":0,"ShowAdmobAmount":0,"TenthDownloadEventFlag":0,)"
                                          R"("TenthDownloadEventStartTimer":0,"TenthDownloadEventEndTimer":0,)"
                                          R"("PVPPlayCost":300,"VersionInfo":0,"SubShipEquipAvailableMaxCount":4,)"));
    // Searching for the quotes and the colon along with the key prevents a match inside a longer
    // key or inside a value. A key that is not found gives npos, the largest position, so a
    // missing first key of a pair fails.
    const auto at = [&json](std::string_view key) { return json.find(fmt::format("\"{}\":", key)); };
    // A pair fixes only which key comes first; others may stand between the two. The search is
    // exact, so the keys must be spelled as the document spells them.
    const std::pair<const char*, const char*> inOrder[] = {{"CrystalExpendForContinue", "PVPPlayAttackIncreaseRatio"},
                                                           {"GachaGrade5Probability", "_missionInfoDataGrade1List"},
                                                           {"m_StageItemSpawnDataList", "_gamePetDescriptionList"},
                                                           {"_enemyObejctBalanceList", "_gameItemBalanceList"},
                                                           {"_luckyPresentGradeProbabilityList", "m_StringTextList"}};
    for (const auto& [before, after] : inOrder) EXPECT_LT(at(before), at(after)) << before << " " << after;
}

TEST_F(BalanceStore, TheFirstRowWithAKeyIsFoundAndReplaced) {
    // Two rows share ship 1 and level 2, with costs 20 and 30, to show which one a lookup takes.
    Install(
        R"({"_shipStatInfoList": [{"ShipIndex": 1, "ShipLevel": 1, "Cost": 10}, {"ShipIndex": 1, "ShipLevel": 2, "Cost": 20},
        {"ShipIndex": 1, "ShipLevel": 2, "Cost": 30}]})");
    // This is a copy, so later changes to it reach the store only through SetShipStatInfo.
    ShipStatInfo row = m_Store->GetShipStatInfo(1, 2);
    EXPECT_EQ(row.Cost, 20);
    EXPECT_EQ(m_Store->GetShipStatInfo(1, 3).ShipIndex, 0);

    row.Cost = 25;
    // Setting a row overwrites the first one with the same ship and level, turning 20 into 25 and
    // leaving the duplicate at 30. With ShipIndex 2 no row matches, so the second call appends,
    // which gives 10, 25, 30, 25.
    m_Store->SetShipStatInfo(row);
    row.ShipIndex = 2;
    m_Store->SetShipStatInfo(row);
    std::vector<int> costs;
    for (const ShipStatInfo& ship : m_Store->_shipStatInfoList) costs.push_back(ship.Cost);
    EXPECT_THAT(costs, ElementsAre(10, 25, 30, 25));
}

TEST_F(BalanceStore, ARowSetFromValuesKeepsTheDefaultsOfTheRest) {
    // Nothing is installed here, so the call adds a new row. The members it takes no value for
    // keep their defaults, two slots and formation 1.
    m_Store->SetGameCharacterInfoBalance(3, 2, 40, 50, true);
    EXPECT_EQ(WriteRecord(m_Store->GetGameCharacterInfoBalance(3)),
              R"({"IndexNumber":3,"ValueType":2,"CharacterValue":40,"CharacterPreviousValue":50,"IsDiscount":true,)"
              R"("AvailableTacticSlot":2,"AvailableTacticList":[1]})");

    // The texts are told apart by position alone, and {} marks an absent one. The three filled
    // places are read back below as the En name, the Fr message and the Ja special message.
    m_Store->SetGameCharacterMessageData(3, "name", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, "message", "special");
    EXPECT_EQ(m_Store->GetGameCharacterName(3, "En"), "name");
    EXPECT_EQ(m_Store->GetGameCharacterMessage(3, "Fr"), "message");
    EXPECT_EQ(m_Store->GetGameCharacterSpecialMessage(3, "Ja"), "special");
    for (const char* absent : {"ko", "Ja"}) EXPECT_EQ(m_Store->GetGameCharacterName(3, absent), std::nullopt) << absent;
    EXPECT_EQ(m_Store->GetGameCharacterSpecialMessage(3, "ko"), std::nullopt);
    EXPECT_EQ(m_Store->GetGameCharacterSpecialMessage(4, "Ko"), std::nullopt);

    // The arguments start with name and message for En, then name and message for Ko. The Ko name
    // is set and the lower-case "ko" still finds nothing, so language codes must match exactly.
    m_Store->SetGameSubmarineInfoMessageData(2, "Orca", "Fast", "Beomgorae", std::nullopt, {}, {}, {}, {}, {}, {}, {},
                                             {});
    EXPECT_THAT(WriteRecord(m_Store->_gameSubmarineInfoMessageDataList[0]),
                testing::StartsWith(R"({"IndexNumber":2,"GameSubmarineNameEn":"Orca","GameSubmarineMessageEn":"Fast",)"
                                    R"("GameSubmarineNameKo":"Beomgorae","GameSubmarineMessageKo":null)"));
    EXPECT_EQ(m_Store->GetGameSubmarineName(2, "Ko"), "Beomgorae");
    for (const char* absent : {"ko", "Ja"}) EXPECT_EQ(m_Store->GetGameSubmarineName(2, absent), std::nullopt) << absent;
    EXPECT_EQ(m_Store->GetGameSubmarineMessage(2, "Ko"), std::nullopt);
    EXPECT_EQ(m_Store->GetGameSubmarineMessage(3, "En"), std::nullopt);

    m_Store->SetGameTipInfoMessageData(1, "Tip", {}, {}, {}, {}, "Astuce");
    // One row leaves the random pick a single outcome, so one call is enough. A missing
    // translation gives nullopt and does not fall back to the En text.
    EXPECT_EQ(m_Store->GetRandomGameTipInfoMessage("Fr"), "Astuce");
    EXPECT_EQ(m_Store->GetRandomGameTipInfoMessage("Ko"), std::nullopt);
}

TEST_F(BalanceStore, AbsentMembersReadTheirOwnDefaults) {
    // An empty list is kept as empty, while a list that is left out reads as its default, here one
    // ratio of 0. The energy row names no key members and is found under 0 and 1, the defaults of
    // those members.
    Install(
        R"({"m_SubShipGachaDataList": [{"Index": 1, "GradeList": []}], "_gameSubmarineEnergyInfoBalanceList": [{"CostValue": 4}]})");
    EXPECT_TRUE(m_Store->GetSubShipGachaData(1).GradeList().empty());
    EXPECT_THAT(m_Store->GetSubShipGachaData(1).GradeRatioList(), ElementsAre(0.0f));
    EXPECT_EQ(m_Store->GetGameSubmarineEnergyInfoBalance(0, 1).CostValue, 4);
    // No character 9 exists, so these come from a default row, which still offers two slots and
    // formation 1.
    EXPECT_EQ(m_Store->GetGameCharacterInfoBalance(9).AvailableTacticSlot(), 2);
    EXPECT_THAT(m_Store->GetGameCharacterInfoBalance(9).AvailableTacticList(), ElementsAre(1));

    // A null list is a row without one, which offers formation 1 alone; an empty one offers none.
    Install(R"({"_gameCharacterInfoBalanceList": [{"IndexNumber": 1, "AvailableTacticList": null},
        {"IndexNumber": 2, "AvailableTacticList": []}]})");
    EXPECT_THAT(m_Store->GetGameCharacterInfoBalance(1).AvailableTacticList(), ElementsAre(1));
    // The default takes the place of null when the row is written as well, so null does not
    // survive a round trip here.
    EXPECT_THAT(WriteRecord(m_Store->GetGameCharacterInfoBalance(1)),
                testing::HasSubstr(R"("AvailableTacticList":[1])"));
    EXPECT_THAT(m_Store->GetGameCharacterInfoBalance(2).AvailableTacticList(), testing::IsEmpty());

    const auto document =
        GameBalanceDataStruct::FromJson(R"({"_gamePetBalanceList": [{}, {"ItemSpawnIndexList": []}]})");
    // This list works differently from the formations: leaving it out stays visible as nullopt and
    // is written as null, so it can be told from an empty list.
    EXPECT_EQ(document->_gamePetBalanceList[0].ItemSpawnIndexList, std::nullopt);
    EXPECT_THAT(document->_gamePetBalanceList[1].ItemSpawnIndexList, testing::Optional(testing::IsEmpty()));
    EXPECT_THAT(WriteRecord(document->_gamePetBalanceList[0]), testing::HasSubstr(R"("ItemSpawnIndexList":null)"));
}

// A missing name and an empty description must remain distinct through install and rebuild: the
// first becomes null, the second stays "".
TEST_F(BalanceStore, AShipTextLeftOutStaysAbsentAndIsWrittenSo) {
    Install(R"({"_shipDescriptionInfoList": [{"ShipIndex": 1, "ShipDescription": ""}]})");
    const ShipDescriptionInfo ship = m_Store->GetShipDescriptionInfo(1);
    EXPECT_FALSE(ship.ShipName.has_value());
    EXPECT_EQ(ship.ShipDescription, "");
    const Json rebuilt = *Json::Parse(m_Store->GetGameBalanceDataStruct().ToJson());
    EXPECT_TRUE(rebuilt["_shipDescriptionInfoList"].Items().at(0)["ShipName"].IsNull());
}

TEST_F(BalanceStore, ALanguageColumnLeftOutStaysAbsentAndIsWrittenSo) {
    Install(R"({"_gameItemMessageDataList": [{"ItemType": 4000, "GameItemNameKo": ""}],
        "_gameEndMessageDataList": [{"IndexNumber": 1}], "_gameTipInfoMessageDataList": [{"IndexNumber": 1}],
        "_gameSubmarineInfoMessageDataList": [{"IndexNumber": 1}], "_missionMessageDataList": [{"IndexNumber": 101}]})");
    const Json rebuilt = *Json::Parse(m_Store->GetGameBalanceDataStruct().ToJson());
    // One column from each list that has language columns in this document; a default of "" in any
    // of them would write text where null is expected.
    const std::pair<const char*, const char*> absent[] = {{"_gameItemMessageDataList", "GameItemNameJa"},
                                                          {"_gameEndMessageDataList", "GameEndMessageKo"},
                                                          {"_gameTipInfoMessageDataList", "GameTipMessageFr"},
                                                          {"_gameSubmarineInfoMessageDataList", "GameSubmarineNameJa"},
                                                          {"_missionMessageDataList", "MissionNameKo"}};
    for (const auto& [list, column] : absent) EXPECT_TRUE(rebuilt[list].Items().at(0)[column].IsNull()) << column;
    // The empty Korean name was given, so it stays a text. The getters keep the same distinction,
    // nullopt for Ja and "" for Ko.
    EXPECT_EQ(rebuilt["_gameItemMessageDataList"].Items().at(0)["GameItemNameKo"].GetKind(), Json::Kind::Text);
    EXPECT_EQ(m_Store->GetGameItemName(4000, "Ja"), std::nullopt);
    EXPECT_EQ(m_Store->GetGameItemName(4000, "Ko"), "");
}

TEST_F(BalanceStore, DerivesTextIdsAndClearsAllButTheSales) {
    Install(
        R"({"m_SubShipTactic": [{"Index": 3}], "_gameItemMessageDataList": [{"ItemType": 4001}], "_saleCharacterInfoList": [{}]})");
    m_Store->MakeGameBalanceData();
    // The text ids are computed from the row's key. Tactic 3 gives 50031, which fits 5003 * 10 +
    // 1, and item 4001 gives 40012, which fits 4001 * 10 + 2.
    EXPECT_EQ(m_Store->GetSubShipTactic(3).TacticNameTextIndex, 50031);
    EXPECT_EQ(m_Store->GetGameItemMessage(4001).ItemDescriptionTextIndex, 40012);

    // Clearing empties the tactics but leaves the sale rows in place, so a caller cannot rely on
    // it to remove sales.
    m_Store->ClearAllList();
    EXPECT_TRUE(m_Store->m_SubShipTactic.empty());
    EXPECT_EQ(m_Store->GetSaleCharacterInfoBalanceList().size(), 1u);
}

// Grade 2 has no Probability and so weighs 0, which leaves weights of 10 and 30. It can never come
// first, yet it still appears later in the list.
TEST_F(BalanceStore, TheFirstLuckyPresentFollowsTheWeightsAndNoneComesTwice) {
    Install(
        R"({"_luckyPresentList": [{"IndexNumber": 1, "Grade": 1}, {"IndexNumber": 2, "Grade": 2}, {"IndexNumber": 3, "Grade": 3}],
        "_luckyPresentGradeProbabilityList": [{"Grade": 1, "Probability": 10}, {"Grade": 2}, {"Grade": 3, "Probability": 30}]})");
    std::map<int, int> firsts;
    for (int draw = 0; draw < 1000; ++draw) {
        std::vector<int> numbers;
        // Four are requested but only three exist, so the draw ends with each present once.
        for (const LuckyPresent& present : m_Store->GetLuckyPresentGachaList(4)) numbers.push_back(present.IndexNumber);
        // The assertion also protects the next line, since front() needs a list that is not empty.
        ASSERT_THAT(numbers, UnorderedElementsAre(1, 2, 3));
        ++firsts[numbers.front()];
    }
    // Grade 1 has 10 of 40 parts, or 250 of 1000 draws. The standard deviation is about 14, so a
    // margin of 60 makes a chance failure very unlikely.
    EXPECT_NEAR(firsts[1], 250, 60);
    EXPECT_EQ(firsts[2], 0);
    // A request for 0 still gives one present, and without any rows the list holds a single
    // default present. Callers may therefore read the first entry.
    EXPECT_EQ(m_Store->GetLuckyPresentGachaList(0).size(), 1u);

    Install("{}");
    EXPECT_THAT(m_Store->GetLuckyPresentGachaList(3), ElementsAre(testing::Field(&LuckyPresent::ItemAmount, 0)));
}

TEST_F(BalanceStore, MessagesArePickedByNumberAndExactLanguageCode) {
    EXPECT_EQ(m_Store->GetRandomGameEndMessage("Ko"), std::nullopt);
    // The numbers skip 3 on purpose. Three rows make the draw cover 1 to 3, so number 3 finds no
    // message and gives "absent", while number 4 is never reached.
    Install(
        R"({"_gameEndMessageDataList": [{"IndexNumber": 1, "GameEndMessageJa": "one"}, {"IndexNumber": 2, "GameEndMessageJa": "two"},
        {"IndexNumber": 4, "GameEndMessageJa": "four"}]})");
    std::set<std::string> seen;
    for (int draw = 0; draw < 100; ++draw) {
        seen.insert(m_Store->GetRandomGameEndMessage("Ja").value_or("absent"));
        ASSERT_EQ(m_Store->GetRandomGameEndMessage("ja"), std::nullopt);
    }
    EXPECT_THAT(seen, UnorderedElementsAre("one", "two", "absent"));
}

TEST_F(BalanceStore, NamesRewardsAchievementsAndBullets) {
    // The item names in the amounts come from this text table: 2637 supplies "Gold" and 98
    // supplies "Torpedoes".
    Spawn<TextManager>().SetTextWithCSV("2637,Gold\n98,Torpedoes");
    Install(
        R"({"_achievementInfoDataList": [{"IndexNumber": 1, "MissionType": 1, "RequireNumber": 30}, {"IndexNumber": 2, "MissionType": 2}],
        "_achievementInfoMessageDataList": [{"MissionType": 1, "Message": "Beat &mark"}, {"MissionType": 2, "Message": "No"}]})");
    // Achievement 1 leads through its MissionType to the message, where &mark is replaced by the
    // required 30. Achievement 2 has no required number and gives an empty text in spite of its
    // message. Bullet names do not always carry the level passed in: main level 26 uses picture
    // 16, but 27 keeps its own, and sub level 31 ends at Bullet_0_1.
    const std::pair<std::string, const char*> cases[] = {
        {m_Store->GetAchievementInfoMessage(1), "Beat 30"},
        {m_Store->GetAchievementInfoMessage(2), ""},
        {m_Store->GetItemAmount(2, 1500), "Gold +1500"},
        {m_Store->GetItemAmount(4, 1), ""},
        {m_Store->GetItemAmount(1, 5), "Torpedoes +5"},
        {m_Store->GetItemImageName(1003), "shop_img_item3"},
        {m_Store->GetItemImageName(2000), ""},
        {m_Store->GetMainBulletName(2, 20), "Bullet_2_20"},
        {m_Store->GetMainBulletName(2, 26), "Bullet_2_16"},
        {m_Store->GetMainBulletName(3, 27), "Bullet_3_27"},
        {m_Store->GetSubBulletName(4, 7), "Bullet_4_2"},
        {m_Store->GetSubBulletName(4, 23), "Bullet_4_8"},
        {m_Store->GetSubBulletName(4, 27), "Bullet_4_27"},
        {m_Store->GetSubBulletName(4, 31), "Bullet_0_1"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(BalanceStore, MissionsLiveInTheListOfTheirGrade) {
    // The second call must not add the built-in missions again; the count stays at 45.
    m_Missions->MakeGameMissionData();
    m_Missions->MakeGameMissionData();
    EXPECT_EQ(m_Missions->_missionMessageDataList.size(), 45u);
    EXPECT_EQ(m_Missions->GetMissionInfoData(101, 2).MissionCondition, 500);
    // Mission 101 is stored under grade 2 only. The search does not go on to other grades, and a
    // grade without such a mission gives a default row.
    for (int grade : {0, 3, 7}) EXPECT_EQ(m_Missions->GetMissionInfoData(101, grade).IndexNumber, 0);
    EXPECT_EQ(m_Missions->GetMissionName(151, "Ko"), "10,000m 를 넘어라!");
    EXPECT_EQ(m_Missions->GetMissionName(511, "Ko"), "EMP를 사용하라~");
    // Some translations are just the mission number as text, and 206 even ends in a space. They
    // are compared exactly, so tidying the texts would fail here.
    EXPECT_EQ(m_Missions->GetMissionMessage(511, "Fr"), "511");
    EXPECT_EQ(m_Missions->GetMissionName(206, "Hans"), "206 ");
    EXPECT_EQ(m_Missions->GetMissionName(205, "Hans"), "205");
    EXPECT_EQ(m_Missions->GetMissionName(101, "ko"), std::nullopt);
    EXPECT_EQ(m_Missions->GetMissionMessage(100, "Ko"), std::nullopt);
}

TEST_F(BalanceStore, AMissionRedrawEndsEvenWhenEveryTypeIsExcluded) {
    // With 3 as the first argument the draw uses the grade 2 list. The arguments exclude 11, and
    // 71 does not come up either although no argument names it, so 62 is the only possible result.
    Install(R"({"_missionInfoDataGrade2List": [{"MissionType": 11}, {"MissionType": 71}, {"MissionType": 62}]})");
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(m_Missions->GetRandomMissionInfoData(3, 11, 21, 31).MissionType, 62);
    // Once 62 is excluded too, nothing is left to draw. The call must return a default row instead
    // of drawing again forever.
    EXPECT_EQ(m_Missions->GetRandomMissionInfoData(3, 11, 21, 62).MissionType, 0);
    EXPECT_EQ(m_Missions->GetRandomMissionInfoData(5).MissionType, 0);
}

TEST_F(BalanceStore, BuiltInTextsChooseTheirLanguageAndFillInValues) {
    using namespace Constant;
    EXPECT_EQ(MissionFailureTextLabelString("Ko"), "미션실패");
    // A language without its own text gets the English one, but a code in the wrong case gets an
    // empty text.
    EXPECT_EQ(MissionFailureTextLabelString("Ja"), "Failure");
    EXPECT_EQ(MissionFailureTextLabelString("ko"), "");
    // The price is written with a thousands separator, and a first number of 3 has no text at all.
    EXPECT_EQ(SubweaponPurchasePopupPopupMessageLabelString("En", 1, 12000),
              "[ffffff]Subweapon Purchase [ffc800]12,000Gold [ffffff]Is Ok?");
    EXPECT_EQ(SubweaponPurchasePopupPopupMessageLabelString("En", 3, 1), "");
    // Seconds are left out when zero and otherwise padded to two digits, so 305 gives 5분05초. The
    // message function takes no interval; it finds the one set on the store, which is why this
    // test needs the fixture.
    for (const auto& [seconds, interval] : {std::pair{300, "5분"}, {305, "5분05초"}}) {
        m_Store->NextRechargeTorpedoBaseTime(seconds);
        EXPECT_EQ(AlertTorpedoRechargeInfoMessageString("En"), fmt::format("Recharge Torpedo {}Minute", interval));
    }
}

}  // namespace
}  // namespace corvallen
