/*
 * Sails escorts beside a flagship and checks their course, formation, ramming, healing, drops and
 * sinking. LaunchEscort ties an escort to its owner, which decides its team and the ship it keeps
 * to. Process advances one ship by the time given, RunSteps delivers the contacts, and the
 * driver's Wait lets the timed sinking run. Where a test needs contacts and sailing together, it
 * alternates the first two step by step.
 */
#include "battle/ships/animation/ship_animation.h"
#include "battle/ships/sea_test.h"
#include "battle/stage/stage_item_manager.h"

namespace corvallen {
namespace {

using Escorts = SeaTest;

constexpr int kScout = 1, kBroadside = 2, kHealer = 3, kRam = 5, kTreasureBarge = 12;

TEST_F(Escorts, ChooseTheirCourse) {
    const struct {
        const char* what;
        int kind;
        Vec2 owner, escort;
        std::vector<Vec2> targets;
        // Equal distances go to the target listed first, here the one on the left. Where the
        // course is up, the escort steers neither for the target on its left nor for the owner on
        // its right. Outside the arena it turns back to the centre, though owner and target both
        // lie further out.
        Vec3 course;
    } cases[] = {
        {"no target in range", kScout, {3, 0}, {0, 0}, {{0, 10}}, kRight},
        {"the nearest, and the first of equals", kScout, {3, 0}, {0, 0}, {{0, 5}, {-4, 0}, {0, -4}}, kLeft},
        {"circling", kBroadside, {0, -3}, {0, 0}, {{0, 3}}, kRight},
        {"a straggler", kScout, {10.5f, 0}, {0, 0}, {{-1, 0}}, kUp},
        {"outside the arena", kScout, {33, 0}, {31, 0}, {{32, 0}}, kLeft},
        {"a healer near its owner", kHealer, {8, 0}, {0, 0}, {{-1, 0}}, kUp},
        {"a healer far from it", kHealer, {9, 1}, {0, 0}, {}, kRight},
    };
    for (const auto& c : cases) {
        PlayerSubShip& escort = LaunchEscort(c.kind, Launch(1, c.owner), c.escort);
        for (const Vec2 target : c.targets) escort.AddTarget(SceneRoot().AddChild("Target", target));
        // Without force the escort stays put, so the distances of the case still hold when the
        // course is chosen.
        escort.m_StatInfo.MoveForce = 0.0f;
        // No case expects down, so it marks a heading that has not been chosen yet.
        escort.m_HeadDirection = kDown;
        // Exactly half a second must not bring a decision; the small step that follows goes past
        // it and does.
        escort.Process(0.5f);
        EXPECT_EQ(escort.m_HeadDirection, kDown) << c.what;
        escort.Process(kStep);
        EXPECT_THAT(Normalized(escort.m_HeadDirection), IsAt(c.course.x, c.course.y)) << c.what;
    }
}

TEST_F(Escorts, TheIdleClipTurnsTheSpriteBackTowardUpright) {
    // The sprite turns by 20 degrees a second, so one call turns it by at most this much.
    const float step = 20 * kStep;
    // Straight down turns clockwise however the angle is held.
    const struct {
        float angle, turn;
    } cases[] = {{90, -step}, {-90, step}, {270, step}, {180, -step}, {-180, -step}, {0, 0}, {360, 0}};
    // 270 is the same bearing as -90 and turns the same way, while 360 is already upright and
    // stays.
    PlayerShip& owner = Launch();
    for (const auto& [angle, turn] : cases) {
        PlayerSubShip& escort = LaunchEscort(kScout, owner, {0, 0});
        escort.GetNode().SetAngle(angle);
        const Node& sprite = escort.m_ShipAnimation->GetNode();
        const Vec3 before = sprite.Up();
        escort.m_ShipAnimation->PlayIdleAnimation();
        // Compares the directions before and after, not the angles, so a wrap at 180 or 360 cannot
        // disturb the result.
        EXPECT_NEAR(SignedPlaneAngle(before, sprite.Up()), turn, 1e-3f) << angle;
    }
}

TEST_F(Escorts, AFreeRamTurnsOnAnEnemyAndStrikesIt) {
    PlayerSubShip& ram = LaunchEscort(kRam, Launch(1, {0, -4}), {0, 0});
    GameStageEnemyObject& enemy = LaunchEnemy({6, 0});
    ram.AddTarget(enemy.GetNode());
    float fastest = 0;
    // Ends at the first loss of health, so the check below sees a single strike; the 250 steps
    // bound a ram that never arrives.
    for (int step = 0; step < 250 && enemy.m_Health == kHealth; ++step) {
        RunSteps(1);
        ram.Process(kStep);
        fastest = std::max(fastest, glm::length(ram.m_MoveSpeed));
    }
    EXPECT_EQ(enemy.m_Health, kHealth - kRamDamage);
    // The ram comes from the left, so the push must point to the right.
    EXPECT_GT(enemy.m_OuterForce.x, 0);
    EXPECT_NEAR(fastest, kSpeed, 0.2f);
}

TEST_F(Escorts, InFormationTheyCloseOnTheSlotAndSailWithTheFlagship) {
    PlayerShip& owner = Launch();
    // The flagship lies at the origin, so the tactic's offset is the slot's place in the world as
    // well.
    const Vec3 slot(Balance().GetSubShipTactic(1).ShipPos(1), 0);
    owner.m_MoveSpeed = kUp * 3.0f;
    // A gap of 0.05 counts as in place, one of 2 is closed at speed 1 and one of 5 at speed 5. The
    // flagship's own 3 upward comes on top.
    const struct { float gap, closing; } cases[] = {{0.05f, 0}, {2, 1}, {5, 5}};
    for (const auto& [gap, closing] : cases) {
        PlayerSubShip& escort = LaunchEscort(kScout, owner, Vec2(slot + kLeft * gap));
        escort.SetUseTactic(true);
        escort.Process(kStep);
        EXPECT_THAT(escort.m_MoveSpeed, IsAt(closing, 3.0f)) << gap;
    }

    PlayerSubShip& bumped = *Fleets().m_SubShipList.back();
    AddRock(Vec2(bumped.Position() + kLeft));
    RunSteps(1);
    bumped.Process(kStep);
    // After touching the rock the escort makes 1 in all; neither the flagship's 3 nor the closing
    // speed of 5 is added.
    EXPECT_NEAR(glm::length(bumped.m_MoveSpeed), 1, 1e-3);
}

TEST_F(Escorts, AHitPushesAwayFromItsPointByTheClosingSpeed) {
    PlayerSubShip& escort = LaunchEscort(kScout, Launch(), {5, 0});
    escort.m_MoveSpeed = {-2, 7, 0};
    // The hit point is 1 to the left, so the push goes right. Along that line the other comes on
    // at 3 and the escort at 2, which makes 5. The speeds across it, 4 and 7, and the depth of -9
    // do not count.
    escort.AddHitForce({4, 0, -9}, {3, 4, 0});
    EXPECT_THAT(escort.m_OuterForce, IsAt(5, 0));
}

TEST_F(Escorts, SinkInASecondUnlessRevivedMeanwhile) {
    PlayerShip& owner = Launch();
    PlayerSubShip& lost = LaunchEscort(kScout, owner, {5, 0});
    PlayerSubShip& saved = LaunchEscort(kScout, owner, {-5, 0});
    lost.AddBuff(MakeBuff(GameShipBuffType::INVINCIBLE, GameShipBuffRemainType::INFINITE));
    lost.AddBuff(MakeBuff(GameShipBuffType::HEALTH_INCREASE, GameShipBuffRemainType::INFINITE, 0, 2));
    // Sinks it despite both buffs. The doubled maximum does not raise the current health, which is
    // still kHealth.
    lost.DoDamage(kHealth);
    saved.DoDamage(kHealth);
    // Stops just short of the second after which a sunk escort is hidden; the 0.2 below goes past
    // it.
    m_Driver->Wait(0.9f);
    EXPECT_TRUE(lost.IsActiveSelf());

    // The revival has to call off the hiding already under way, or this escort would vanish at the
    // full second.
    saved.Revive();
    m_Driver->Wait(0.2f);
    EXPECT_FALSE(lost.IsActiveSelf());
    EXPECT_TRUE(saved.IsActiveSelf());

    lost.Revive();
    EXPECT_TRUE(lost.IsActiveSelf());
    // A revival fills up to the buffed maximum, not to the plain health.
    EXPECT_EQ(lost.m_CurHealth, 2 * kHealth);
}

TEST_F(Escorts, BeforeTheirLaunchTheMaximumIsOneAndTheLaunchCountsTheBuffsAlreadyGiven) {
    PlayerShip& owner = Launch();
    // Instantiated without LaunchEscort, so that the buff can be given before Init.
    PlayerSubShip& escort = Instantiate(EscortTemplates().at(GamePlayerSubShipType{kScout}));
    escort.AddBuff(MakeBuff(GameShipBuffType::HEALTH_INCREASE, GameShipBuffRemainType::INFINITE, 0, 2));
    EXPECT_EQ(escort.MaxHealth(), 1);

    SubShipStatInfo stats;
    stats.Health = kHealth;
    escort.Init(stats, 1, owner.TeamIndex, owner);
    // Init must fill the health after counting the earlier buff: twice kHealth, not kHealth.
    EXPECT_EQ(escort.m_CurHealth, 2 * kHealth);
}

TEST_F(Escorts, TheHealerHealsTheLivingOfItsOwnFleetInRange) {
    PlayerShip& owner = Launch(1, {0, 3});
    PlayerShip& rival = Launch(1, {0, -3}, kTeamOpponent);
    PlayerSubShip& healer = LaunchEscort(kHealer, owner, {0, 0});
    // Each ship starts at 10, and the healer adds 40 to those it reaches, itself included. The
    // escort at exactly kRange is out of reach, and the rival's escort gets nothing although it is
    // near.
    const std::pair<FleetShip*, float> ships[] = {{&owner, 50},
                                                  {&healer, 50},
                                                  {&LaunchEscort(kScout, owner, {9, 0}), 50},
                                                  {&LaunchEscort(kScout, owner, {-kRange, 0}), 10},
                                                  {&LaunchEscort(kScout, rival, {3, 0}), 10}};
    for (const auto& [ship, healed] : ships) ship->m_CurHealth = 10;
    PlayerSubShip& sunk = LaunchEscort(kScout, owner, {-3, 0});
    sunk.DoDamage(kHealth);

    // The timer is set to be due, so a Process of no time heals while the ships keep their
    // distances.
    healer.m_AttackTimer = 1.5f;
    healer.Process(0);
    for (const auto& [ship, healed] : ships) EXPECT_EQ(ship->m_CurHealth, healed);
    EXPECT_FALSE(sunk.IsAlive());
}

TEST_F(Escorts, ASupplyShipDropsForItsOwnFleetAtEveryThirdReload) {
    PlayerSubShip& barge = LaunchEscort(kTreasureBarge, Launch(1, {0, 5}, kTeamOpponent), {0, 0});
    StageItemSpawnData& drops = Balance().m_StageItemSpawnDataList.front();
    drops.StageItemIndexList = {Balance().m_StageItemData.front().Index};
    // A single item makes the draw certain, so the test does not depend on chance.
    drops.StageItemRatioList = {1};
    // This value names the drop list by its Index, which ties the barge to the list changed above.
    barge.m_StatInfo.SpecialEffectValue4 = static_cast<float>(drops.Index);
    barge.m_StatInfo.MoveForce = 0.0f;
    // The third reload falls after step 148 and no later than step 153, so the item must appear
    // between the two checks.
    for (int step = 0; step < 148; ++step) barge.Process(kStep);
    EXPECT_EQ(Scenes::Find<StageItem>(), nullptr);
    for (int step = 0; step < 5; ++step) barge.Process(kStep);
    const StageItem* item = Scenes::Find<StageItem>();
    ASSERT_NE(item, nullptr);

    PlayerShip& player = Launch(1, Vec2(item->Position()));
    RunSteps(2);
    EXPECT_TRUE(item->IsActiveSelf());
    // Taken out of the way, so that the next pickup can only be by the barge's owner at the same
    // spot.
    player.SetActive(false);
    barge.m_PlayerShip->SetPosition(player.Position());
    RunSteps(2);
    EXPECT_FALSE(item->IsActiveSelf());
}

TEST_F(Escorts, AWreckGathersNoPushesToFlingItAwayWhenRevived) {
    PlayerShip& owner = Launch();
    // Placed to overlap the flagship, while the second escort lies against a rock, so both kinds
    // of contact go on during the sinking.
    PlayerSubShip& shoved = LaunchEscort(kScout, owner, {0.5f, 0});
    PlayerSubShip& aground = LaunchEscort(kScout, owner, {8, 0});
    AddRock({7, 0});
    // At rest the flagship stays in touch with the first escort for all 60 steps.
    owner.m_ShipStatInfo.MaxMoveSpeed = 0.0f;
    for (PlayerSubShip* escort : Fleets().m_SubShipList) escort->DoDamage(kHealth);
    RunSteps(60, [&] {
        owner.Process(kStep);
        for (PlayerSubShip* escort : Fleets().m_SubShipList) escort->Process(kStep);
    });
    EXPECT_THAT(shoved.m_OuterForce, IsAt(0, 0));
    EXPECT_THAT(aground.m_OuterForce, IsAt(0, 0));
}

}  // namespace
}  // namespace corvallen
