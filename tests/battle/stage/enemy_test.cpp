/*
 * Checks how a single enemy moves, picks its target, takes hits, sinks and collides. Simple cases
 * call the enemy's methods directly and compare its fields, while contacts and timers need
 * `RunSteps` or `Play`. Sinking is the state that most rules turn on: it begins with lost health
 * or at the defend line, switches the ship's dealings off, and ends some fifty steps later with
 * one death event. Round colliders on a chosen layer stand in for islands and the defend line.
 */
#include "battle/layers.h"
#include "battle/stage/arena_test.h"
#include "engine/contacts/collider.h"

namespace corvallen {
namespace {

using testing::ElementsAre;
using enum EnemyKind;

class Enemy : public ArenaTest {
protected:
    static void AddRound(FixedText layer, Vec2 place) {
        Node& node = SceneRoot().AddChild("Round", place);
        node.SetLayer(layer);
        node.Add<CircleCollider>(1.0f);
    }
};

TEST_F(Enemy, TurnsAndThrustsWithASoftSpeedLimit) {
    StageEnemyData record = Record(Normal);
    record.MoveSpeed(10);
    record.MoveForce(20);
    record.RotationSpeed(100);
    auto& enemy = AddEnemy(record, {5, 0});
    enemy.m_RotationAngle = 179;
    enemy.m_MoveSpeed = {3, -10, 0};
    enemy.m_OuterForce = {1, 0, 0};

    enemy.Process(0.1f);
    // 179 + 100 * 0.1 = 189, which wraps to -171; the angle is kept within half a turn either way.
    EXPECT_NEAR(enemy.m_RotationAngle, -171, 0.01f);
    // The thrust of 20 * 0.1 would bring 10 to 12. Above the limit the speed is eased to 10.8
    // instead of being cut to 10, and the sideways 3 is lost.
    EXPECT_THAT(enemy.m_MoveSpeed, IsAt(Vec2(0, -10.8f)));
    EXPECT_THAT(enemy.Position(), IsAt(Vec2(5.1f, -1.08f)));
    // Fades by a tenth, but only after the full force has moved the ship by 0.1.
    EXPECT_THAT(enemy.m_OuterForce, IsAt(Vec2(0.9f, 0)));
}

TEST_F(Enemy, TargetsTheNearestLivingShipAfterHalfASecond) {
    auto& enemy = AddEnemy(Normal, {0, 6});
    PlayerSubShip& escort = AddEscort({6, 6});
    // The nearest of all at 3 away, but without health, so it must be passed over.
    AddEscort({0, 9}).m_CurHealth = 0;
    Play(24);
    EXPECT_EQ(enemy.m_TargetTransform, nullptr);
    Play(3);
    EXPECT_EQ(enemy.m_TargetTransform, &m_Flagship->GetNode()) << "a tie goes to the flagship";
    Moor(escort, {5.9f, 6});
    Play();
    EXPECT_EQ(enemy.m_TargetTransform, &escort.GetNode());
}

TEST_F(Enemy, AHitPushesAndSpinsItByItsWeight) {
    auto& enemy = AddEnemy(Normal, {5, 5});
    // A hit at the ship's own centre gives no direction to push in.
    enemy.AddHitForce({5, 5, 0}, {4, 0, 0});
    enemy.m_MoveSpeed = {1, 0, 0};
    // The ship already moves away from this point at 1, faster than the hit, so there is nothing
    // to add.
    enemy.AddHitForce({4, 5, 0}, kZero);
    EXPECT_EQ(enemy.m_OuterForce, kZero);

    enemy.AddHitForce({4, 5, 7}, {5, 3, 0});
    // Only the part along the line from the hit to the centre counts, less the ship's own speed: 5
    // - 1 = 4. The sideways 3 and the height of 7 are ignored.
    EXPECT_THAT(enemy.m_OuterForce, IsAt(Vec2(4, 0)));
    // 4 * 10 / 2, the last being the weight. The next hit meets the ship head on with 1 + 1 = 2,
    // and its spin of 10 replaces this one.
    EXPECT_FLOAT_EQ(enemy.m_RotationOuterForce, 20);
    enemy.AddHitForce({6, 5, 0}, {-1, 0, 0});
    EXPECT_FLOAT_EQ(enemy.m_RotationOuterForce, 10);
}

TEST_F(Enemy, SinksOnceHoweverItIsHit) {
    StageEnemyData record = Record(Normal);
    record.Health(0);
    record.Weight(0);
    auto& enemy = AddEnemy(record, {5, 5});
    int deaths = 0;
    m_Stage->EnemyDeadEvent.Add([&] { ++deaths; });
    enemy.AddHitForce({4, 5, 0}, {1, 0, 0});
    // A weight of 0 acts like 1 here, so the spin stays finite: 1 * 10.
    EXPECT_FLOAT_EQ(enemy.m_RotationOuterForce, 10);

    // So large that adding it back gives 0, not the health before the hit.
    enemy.DoDamage(1e9f);
    enemy.DoDamage(5);
    EXPECT_EQ(ShownBelow<GamePlayExplosionFX>(*m_Effects).size(), 1);
    EXPECT_FALSE(enemy.m_Collider->IsEnabled());
    Play(48);
    EXPECT_EQ(deaths, 0);
    Play(60);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(enemy.IsActiveSelf());
}

TEST_F(Enemy, AShipSunkAfterTheDefendLineSinksAgainButDiesOnceWhenTheFirstSinkingEnds) {
    auto& enemy = AddEnemy(Shoot, {5, 5});
    int deaths = 0;
    m_Stage->EnemyDeadEvent.Add([&] { ++deaths; });
    enemy.DefendLinePass();
    Play(25);
    enemy.DoDamage(1e9f);
    // Sinking at the line does not shield the ship from damage, so the second blow shows its own
    // explosion.
    EXPECT_EQ(ShownBelow<GamePlayExplosionFX>(*m_Effects).size(), 2);
    Play(30);
    // 55 steps after the line but only 30 after the blow, so it is the first sinking that ended.
    // The later 30 steps would let the second one report as well.
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(enemy.IsActiveSelf());
    Play(30);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Enemy, CollectsDamageIntoOneNumberAndHealsUpToItsMaximum) {
    auto& enemy = AddEnemy(Normal, {5, 5});
    enemy.DoDamage(3.3f);
    enemy.DoDamage(4.6f);
    Play(22);
    enemy.Heal(10);
    // 3.3 + 4.6 = 7.9 is summed first and then cut to 7. The heal shows its full 10, though only
    // 7.9 of it was needed.
    EXPECT_THAT(FloatingTexts(), ElementsAre("-7", "+10"));
    EXPECT_EQ(enemy.m_Health, 100);

    enemy.DoDamage(100);
    // A ship that has sunk cannot be healed back.
    enemy.Heal(10);
    EXPECT_EQ(enemy.m_Health, 0);
}

TEST_F(Enemy, BumpsCostHealthOncePerContactButNotTheItemShips) {
    auto& rammer = AddEnemy(Normal, {5, 5});
    auto& cargo = AddEnemy(ItemShip, {5, 6});
    RunSteps();
    EXPECT_LE(rammer.m_MoveSpeed.y, -5);
    EXPECT_GE(cargo.m_MoveSpeed.y, 5);
    Play(3);
    // The record's crash damage of 3 is taken once, however many steps the contact lasts.
    EXPECT_EQ(rammer.m_Health, 97);
    EXPECT_EQ(cargo.m_Health, 100);
}

TEST_F(Enemy, PushesDoNotPileUpWhileThePlayIsHeld) {
    AddRound(Layers::kObstacle, {4.5f, 5});
    auto& enemy = AddEnemy(Normal, {5, 5});
    Play(4);
    EXPECT_GT(enemy.m_OuterForce.x, 1) << "a lasting contact keeps pushing";
    // Steps without a play tick: the force neither fades nor grows, even though the ship still
    // overlaps the obstacle.
    RunSteps(2);
    const Vec3 held = enemy.m_OuterForce;
    RunSteps(100);
    EXPECT_EQ(enemy.m_OuterForce, held);
}

TEST_F(Enemy, RammersDealCrashDamageAndThePowderBoatItsBlastInstead) {
    PlayerSubShip& escort = AddEscort({6, 0});
    auto& rammer = AddEnemy(Normal, {0, 1});
    auto& boat = AddEnemy(Explode, {6, 0.8f});
    Play(5);
    EXPECT_EQ(m_Flagship->m_CurHealth, kFleetHealth - 7);
    // The blast deals the special effect value of 12 in place of the crash damage of 7, not on top
    // of it.
    EXPECT_EQ(escort.m_CurHealth, kFleetHealth - 12);
    EXPECT_LT(escort.m_OuterForce.y, 0);
    EXPECT_FALSE(rammer.IsSinking());
    EXPECT_TRUE(boat.IsSinking());
}

TEST_F(Enemy, OnlyDartsAndMusketShipsLiveOnPastTheDefendLine) {
    int passes = 0;
    m_Stage->DefendLinePassEvent.Add([&] { ++passes; });
    float x = 0;
    for (const EnemyKind kind : {Normal, Shoot, Explode, Buff_Shoot, Range_Shoot, Heal, Boss, Dash, Mine, SixShoot,
                                 GunShoot, GunShoot2, GunShoot3, Boss2, Boss3, ItemShip}) {
        // Ten units apart, so each ship meets its own piece of the line and no neighbour.
        AddRound(Layers::kDefendLine, {x += 10, 0});
        auto& enemy = AddEnemy(kind, {x, 0});
        RunSteps();
        const bool lives = kind == Dash || kind == GunShoot || kind == GunShoot2 || kind == GunShoot3;
        EXPECT_EQ(enemy.IsSinking(), !lives) << enemy.GetNode().Name();
    }
    // Each of the 16 kinds reports its pass, including the four that sail on.
    EXPECT_EQ(passes, 16);
}

}  // namespace
}  // namespace corvallen
