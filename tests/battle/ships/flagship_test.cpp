/*
 * Tests the flagship on its own: oars and rudder, buffs, damage, sinking and revival, ramming and
 * contact pushes. Ships are launched fresh, gauges and stats are set directly, and a call of
 * Process plays one step. RunSteps delivers the contacts and can run a callback on each step,
 * which is how sailing and contacts are combined. Damage goes through armour and invincibility
 * before it reaches the health, while listeners get the amount as it was dealt.
 */
#include "battle/ships/animation/ship_animation.h"
#include "battle/ships/sea_test.h"
#include "battle/stage/game_stage_enemy_health_displayer.h"
#include "engine/anim/sprite_animator.h"
#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

using enum GameShipBuffType;
using enum GameShipBuffRemainType;
using Flagships = SeaTest;

constexpr int kBullet = Constant::VX730_GAMEPLAY_DAMAGE_TYPE_BULLET;
constexpr int kCrash = Constant::VX730_GAMEPLAY_DAMAGE_TYPE_CRASH;

TEST_F(Flagships, SpeedFollowsTheOars) {
    Balance().GamePlayRowResist(1.0f);
    Balance().GamePlayRowSpeed(0.5f);
    const struct {
        // The share of the top speed. Idle oars still drift at 0.1, and 15 + 15 is half of 60 and
        // gives 0.5. One oar at 60 is already full speed, and the second adds nothing. Past 60 the
        // oars gain more, up to 1.5.
        float left, right, share;
    } cases[] = {{0, 0, 0.1f}, {15, 15, 0.5f}, {60, 0, 1}, {60, 60, 1}, {70, 70, 1.25f}, {500, 500, 1.5f}};
    for (const auto& [left, right, share] : cases) {
        PlayerShip& ship = Launch();
        ship.AddRowGauge(true, left, RowInput::Tap);
        ship.AddRowGauge(false, right, RowInput::Tap);
        ship.Process(kStep);
        EXPECT_THAT(ship.Position(), IsAt(0.0f, kSpeed * share * kStep)) << left << " " << right;
        // Asked for 500, a gauge stops at 120; the small excess allows for float rounding.
        EXPECT_LE(ship.RowGaugeLeft, 120.001f);
    }
}

TEST_F(Flagships, APressHoldsAnOarOnlyBelowTheLimit) {
    Balance().GamePlayRowResist(0.5f);
    for (const float atOrAbove : {60.0f, 80.0f}) {
        PlayerShip& ship = Launch();
        // One below the limit of 60, so the press still takes: it fills the gauge to 60 and no
        // further, and the mark keeps it from decaying in this step.
        ship.RowGaugeLeft = 59;
        ship.RowGaugeRight = atOrAbove;
        ship.RowBothOars(1000, RowInput::Press);
        ship.Process(kStep);
        EXPECT_EQ(ship.RowGaugeLeft, 60);
        // An oar at 60 or 80 is not held by the press and loses half, ending at 30 or 40.
        EXPECT_FLOAT_EQ(ship.RowGaugeRight, atOrAbove / 2) << "unmarked, so it decays";
        ship.Process(kStep);
        // The mark lasts for one step; without a new press the left oar decays as well, from 60 to
        // 30.
        EXPECT_FLOAT_EQ(ship.RowGaugeLeft, 30);
    }
}

TEST_F(Flagships, AnOarInputOfNoKnownKindChangesNothing) {
    PlayerShip& ship = Launch();
    ship.AddRowGauge(true, 1000, static_cast<RowInput>(2));
    EXPECT_EQ(ship.RowGaugeLeft, 0);
}

