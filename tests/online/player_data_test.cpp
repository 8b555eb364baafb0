/*
 * Checks how the player's record is filled in, changed and written back. The tests work on the
 * record that the fixture's login has read, or replace it with Load, and then call the user data
 * manager directly, without further requests or frames. Several getters are more than reads: they
 * add a missing record or bring its state up to date, so the number and order of reads is part of
 * what is tested.
 */
#include "data/game_balance_data_manager.h"
#include "foundation/constant.h"
#include "online/online_test.h"

namespace corvallen {
namespace {

using namespace testing;

class PlayerDataTest : public OnlineTest {
protected:
    // Replaces the whole record, so members left out of the JSON take their defaults instead of
    // keeping earlier values.
    static void Load(std::string_view json) { User().SetUserDataStruct(UserDataStruct::FromJson(json).value()); }

    // Marks a ship as bought without spending anything. The getter gives a copy, so the change
    // counts only once it is set back; the call is also a read as far as the locking rules go.
    static void BuyShip(int index) {
        UserShipData ship = User().GetUserShipData(index);
        ship.IsPurchase = true;
        User().SetUserShipData(ship);
    }
};

TEST_F(PlayerDataTest, AnEmptyDocumentIsWrittenBackWithEveryKeyInOrderAndANewPlayersLists) {
    // A null ship list is filled with the starting ship. TutorialFlag and FirstInAppPurchaseFlag
    // are written back as false and 0 in spite of the values loaded here.
    Load(R"({"m_UserShipDataList":null,"TutorialFlag":true,"FirstInAppPurchaseFlag":1,"Unknown":[1]})");
    EXPECT_THAT(
        User().GetUserDataStruct().ToJson(),
        StartsWith(
            R"({"SoundFlag":false,"PushFlag":false,"VibrateFlag":false,"VersionInfo":0,"UserNickName":null,)"
            R"("TorpedoCount":0,"TorpedoRechargeNextTime":0,"UserLevel":0,"GameJewel":0,"GameCoin":0,"GuestTorpedo":0,)"
            R"("TutorialFlagV119":false,"TutorialFlag":false,"TutorialChar":false,"TutorialItem":false,)"
            R"("FirstInAppPurchaseFlag":0,"SubShipEquipAvailableSlotCount":1,"LuckyCoupon":0,"GamePlayCount":0,)"
            R"("GameClearCount":0,"FriendMessageSent":0,"MaxBossClear":0,"UserBestDistance":0,"UserBestScore":0,)"
            R"("UserPlayCount":0,"UserPlayTime":0.0,"AllKillCount":0,"BossKillCount":0,"EnemyKillCount":0,)"
            R"("ExperienceIndex":0,"Pet2Open":0,"PetGachaLowGradeConsePicked":0,"PetGachaOutcome1":0,)"
            R"("PetGachaOutcome2":0,"PetGachaOutcome3":0,"TutorialRewarded":0,"UserProfileBlock":0,)"
            R"("InviteFriend_Num":0,"UpdateSequence":0,"_achievementDataList":[],)"
            R"("m_UserShipDataList":[{"IndexNumber":1,"IsPurchase":true,"IsSelect":true,"Level":1,"IsLocked":false}],)"
            R"("m_UserSubShipDataList":[{"IndexNumber":1,"IsPurchase":true,"IsSelect":0,"Level":1},)"
            R"({"IndexNumber":2,"IsPurchase":true,"IsSelect":0,"Level":1},)"
            R"({"IndexNumber":3,"IsPurchase":false,"IsSelect":0,"Level":1}],)"
            R"("m_UserStageDataList":[{"IndexNumber":1,"IsClear":false,"IsOpen":true,"MaxScore":0}],)"
            R"("_characterList":[{"IndexNumber":1,"IsPurchase":true,"IsSelect":true,"SelectedTactic":1}],)"
            R"("_gameItemList":[],"_gameMissionGrade1Data":{"IndexNumber":701,"MissionType":62,"GradeInfo":1,)"));
    EXPECT_EQ(User().GetGameMissionData(2).IndexNumber, 702);
    EXPECT_GE(User().GetGameMissionData(3).GradeInfo, 5);

    // Unlike null, an empty list is taken as it is and gets no starting ship.
    Load(R"({"m_UserShipDataList":[]})");
    EXPECT_THAT(User().m_UserShipDataList, IsEmpty());

    // A nickname goes back as it came, an empty one too; a Korean one in escapes.
    Load(R"({"UserNickName":""})");
    EXPECT_THAT(User().GetUserDataStruct().ToJson(), HasSubstr(R"("UserNickName":"",)"));
    Load(R"({"UserNickName":"\uD55C\uAE00"})");
    EXPECT_THAT(User().GetUserDataStruct().ToJson(), HasSubstr(R"("UserNickName":"\uD55C\uAE00",)"));
}

TEST_F(PlayerDataTest, ASavedMissionKeepsItsProgressUnderTheTablesTerms) {
    // Read before the load, to have the condition of the table. The saved 999 must give way to it,
    // while the progress of 2 is kept.
    const int condition = User().GetGameMissionData(1).MissionCondition;
    Load(R"({"_gameMissionGrade1Data":{"IndexNumber":701,"GradeInfo":1,"MissionCondition":999,"CumulativeNumber":2},
             "_gameMissionGrade2Data":{"IndexNumber":701,"GradeInfo":9,"CumulativeNumber":2,"IsAttain":true},
             "_gameMissionGrade3Data":{"IndexNumber":1,"GradeInfo":5,"CumulativeNumber":2}})");
    EXPECT_EQ(User().GetGameMissionData(1).MissionCondition, condition);
    EXPECT_EQ(User().GetGameMissionData(1).CumulativeNumber, 2);
    EXPECT_EQ(User().GetGameMissionData(2).IndexNumber, 702) << "an impossible grade";
    EXPECT_EQ(User().GetGameMissionData(2).CumulativeNumber, 0);
    EXPECT_FALSE(User().GetGameMissionData(2).IsAttain);
    EXPECT_EQ(User().GetGameMissionData(3).IndexNumber, 0) << "a mission that the table has lost";
}

TEST_F(PlayerDataTest, ShipsUnlockInAChainFromTheirSecondRead) {
    // The first read of a ship that is not stored yet reports it unlocked; its lock is worked out
    // from the second read on. The two loops must therefore stay apart and in this order.
    for (const int ship : {8, 4, 3}) EXPECT_FALSE(User().GetUserShipData(ship).IsLocked) << "first read " << ship;
    for (const int ship : {8, 4, 3}) EXPECT_TRUE(User().GetUserShipData(ship).IsLocked) << ship;
    // With 2, 5 and 6 bought, ship 3 stays locked until 7 is bought too. Buying 3 then opens 4,
    // while 8 remains locked because 4 is not bought.
    for (const int ship : {2, 5, 6}) BuyShip(ship);
    EXPECT_TRUE(User().GetUserShipData(3).IsLocked);
    BuyShip(7);
    EXPECT_FALSE(User().GetUserShipData(3).IsLocked);
    BuyShip(3);
    EXPECT_FALSE(User().GetUserShipData(4).IsLocked);
    EXPECT_TRUE(User().GetUserShipData(8).IsLocked);
}

TEST_F(PlayerDataTest, ExactlyOneShipIsSelectedAndNoneIsLostToTheFallback) {
    Load(R"({"m_UserShipDataList":[{"IndexNumber":2,"IsPurchase":true,"Level":4},
                                   {"IndexNumber":1,"IsPurchase":true,"Level":9}]})");
    // No ship in the save is selected, so ship 1 steps in. Level 9 shows that it is the stored
    // ship and not a fresh one of level 1.
    EXPECT_EQ(User().GetCurrentUserShipData().Level, 9);
    // The second pass selects a ship that is already selected, which must not end with none
    // selected.
    for (int times = 0; times < 2; ++times) {
        User().SetSelectedUserShipData(User().GetUserShipData(2));
        EXPECT_EQ(User().GetCurrentUserShipData().Level, 4);
        EXPECT_FALSE(User().GetUserShipData(1).IsSelect);
    }
}

