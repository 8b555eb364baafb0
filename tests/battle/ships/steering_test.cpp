#include "battle/ships/escort/player_sub_ship.h"
#include "support/battle_test.h"

namespace corvallen {
namespace {

class Steering : public BattleTest {
protected:
    Steering() {
        SetFleet({.escorts = {1, 2}});
        EnterStage(2);
        AwaitPlay();
        m_Driver->Wait(3);
    }

    static float SpeedShare() { return glm::length(Flagship().m_MoveSpeed) / Flagship().MaxMoveSpeed(); }
};

TEST_F(Steering, TheShipRowsByItselfAndObeysTheButtons) {
    EXPECT_NEAR(SpeedShare(), 1, 0.01f);

    Play("press Controls/Left\nwait 0.5\nrelease\nwait 0.1");
    const float angle = Flagship().m_RotationAngle;
    EXPECT_NEAR(angle, Flagship().RotationMaxSpeed() / 2, 8);
    Play("wait 0.3");
    EXPECT_EQ(Flagship().m_RotationAngle, angle);

    Play("tap Controls/Right\ntap Controls/Right");
    EXPECT_LT(Flagship().m_RotationAngle, angle);
    EXPECT_GT(SpeedShare(), 1.2f);

    Play("press Controls/Stop\nwait 4");
    EXPECT_NEAR(SpeedShare(), 0.1f, 0.01f);
}

TEST_F(Steering, TheFormationButtonNeedsAnEscortAfloat) {
    Play("tap Controls/Formation");
    for (PlayerSubShip* escort : Fleets().m_SubShipList) {
        EXPECT_TRUE(escort->m_IsUsingTactic);
        escort->DoDamage(escort->m_CurHealth);
    }
    Play("wait 2\ntap Controls/Formation");
    EXPECT_TRUE(Fleets().m_IsUsingTactic);
}

}  // namespace
}  // namespace corvallen