TEST_F(Flagships, TurningWrapsTheAngleAndStillsTheInnerSide) {
    PlayerShip& ship = Launch();
    auto& animation = dynamic_cast<ShipAnimation_PlayerShip_Index&>(*ship.m_ShipAnimation);
    ship.m_RotationAngle = 179;
    ship.SetRotationInput(1);
    ship.Process(kStep);
    // A step at full rudder turns 3 degrees: 179 becomes 182, which is held as -178.
    EXPECT_NEAR(ship.m_RotationAngle, -178, 1e-3);
    // The heading is a separate value and must follow the wrapped angle.
    EXPECT_LT(PlaneAngle(ship.m_LookingVector, Rotated(kUp, -178)), 0.01f);

    // The clips follow on the next frame, not inside Process.
    m_Driver->RunFrame();
    EXPECT_TRUE(animation.m_ShipAnimation->IsPlaying("PlayerShip1_Left"));
    EXPECT_FALSE(animation.m_WaveAnimationList[0]->IsShown());
    EXPECT_TRUE(animation.m_WaveAnimationList[2]->IsShown());

    ship.SetRotationInput(0.5f);
    // With the rudder at half and the oars pulled on each step, the ship has to get back from the
    // turning clip to the idle one.
    RunSteps(27, [&] {
        ship.RowBothOars(100, RowInput::Tap);
        ship.Process(kStep);
    });
    EXPECT_TRUE(animation.m_ShipAnimation->IsPlaying("PlayerShip1_Idle"));
    EXPECT_TRUE(animation.m_RowAnimationList[0]->IsActiveInHierarchy());
    EXPECT_FALSE(animation.m_WaveAnimationList[2]->IsShown());
}

TEST_F(Flagships, BuffsMultiplyAndRunOut) {
    PlayerShip& ship = Launch();
    ship.AddBuff(MakeBuff(ATTACK_DAMAGE_BUFF, TIME, 0.03f, 1.5f));
    ship.AddBuff(MakeBuff(ATTACK_DAMAGE_BUFF, INFINITE, 0, 2));
    // An INSTANCE buff acts at once and is not kept, so its factor of 10 must not appear in the
    // damage: 1.5 * 2 gives 3.
    ship.AddBuff(MakeBuff(ATTACK_DAMAGE_BUFF, INSTANCE, 0, 10));
    ship.AddBuff(MakeBuff(ATTACK_SPEED_BUFF, INFINITE, 0, 3));
    ship.AddBuff(MakeBuff(HEALTH_INCREASE, INFINITE, 0, 2));
    ship.Process(kStep);
    EXPECT_FLOAT_EQ(ship.AttackDamage(), 3 * kDamage);
    EXPECT_FLOAT_EQ(ship.m_AttackTimer, 3 * kStep);
    // The doubled maximum leaves the current health alone; the ship has to be healed to make use
    // of it.
    EXPECT_EQ(ship.m_CurHealth, kHealth);
    ship.Process(kStep);
    // 0.03 seconds outlast one step but not two, so the 1.5 is gone and the lasting 2 remains.
    EXPECT_FLOAT_EQ(ship.AttackDamage(), 2 * kDamage);

    ship.AddBuff(MakeBuff(HEAL, INSTANCE, 500));
    // The healing stops at the buffed maximum, while the floating text shows the whole 500.
    EXPECT_EQ(ship.m_CurHealth, 2 * kHealth);
    EXPECT_TRUE(Floats("+500"));
}

TEST_F(Flagships, ABuffIsListedByReference) {
    PlayerShip& ship = Launch();
    PlayerShip& other = Launch();
    const GameShipBuffPtr shared = MakeBuff(ATTACK_DAMAGE_BUFF, TIME, 0.05f, 2);
    ship.AddBuff(shared);
    other.AddBuff(shared);
    ship.Process(kStep);
    other.Process(kStep);
    // The timer sits in the buff, not in the ship, so both ships run it down: one step each makes
    // two.
    EXPECT_FLOAT_EQ(shared->m_EffectTimer, 2 * kStep);

    // Listed twice, it runs down twice a step; the walk that drops its first place passes over the second.
    const GameShipBuffPtr twice = MakeBuff(ATTACK_SPEED_BUFF, TIME, 1.5f * kStep, 3);
    ship.AddBuff(twice);
    ship.AddBuff(twice);
    ship.Process(kStep);
    // Two runs make 2 * kStep, past the 1.5 allowed. One place is gone, and the other still
    // multiplies by 3; the next step removes it too.
    EXPECT_FLOAT_EQ(ship.AttackGaugeSpeed(), 3 * ship.m_ShipStatInfo.AttackGaugeSpeed);
    ship.Process(kStep);
    EXPECT_FLOAT_EQ(ship.AttackGaugeSpeed(), ship.m_ShipStatInfo.AttackGaugeSpeed);
}