TEST_F(PlayerDataTest, ChoosingAShipWithNoneChosenDeselectsTheStartingShipThatStepsIn) {
    Load(R"({"m_UserShipDataList":[{"IndexNumber":2,"IsPurchase":true,"Level":4}]})");
    User().SetSelectedUserShipData(User().GetUserShipData(2));
    // Only ship 2 was loaded. Selecting it first brings in the starting ship, which is appended
    // and so stands at position 1, owned but not selected.
    ASSERT_THAT(User().m_UserShipDataList, SizeIs(2));
    const UserShipData& starting = User().m_UserShipDataList[1];
    EXPECT_EQ(starting.IndexNumber, 1);
    EXPECT_TRUE(starting.IsPurchase);
    EXPECT_FALSE(starting.IsSelect);
    EXPECT_EQ(User().GetCurrentUserShipData().IndexNumber, 2);
}

TEST_F(PlayerDataTest, TheCharacterDecidesHowManyEscortsSail) {
    // A character can't be selected before it is bought, and buying it a second time gives 0.
    EXPECT_FALSE(User().SetSelectGameCharacter(4));
    EXPECT_EQ(User().SetPurchaseGameCharacter(4), 1);
    EXPECT_EQ(User().SetPurchaseGameCharacter(4), 0);
    ASSERT_TRUE(User().SetSelectGameCharacter(4));
    // Puts escort 7 into slot 2 and escort 8 into slot 3.
    for (const int slot : {2, 3}) {
        UserSubShipData escort = User().GetUserSubShipData(slot + 5);
        escort.IsSelect = slot;
        User().SetUserSubShipData(escort);
    }
    EXPECT_EQ(User().GetEquipedSubShipIndex(3), 8);

    // Character 1 has no third slot, so slot 3 reads as 0 although escort 8 still carries its
    // number. CheckSubShip then clears that number in the record and leaves escort 7 in slot 2.
    User().SetSelectGameCharacter(1);
    EXPECT_EQ(User().GetEquipedSubShipIndex(3), 0);
    User().CheckSubShip();
    EXPECT_EQ(User().GetUserSubShipData(8).IsSelect, 0);
    EXPECT_EQ(User().GetEquipedSubShipIndex(2), 7);
}

