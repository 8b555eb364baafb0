/*
 * Checks the torpedo stock and its recharge timer by moving the server clock by hand and then
 * letting the manager notice, either through its running tick or through a pause and resume. The
 * count and the next due time live in the user data, which some tests write directly to set up
 * states the manager did not cause.
 */
#include "data/game_balance_data_manager.h"
#include "online/online_test.h"
#include "online/player/torpedo_manager.h"

namespace corvallen {
namespace {

/// A full stock of 5, recharging every 600 seconds.
class TorpedoTest : public OnlineTest {
protected:
    TorpedoTest() {
        Managers::GameBalanceData()->NextRechargeTorpedoBaseTime(600);
        Torpedo().StartCheckTorpedo();
    }

    static TorpedoManager& Torpedo() { return *Managers::Torpedo(); }
    int SecondsToNext() const { return User().TorpedoRechargeNextTime - ServerNow(); }
};

TEST_F(TorpedoTest, TheTimerStartsWithTheFirstUseAndRestsAtTheCap) {
    EXPECT_TRUE(Torpedo().ConsumeTorpedo());
    m_Now += 100;
    EXPECT_TRUE(Torpedo().ConsumeTorpedo());
    // The second use keeps the timer of the first: 600 - 100 = 500 seconds remain, which the 495
    // and 5 below use up exactly.
    EXPECT_EQ(SecondsToNext(), 500);

    for (const auto& [seconds, count] : {std::pair{495, 3}, {5, 4}, {600, 5}, {600, 5}}) {
        m_Now += seconds;
        RunSeconds(1.1f);
        EXPECT_EQ(Torpedo().GetTorpedoCount(), count);
    }
    EXPECT_FALSE(Torpedo().IsRechargeAble());
}

TEST_F(TorpedoTest, TimeInTheBackgroundCountsToTheSecond) {
    while (Torpedo().ConsumeTorpedo()) {
    }
    EXPECT_EQ(Torpedo().GetTorpedoCount(), 0);
    const auto stayAway = [&](int seconds) {
        m_Engine->SetPaused(true);
        m_Now += seconds;
        m_Engine->SetPaused(false);
    };
    stayAway(1300);
    EXPECT_EQ(Torpedo().GetTorpedoCount(), 2);
    // 1300 seconds hold two full recharges of 600, and the 100 left over already count towards the
    // third.
    EXPECT_EQ(SecondsToNext(), 500);
    stayAway(1'000'000);
    EXPECT_EQ(Torpedo().GetTorpedoCount(), 5);
    EXPECT_EQ(SecondsToNext(), 0);
}

TEST_F(TorpedoTest, AStockAboveTheCapIsUsedWithoutATimerAndCutByAnAdd) {
    // 5 + 2 = 7 shows that this call may pass the cap.
    Torpedo().RechargeTorpedo(2);
    Torpedo().ConsumeTorpedo();
    EXPECT_EQ(Torpedo().GetTorpedoCount(), 6);
    EXPECT_FALSE(Torpedo().IsRechargeAble());
    Torpedo().AddTorpedo(1);
    EXPECT_EQ(Torpedo().GetTorpedoCount(), 5);
}

TEST_F(TorpedoTest, ARefillBehindTheManagersBackLeavesTheRunningTimerAsItWas) {
    Torpedo().ConsumeTorpedo();
    m_Now += 590;
    User().TorpedoCount = 5;
    Torpedo().ConsumeTorpedo();
    // A fresh timer would read 600 here; 10 means the running one was kept.
    EXPECT_EQ(SecondsToNext(), 10);
    m_Now += 10;
    RunSeconds(1.1f);
    EXPECT_EQ(Torpedo().GetTorpedoCount(), 5);
}

TEST_F(TorpedoTest, TheCatchUpAddsWhatFellDueButLeavesARestingTimerAtRest) {
    RunSeconds(1.1f);
    ASSERT_FALSE(Torpedo().IsRechargeAble()) << "the tick rests at the cap";
    User().TorpedoCount = 2;
    // Overdue by 700 seconds, one torpedo was due then and another 600 later, so 2 becomes 4 with
    // 500 left.
    User().TorpedoRechargeNextTime = ServerNow() - 700;
    m_Engine->SetPaused(true);
    m_Engine->SetPaused(false);
    EXPECT_EQ(Torpedo().GetTorpedoCount(), 4);
    EXPECT_EQ(SecondsToNext(), 500);
    m_Now += 600;
    RunSeconds(1.1f);
    EXPECT_EQ(Torpedo().GetTorpedoCount(), 4) << "only a use or an add wakes the timer";
}

}  // namespace
}  // namespace corvallen
