/*
 * Hands the lobby a made-up attendance offer and checks what the popup shows, grants and saves as
 * it closes. The offer travels as JSON through a preference that has to be written before the
 * lobby is entered, so the fixture does both in that order. The tests then confirm by button or
 * back key and look at the player, the alert and the tutorial.
 */
#include "engine/render/label.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "lobby/game_ui_manager.h"
#include "lobby/tutorial/main_tutorial.h"
#include "social/rewards/attend_popup_view.h"
#include "social/social_test.h"

namespace corvallen {
namespace {

using namespace Constant;

/// Every day has the same reward.
std::string Offer(const std::string& day, const std::string& code, int days = 7, const std::string& set = "1") {
    // The day counts from zero: with seven items "6" is the last that fits, and "7" is refused.
    const std::vector<std::string> items(days, fmt::format(R"({{"item_code":"{}","count":"3"}})", code));
    return fmt::format(R"({{"attend":{{"set_index":"{}","day":"{}","items":[{}]}}}})", set, day, fmt::join(items, ","));
}

/// Notes the crystals that the lobby's top bar shows as the popup that it sits on closes.
class TopBarWitness : public Component {
public:
    std::string jewels;

protected:
    // Reading the label at this moment, and not after the popup has gone, catches a top bar that
    // is refreshed too late.
    void OnHide() override { jewels = GameUIManager::Instance()->_displayGameJewelLabel->PlainText(); }
};

class AttendanceTest : public SocialTest {
protected:
    void Arrive(const std::string& extension) {
        Prefs::SetInt(PREFKEY_MainScene_To_RankingScene_INT, INT_True);
        Prefs::SetString(PREFKEY_ReadUserData_Extend, extension);
        EnterLobby();
    }
};

TEST(Attendance, AMalformedOfferIsNoOffer) {
    EXPECT_TRUE(Attendance::FromExtension(Offer("6", "5000")));
    // In turn: a day past the end, a negative and an empty one, a code that is no number, six
    // items for seven, an empty set and broken JSON.
    for (const std::string& extension : {Offer("7", "5000"), Offer("-1", "5000"), Offer("", "5000"), Offer("0", "gold"),
                                         Offer("0", "5000", 6), Offer("0", "5000", 7, ""), std::string("{")}) {
        EXPECT_FALSE(Attendance::FromExtension(extension)) << extension;
    }
}

TEST_F(AttendanceTest, TodaysRewardIsGrantedOnceHoweverOftenItIsConfirmed) {
    Arrive(Offer("2", "4001"));
    Play("await Day1/Check 0\nawait Day3/Check 0\ngone Day4/Check 0");
    // The button and the back key follow each other with no frame between them; granting twice
    // would leave 6 items instead of 3.
    MainScreen().m_AttendPopupView->OnClickButton_Confirm();
    EXPECT_TRUE(MainScreen().OnEscapePress());
    Play("gone Attendance 1\nsaved _gameItemList.0.ItemType 4001\nsaved _gameItemList.0.ItemCount 3");
    EXPECT_EQ(Player().GetGameItemCount(VX730_ITEM_SINGIJEON), 3);
    EXPECT_EQ(Alert(), kNoAlert);
}

TEST_F(AttendanceTest, AFailedSaveKeepsTheRewardAndTheArrivalGoesOn) {
    Player().TutorialFlagV119 = false;
    Arrive(Offer("0", "5001"));
    EXPECT_FALSE(Lobby().m_MainTutorial->IsRunning());
    const auto& witness = MainScreen().m_AttendPopupView->GetNode().Add<TopBarWitness>();
    m_Network.Break("user_data.php");
    Play("key back\ngone Attendance 1");
    // The offer's 3 crystals come on top of the 30 held before, and stay although the save fails.
    EXPECT_EQ(Player().GameJewel(), 33);
    EXPECT_EQ(witness.jewels, "33");
    EXPECT_EQ(Alert(), VX730_POPUP_MESSAGE_NETWORK_NOT_GOOD);
    EXPECT_TRUE(Lobby().m_MainTutorial->IsRunning());
}

TEST_F(AttendanceTest, TheCrystalStoreTakesThePlaceOfTheTutorial) {
    Player().TutorialFlagV119 = false;
    Player().ToShopIndex = VX730_POPUP_RECHARGE_JEWEL;
    Arrive(Offer("0", "2001"));
    Play("tap Attendance/Frame/Confirm\ngone Attendance 1");
    // An offer of code 2001 closes like any other but leaves ship 2 unbought.
    EXPECT_FALSE(Player().GetUserShipData(2).IsPurchase);
    EXPECT_EQ(Player().ToShopIndex, 0);
    EXPECT_FALSE(Lobby().m_MainTutorial->IsRunning());
}

TEST_F(AttendanceTest, ThePowerUpAndHealthUpAreShownButNotGranted) {
    for (const int code : {VX730_ITEM_POWERUP, VX730_ITEM_HEALTHUP}) {
        Arrive(Offer("0", std::to_string(code)));
        Play("await Attendance 1\ntap Attendance/Frame/Confirm\ngone Attendance 1");
        EXPECT_EQ(Player().GetGameItemCount(code), 0) << code;
        EXPECT_EQ(Alert(), kNoAlert);
    }
}

}  // namespace
}  // namespace corvallen