TEST_F(PlayerDataTest, ClearingAStageOpensTheNextButLookingAtOneDoesNot) {
    User().SetUserStageDataClear(1);
    EXPECT_FALSE(User().GetUserStageData(7).IsOpen);
    EXPECT_TRUE(User().GetUserStageData(1).IsClear);
    EXPECT_FALSE(User().GetUserStageData(2).IsClear);
    // The result is the newly opened stage 2, not the cleared stage 1; looking at stage 7 has not
    // raised it.
    EXPECT_EQ(User().GetUserMaxClearStage(), 2);
}

TEST_F(PlayerDataTest, UnlockingEverythingOpensOnlyStoredStagesButTheFirstIsAlwaysOpen) {
    Load(R"({"m_UserStageDataList":[{"IndexNumber":2}]})");
    EXPECT_TRUE(User().GetUserStageData(1).IsOpen) << "a save that has lost the first stage";
    // The flag is shared by the whole process, so the answers are collected first and the flag is
    // off again before anything is judged.
    Constant::VALTEST1 = true;
    // The first read finds no record of stage 7 and reports it closed, but leaves one behind,
    // which the second read reports as open.
    const bool firstRead = User().GetUserStageData(7).IsOpen;
    const bool secondRead = User().GetUserStageData(7).IsOpen;
    const bool stored = User().GetUserStageData(2).IsOpen;
    const bool escortOwned = User().GetUserSubShipData(9).IsPurchase;
    Constant::VALTEST1 = false;
    EXPECT_FALSE(firstRead);
    EXPECT_TRUE(secondRead);
    EXPECT_TRUE(stored);
    EXPECT_TRUE(escortOwned);
    EXPECT_FALSE(User().GetUserStageData(2).IsOpen) << "the stored record is left as it was";
}

