/*
 * Fires bullets over a test sea and checks whom they hit, how they push, and how they end and get
 * reused. Shoot() goes through the shared manager and hands back the new bullet. RunSteps delivers
 * the contacts, while Bullets().Process moves and ages the bullets, so a test picks the part it
 * needs by the call it makes. The rocket is apart from this: it is instantiated directly and
 * processed by the test after each frame.
 */
#include "battle/ships/bullets/game_bullet_kinds.h"
#include "battle/ships/bullets/singijeon_bullet.h"
#include "battle/ships/sea_test.h"
#include "engine/render/sprite.h"
#include "scenes/battle/bullet_templates.h"

namespace corvallen {
namespace {

using enum GamePlayBulletType;
using testing::ElementsAre;

class Bullet : public SeaTest {
protected:
    // Relies on the manager adding a new shot at the end of its active list. A life of 0 still
    // gives a bullet one pass of flight.
    static GameBulletObject& Shoot(GamePlayBulletType type, Vec3 from, Vec3 velocity = kRight, int team = kTeamPlayer,
                                   float life = 1) {
        Bullets().ShootBullet(type, kDamage, from, velocity, kPush, 1, team, life);
        return *Bullets().ActiveBullets().back();
    }
};

TEST_F(Bullet, HitsBySideAndTeam) {
    PlayerShip& own = Launch(1, {0, 0});
    PlayerShip& rival = Launch(1, {4, 0}, kTeamOpponent);
    PlayerSubShip& ownEscort = LaunchEscort(1, own, {8, 0});
    PlayerSubShip& rivalEscort = LaunchEscort(1, rival, {12, 0});
    GameStageEnemyObject& enemy = LaunchEnemy({16, 0});
    AddRock({20, 0});
    // A rock has no health; this value fills its place in the list and never drops, so its mark
    // can be a stop or a miss but not a hit.
    float rock = 0;
    // Listed in the order of their places, 4 apart from x = 0, because the loop below finds each
    // target by adding 4.
    float* const healths[] = {&own.m_CurHealth,         &rival.m_CurHealth, &ownEscort.m_CurHealth,
                              &rivalEscort.m_CurHealth, &enemy.m_Health,    &rock};

    // A mark for each of the six in that order: x is a hit, o stops the bullet unharmed.
    const struct {
        GamePlayBulletType type;
        int team;
        std::string_view outcome;
    } cases[] = {{PLAYER_BULLET, kTeamPlayer, ".x.xxo"}, {PLAYER_BULLET, kTeamOpponent, "x.x.xo"},
                 {PLAYER_ARROW, kTeamPlayer, ".x.xxo"},  {PLAYER_FIRE, kTeamPlayer, ".x.xxo"},
                 {PLAYER_MINE, kTeamPlayer, ".x.xx."},   {ENEMY_BULLET, kTeamEnemy, "xxxx.o"},
                 {ENEMY_GUN, kTeamEnemy, "xxxx.o"},      {ENEMY_MINE, kTeamEnemy, "xxxx.o"}};
    // Read ".x.xxo" as: passes over the player's ship and escort, hits the rival, its escort and
    // the enemy, and is stopped by the rock. A player's mine ends in a dot instead, as a rock does
    // not stop it.
    for (const auto& [type, team, expected] : cases) {
        std::string outcome;
        for (float x = 0; float* health : healths) {
            *health = kHealth;
            const GameBulletObject& bullet = Shoot(type, {x, 0, 0}, kRight, team);
            RunSteps(2);
            outcome += !bullet.IsFree() ? '.' : *health == kHealth - kDamage ? 'x' : 'o';
            // A bullet that stopped at nothing is still active and must go before the next target
            // is tried.
            ClearBullets();
            x += 4;
        }
        EXPECT_EQ(outcome, expected) << static_cast<int>(type);
    }
    EXPECT_EQ(Battle().PlayerHitCount, 6);
}

TEST_F(Bullet, PushesAlongItsFlightButAMineAwayFromItself) {
    const PlayerShip& rival = Launch(1, {5, 0}, kTeamOpponent);
    const GameStageEnemyObject& enemy = LaunchEnemy({0, 0});
    Shoot(PLAYER_BULLET, {5, 0, 0}, kDown * 20.0f);
    Shoot(PLAYER_MINE, {0.3f, 0, 0}, kZero);
    RunSteps(1);
    // The flight speed of 20 gives only the direction; the size of the push is kPush.
    EXPECT_THAT(rival.m_OuterForce, IsAt(0.0f, -kPush));
    // The whole push, away in the plane, though the mine lies on another depth than the enemy.
    EXPECT_THAT(enemy.m_OuterForce, IsAt(-kPush, 0.0f));
}

TEST_F(Bullet, AFlameBurnsWhatItListsUntilItGoesOut) {
    GameStageEnemyObject& held = LaunchEnemy({20, 0});
    GameStageEnemyObject& freed = LaunchEnemy({-20, 0});
    // The damage counts per second, so a pass costs kDamage * kStep. In its life of three steps
    // the flame burns the held enemy in three passes, and the freed one in the first alone.
    auto& flame = static_cast<GameBulletObject_Player_Fire&>(Shoot(PLAYER_FIRE, kZero, kUp, kTeamPlayer, 3 * kStep));
    // Filled by hand in place of contacts, so the test decides exactly who burns.
    flame.m_HitEnemyObject = {held, freed};
    Bullets().Process(kStep);
    flame.OnContactExit(*freed.GetNode().Get<Collider>());
    Bullets().Process(kStep);
    EXPECT_FLOAT_EQ(held.m_Health, kHealth - 2 * kDamage * kStep);
    EXPECT_FLOAT_EQ(freed.m_Health, kHealth - kDamage * kStep);

    // It goes out with its list emptied, and burns nothing in its last step.
    while (!flame.IsFree()) Bullets().Process(kStep);
    EXPECT_TRUE(flame.m_HitEnemyObject.empty());
    EXPECT_FLOAT_EQ(held.m_Health, kHealth - 3 * kDamage * kStep);
}

TEST_F(Bullet, OneThatTouchesTwoShipsHitsOneAndComesBackOnce) {
    const GameStageEnemyObject& first = LaunchEnemy({-0.4f, 0});
    const GameStageEnemyObject& second = LaunchEnemy({0.4f, 0});
    GameBulletObject& bullet = Shoot(PLAYER_BULLET, kZero);
    RunSteps(2);
    // Either enemy may be the one struck, so the sum is checked: one kDamage gone in total.
    EXPECT_EQ(first.m_Health + second.m_Health, 2 * kHealth - kDamage);

    // A pass of no time lets the manager take the spent bullet back without moving anything.
    Bullets().Process(0);
    GameBulletObject& bystander = Shoot(PLAYER_ARROW, kZero);
    // Reports the same bullet gone a second time. Were it stored twice, the next two shots would
    // share one object; instead the first gets it and the second gets another. The bystander must
    // stay active.
    Bullets().BulletGoneEvent(bullet);
    EXPECT_EQ(&Shoot(PLAYER_BULLET, kZero), &bullet);
    EXPECT_NE(&Shoot(PLAYER_BULLET, kZero), &bullet);
    EXPECT_THAT(Bullets().ActiveBullets(), ElementsAre(&bystander, &bullet, testing::_));
}

TEST_F(Bullet, ThePassMovesEveryOneThoughOthersLeave) {
    // With no life it leaves in the first pass, after moving 0.25. A loop that skipped its
    // neighbour on removal would leave the fire at 0.75 instead of 1.
    GameBulletObject& brief = Shoot(PLAYER_BULLET, kZero, kRight, kTeamPlayer, 0);
    GameBulletObject& fire = Shoot(PLAYER_FIRE, kZero, kUp);
    GameBulletObject& mine = Shoot(PLAYER_MINE, kZero, kZero, kTeamOpponent, 10);
    for (int step = 0; step < 4; ++step) Bullets().Process(0.25f);
    EXPECT_THAT(Bullets().ActiveBullets(), ElementsAre(&fire, &mine));
    EXPECT_THAT(brief.Position(), IsAt(0.25f, 0.0f));
    EXPECT_THAT(fire.Position(), IsAt(0, 1));
    EXPECT_EQ(fire.m_BulletSprite->Scale(), Vec2(1));
    EXPECT_EQ(fire.m_BulletSprite->Alpha(), 0.75f);

    // After four passes the fire's age equals its life of 1 and it is still active; the fifth
    // takes it over.
    Bullets().Process(0.25f);
    EXPECT_THAT(Bullets().ActiveBullets(), ElementsAre(&mine));
    EXPECT_EQ(mine.m_BulletSprite->SpriteName(), "mine2");
    mine.OnBorderHit();
    // Follows the loss of the opponent's mine, so a reused bullet must get the picture of its new
    // side.
    EXPECT_EQ(Shoot(PLAYER_MINE, kZero, kZero).m_BulletSprite->SpriteName(), "bomb_red");
}

TEST_F(Bullet, ARocketWaitsFliesAndBurstsOnce) {
    SingijeonBullet& rocket = Instantiate<SingijeonBullet>(BuildSingijeonBullet);
    // The frame counts bracket the events: at 29 the rocket still waits out its delay, at 87 it is
    // under way, at 93 it has burst at its goal, and at 125 it is done.
    const auto run = [&](int frames) {
        while (frames-- > 0) {
            m_Driver->RunFrame();
            rocket.Process();
        }
    };
    rocket.m_MoveFactor = 1;
    rocket.ShootBullet(0.5f, {0, -10, 0}, {0, 2, 0});
    run(29);
    EXPECT_THAT(rocket.Position(), IsAt(0, -10));
    run(58);
    // The collider is off during the flight, so the rocket can harm only where it bursts.
    EXPECT_FALSE(rocket.m_Collider->IsShown());
    run(6);
    EXPECT_THAT(rocket.Position(), IsAt(0, 2));
    EXPECT_TRUE(rocket.m_Collider->IsShown() && rocket.isPlaying);
    EXPECT_FALSE(rocket.m_MissileAnimation->IsShown());
    run(32);
    EXPECT_FALSE(rocket.m_Collider->IsShown() || rocket.isPlaying);

    // The rocket keeps the picture's own bearing, even on a way down.
    rocket.ShootBullet(0, {0, 2, 0}, {0, -10, 0});
    EXPECT_EQ(rocket.m_MissileAnimation->GetNode().Angle(), 0);
}

}  // namespace
}  // namespace corvallen