TEST_F(Flagships, ArmourAndInvincibilityCutTheLossButNotTheReport) {
    PlayerShip& ram = Launch(static_cast<int>(GamePlayerShipType::PANOKSEON5));
    std::vector<float> reported;
    ram.DamagedEvent.Add([&](PlayerShip&, float damage) { reported.push_back(damage); });

    ram.DoDamage(50, kCrash);
    // This kind of ship takes 30 percent off a crash: 50 costs 35 and leaves 65. A bullet's 20
    // counts in full and leaves 45.
    EXPECT_FLOAT_EQ(ram.m_CurHealth, 65);
    ram.DoDamage(20, kBullet);
    ram.AddBuff(MakeBuff(INVINCIBLE, TIME, 1));
    ram.DoDamage(99, kBullet);
    EXPECT_FLOAT_EQ(ram.m_CurHealth, 45);
    EXPECT_TRUE(Floats("-35") && Floats("-20") && Floats("-0"));
    // Listeners get the damage before any cut, even the 99 that cost nothing.
    EXPECT_THAT(reported, testing::ElementsAre(50, 20, 99));
}

TEST_F(Flagships, ASunkShipIsOutOfThePlayUntilItIsRevived) {
    PlayerShip& ship = Launch();
    const auto& collider = *ship.GetNode().Get<Collider>();
    ship.DoDamage(kHealth, kBullet);
    // Neither healing nor further damage may touch a wreck; only Revive brings it back.
    ship.Heal(10);
    ship.DoDamage(5, kBullet);
    RunSteps(60, [&] { ship.Process(kStep); });
    EXPECT_EQ(ship.m_CurHealth, 0);
    // A living ship drifts even with idle oars, so staying at the origin for 60 steps shows that
    // the wreck no longer sails.
    EXPECT_THAT(ship.Position(), IsAt(0, 0));
    EXPECT_FALSE(collider.IsShown() || ship.m_HealthGauge->IsShown());
    EXPECT_TRUE(ship.m_ShipAnimation->m_Wreck->IsActiveSelf());

    ship.Revive();
    EXPECT_EQ(ship.m_CurHealth, kHealth);
    EXPECT_TRUE(collider.IsShown() && ship.m_HealthGauge->IsShown());
    EXPECT_FALSE(ship.m_ShipAnimation->m_Wreck->IsActiveSelf());
    // The ship's own picture must be back at its first frame, in place of the wreck.
    EXPECT_EQ(ship.m_ShipAnimation->m_ShipAnimation->GetSprite().SpriteName(), "player_ship_1_0");
}

TEST_F(Flagships, RammingHurtsOnceAndPushesByTheSpeed) {
    PlayerShip& ship = Launch();
    PlayerShip& rival = Launch(1, {0, 1.5f}, kTeamOpponent);
    const GameStageEnemyObject& enemy = LaunchEnemy({0, -1.5f});
    // At half its top speed the ship hands on half of kRamPush to the rival.
    ship.m_MoveSpeed = kUp * (kSpeed / 2);
    // A ship that cannot move has no share of its top speed to ram with.
    rival.m_ShipStatInfo.MaxMoveSpeed = 0.0f;

    RunSteps(5);
    // The ship touches two others for five steps and still loses kRamDamage once, with one crash
    // counted.
    EXPECT_EQ(ship.m_CurHealth, kHealth - kRamDamage);
    EXPECT_EQ(rival.m_CurHealth, kHealth - kRamDamage);
    EXPECT_EQ(enemy.m_Health, kHealth - kRamDamage);
    EXPECT_EQ(Battle().PlayerCrashCount, 1);
    EXPECT_THAT(rival.m_OuterForce, IsAt(0.0f, kRamPush / 2));
    EXPECT_THAT(ship.m_OuterForce, IsAt(0, 0));
}

TEST_F(Flagships, ContactsPushOnlyWhileThePlayRuns) {
    PlayerShip& ship = Launch();
    PlayerSubShip& escort = LaunchEscort(1, ship, {2, 0});
    AddRock({1, 0});

    RunSteps(50);
    // Fifty steps of contact leave a single push of 0.5, because without a Process no further push
    // is taken. Ship and escort lie on opposite sides of the rock and so get opposite signs.
    EXPECT_THAT(ship.m_OuterForce, IsAt(-0.5f, 0.0f));
    EXPECT_THAT(escort.m_OuterForce, IsAt(0.5f, 0.0f));

    // Even a Process of no time lets the next push in. The fifty steps after it add just that one,
    // for 0.95 in all.
    ship.Process(0);
    escort.Process(0);
    RunSteps(50);
    EXPECT_THAT(ship.m_OuterForce, IsAt(-0.95f, 0.0f));
    EXPECT_THAT(escort.m_OuterForce, IsAt(0.95f, 0.0f));
}

}  // namespace
}  // namespace corvallen