TEST_F(PlayerDataTest, MoneyNeitherOverflowsNorComesFromANegativeSpend) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The new player has 1000 coins and 30 jewels, so 1001 and 31 are one too many. A spend of -1
    // must be refused as well, since subtracting it would add money.
    for (const int refused : {-1, 1001}) EXPECT_FALSE(User().SetSpendGold(refused));
    for (const int refused : {-1, 31}) EXPECT_FALSE(User().SetSpendJewel(refused));
    User().ShopDisplayGameCoin = 5;
    EXPECT_TRUE(User().SetSpendGold(1000));
    // The displayed amount of 5 is far below the 1000 spent, and it ends at 0 rather than below.
    EXPECT_EQ(User().GetCoinDisplayGold(), 0);

    User().SetPurchaseJewel(14);
    EXPECT_EQ(User().GameJewel(), 44);
    EXPECT_EQ(User().LuckyCoupon, 2);
    // These amounts land on balances that are already above zero, such as the 44 jewels, so plain
    // sums would leave the range of int; the totals stop at the largest int instead. Present 1003
    // goes to item 3.
    for (const int present : {2, 2, 3, 1003, 1003}) User().GivePresent(present, kMost);
    EXPECT_EQ(User().GameCoin(), kMost);
    EXPECT_EQ(User().GameJewel(), kMost);
    EXPECT_EQ(User().GetGameItemCount(3), kMost);
}

TEST_F(PlayerDataTest, AnItemIsUsedOnlyWhenThereAreEnough) {
    // An item the player never had counts as -1, while one that has been used up counts as 0, as
    // the last line shows.
    EXPECT_EQ(User().GetCountGameItem(4004), -1);
    User().SetPurchaseGameItem(4004, 1);
    for (const int refused : {2, -1}) User().SetUseGameItem(4004, refused);
    EXPECT_EQ(User().GetGameItemCount(4004), 1);
    User().SetUseGameItem(4004, 1);
    EXPECT_EQ(User().GetCountGameItem(4004), 0);
}

TEST_F(PlayerDataTest, ACountingAchievementMustPassItsTargetAndTheBossOneReachIt) {
    // A table of two achievements takes the place of the loaded one, so that the targets are
    // known: 3 for the first and 10 for the second.
    Managers::GameBalanceData()->_achievementInfoDataList = *ReadRecord<std::vector<AchievementInfoData>>(
        R"([{"IndexNumber":1,"MissionType":1,"RequireNumber":3},{"IndexNumber":2,"MissionType":2,"RequireNumber":10}])");
    // Exactly 10 is not enough for a target of 10; the next one makes 11 and clears it. The boss
    // achievement below clears at 3 of 3, and takes its number from MaxBossClear, not from the 0
    // passed in.
    User().UpdateAchievementData(2, 10);
    EXPECT_FALSE(User().GetAchievementData(2).IsClear);
    User().UpdateAchievementData(2, 1);
    EXPECT_TRUE(User().GetAchievementData(2).IsClear);
    User().MaxBossClear = 3;
    User().UpdateAchievementData(1, 0);
    EXPECT_TRUE(User().GetAchievementData(1).IsClear);
}

TEST(VersionTest, VersionsCompareByTheirNumbers) {
    for (const char* older : {"1.8.4", "1.8.4.0", "1.8.3", "1.8", "1.7.10", "0.99", ""}) {
        EXPECT_TRUE(UserDataManager::CheckAppVersionInfo(older)) << older;
    }
    // Parts compare as numbers: 1.8.10 is newer because 10 is above 4, though as text it would
    // sort first. Text behind a number is no obstacle, and a part too long for an integer still
    // counts as large.
    for (const char* newer : {"1.8.5", "1.10.0", "1.8.10", "1.8.4.1", "2", "1.9-beta", "1.99999999999999999999"}) {
        EXPECT_FALSE(UserDataManager::CheckAppVersionInfo(newer)) << newer;
    }
}

}  // namespace
}  // namespace corvallen
