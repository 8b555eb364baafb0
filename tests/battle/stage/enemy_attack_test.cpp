/*
 * Checks what each enemy kind does when its charge is full: cannon patterns, mines, healing, the
 * mortar and the musket broadsides. The shared record fills the charge in the third step, so
 * `Play(3)` yields one attack and further ones follow every three steps. Moored ships are moved
 * between steps to bring them in or out of range, and the bullets, smoke, markers and sounds are
 * then read from their managers. Bullets are read in the order they were fired, on which several
 * tests depend.
 */
#include "battle/ships/bullets/game_bullet_object.h"
#include "battle/stage/arena_test.h"
#include "battle/stage/charging_enemy.h"
#include "battle/stage/game_stage_enemy_health_displayer.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"

namespace corvallen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum EnemyKind;
using enum GamePlayBulletType;

class EnemyAttack : public ArenaTest {
protected:
    std::vector<GameBulletObject*> Bullets() const { return m_Bullets->ActiveBullets(); }

    /// The bullets that fly within 15 degrees of that direction.
    int CountTowards(Vec3 direction) const {
        return std::ranges::count_if(Bullets(),
                                     [&](auto* shot) { return PlaneAngle(shot->m_MoveSpeed, direction) < 15; });
    }
};

struct Ball {
    /// From the heading, counter-clockwise.
    float turn;
    // The defaults are the three special effect values of `Record`, passed on unchanged; a pattern
    // names only what differs.
    float damage = 12;
    float speed = 6;
    float push = 2;
};
struct Salvo {
    EnemyKind kind;
    std::vector<Ball> balls;
};
class Cannons : public EnemyAttack, public testing::WithParamInterface<Salvo> {};

TEST_P(Cannons, FireTheirPatternWhenTheChargeIsFull) {
    auto& enemy = static_cast<ChargingEnemy&>(AddEnemy(GetParam().kind, {10, 10}));
    Play(2);
    // Two steps give a charge of 2, still short of 2.3.
    EXPECT_THAT(Bullets(), IsEmpty());
    Play();
    // The surplus of 0.7 is dropped, so the intervals stay at three steps.
    EXPECT_EQ(enemy.CurSpecialGauge, 0);
    const auto bullets = Bullets();
    ASSERT_THAT(bullets, SizeIs(GetParam().balls.size()));
    for (std::size_t i = 0; const Ball& ball : GetParam().balls) {
        const GameBulletObject& bullet = *bullets[i++];
        EXPECT_EQ(bullet.m_Type, ENEMY_BULLET);
        EXPECT_THAT(bullet.m_MoveSpeed, IsAt(Rotated(kDown, ball.turn) * ball.speed)) << i;
        EXPECT_FLOAT_EQ(bullet.m_Damage, ball.damage);
        EXPECT_FLOAT_EQ(bullet.m_PushForce, ball.push);
        // The muzzle's offset from the ship and the bullet's sideways speed must have the same
        // sign.
        EXPECT_GE((bullet.Position().x - 10) * bullet.m_MoveSpeed.x, -0.01f) << "a fan spreads; it does not cross";
    }
    const auto effects = ShownBelow<GamePlayAttackFX>(*m_Effects);
    ASSERT_THAT(effects, SizeIs(1)) << "one puff of smoke, and no flash at the muzzles";
    EXPECT_EQ(effects[0]->m_ExplosionType, GamePlayAttackFX_Type::FX_Attack_Smoke);
    EXPECT_THAT(effects[0]->Position(), IsAt(Vec2(10, 10)));
}

Ball Fan(float turn) {
    // A third of the damage, 12 / 3, at full speed, and a push of 2 * 5 / 3.
    return {turn, 4, 6, 10.0f / 3};
}
Ball Weak(float turn) {
    // A third of the damage and half the speed, with the push left as it is.
    return {turn, 4, 3};
}
INSTANTIATE_TEST_SUITE_P(Kinds, Cannons,
                         testing::Values(Salvo{Shoot, {{0}}}, Salvo{Mine, {{0}}},
                                         Salvo{Buff_Shoot, {{0, 12, 6, 10}, {90, 12, 6, 10}, {-90, 12, 6, 10}}},
                                         Salvo{SixShoot, {Fan(50), Fan(30), Fan(10), Fan(-10), Fan(-30), Fan(-50)}},
                                         Salvo{Boss, {{0}, {0}, {0}}},
                                         Salvo{Boss2,
                                               {{0}, Weak(20), Weak(-20), Weak(40), Weak(-40), Weak(60), Weak(-60)}}));

TEST_F(EnemyAttack, TheKeepFiresItsGunsInTurnAndANewVolleyCutsTheOldShort) {
    AddEnemy(Boss3, {10, 10});
    Play(3);
    EXPECT_THAT(Bullets(), SizeIs(1));
    RunSeconds(0.25f);
    EXPECT_THAT(Bullets(), SizeIs(3));
    // Three ticks with no time between them fill the charge while the first volley is still
    // firing.
    for (int step = 0; step < 3; ++step) m_Stage->Process(kStep);
    RunSeconds(2);
    // 3 shots from the volley that was cut short and all 10 of the new one. Had the first gone on,
    // there would be 20.
    EXPECT_THAT(Bullets(), SizeIs(3 + 10));
}

TEST_F(EnemyAttack, TheMineLayerDropsMinesAsternOnARhythmOfTheirOwn) {
    AddEnemy(Mine, {10, 10});
    Play(10);
    std::vector<GamePlayBulletType> types;
    for (const auto* bullet : Bullets()) types.push_back(bullet->m_Type);
    // The guns fire in steps 3, 6 and 9, the mines fall in steps 5 and 10: their charge takes five
    // steps instead of three.
    ASSERT_THAT(types, ElementsAre(ENEMY_BULLET, ENEMY_MINE, ENEMY_BULLET, ENEMY_BULLET, ENEMY_MINE));
    // The bow points towards -y, so one unit astern is y + 1.
    EXPECT_THAT(Bullets()[1]->Position(), IsAt(Vec2(10, 11)));
    EXPECT_EQ(Bullets()[1]->m_MoveSpeed, kZero);
    EXPECT_EQ(Bullets()[1]->m_RemainTimer, 10);
}

TEST_F(EnemyAttack, TheHealerRepairsOnlyOthersWithinItsRange) {
    auto& healer = AddEnemy(Heal, {10, 10});
    auto& near = AddEnemy(Normal, {15.9f, 10});
    auto& atTheEdge = AddEnemy(Normal, {4, 10});
    for (auto* enemy : {&healer, &near, &atTheEdge}) enemy->DoDamage(50);
    Play(3);
    // The range is 6 and excludes its limit: 5.9 away gains 12, exactly 6 away gains nothing, and
    // neither does the healer itself.
    EXPECT_THAT((std::vector{healer.m_Health, near.m_Health, atTheEdge.m_Health}), ElementsAre(50, 62, 50));
}

TEST_F(EnemyAttack, AKindWithoutGunsReportsAShotButFiresAndHealsNothing) {
    int shots = 0;
    m_Stage->EnemyShootEvent.Add([&] { ++shots; });
    auto& wounded = AddEnemy(Dash, {12, 10});
    wounded.DoDamage(50);
    // Calls `Shoot` directly, without a charge. The healer is only 2 away from the wounded ship,
    // yet its repair hangs on the charge and not on the shot.
    for (const EnemyKind kind : {Normal, ItemShip, Dash, Explode, Heal}) AddEnemy(kind, {10, 10}).Shoot();
    EXPECT_EQ(shots, 5);
    EXPECT_THAT(ShownBelow<GamePlayAttackFX>(*m_Effects), SizeIs(2)) << "the first two smoke";
    EXPECT_THAT(Bullets(), IsEmpty());
    EXPECT_EQ(wounded.m_Health, 50);
}

TEST_F(EnemyAttack, TheMortarMarksAndHitsTheFlagshipFirstAndDrainsWithoutATarget) {
    PlayerSubShip& escort = AddEscort({3, 5});
    auto& mortar = static_cast<ChargingEnemy&>(AddEnemy(Range_Shoot, {0, 5}));
    const auto markers = [&] {
        auto shown = ShownBelow<GamePlayAttackFX>(*m_Effects);
        // Drops the smoke, which is an attack effect too, and leaves the target marks.
        std::erase_if(shown, [](auto* fx) { return fx->m_ExplosionType != GamePlayAttackFX_Type::FX_Attack_Target; });
        return shown;
    };
    Play(5);
    // Step 3 strikes the flagship, 5 away, although the escort is nearer at 3.
    EXPECT_EQ(m_Flagship->m_CurHealth, kFleetHealth - 12);
    EXPECT_EQ(escort.m_CurHealth, kFleetHealth);

    Moor(*m_Flagship, {0, -5});
    // Steps 4 and 5 charged over the flagship. It is now 10 away, and step 6 strikes the escort
    // without starting the charge again.
    Play();
    EXPECT_EQ(escort.m_CurHealth, kFleetHealth - 12) << "the charge carries over";
    EXPECT_THAT(ShownBelow<GamePlayExplosionFX>(*m_Effects).back()->Position(), IsAt(Vec2(0, -5)))
        << "the blast shows at the flagship";
    Play(2);
    ASSERT_THAT(markers(), SizeIs(1));
    EXPECT_THAT(markers()[0]->Position(), IsAt(Vec2(3, 5)));

    escort.SetActive(false);
    Play();
    EXPECT_EQ(escort.m_CurHealth, kFleetHealth - 24) << "a hidden escort is still a target";
    EXPECT_THAT(markers(), SizeIs(1));

    // Neither ship is in range now, so the mark must go and no charge may gather.
    Moor(escort, {20, 5});
    Play(3);
    EXPECT_EQ(mortar.CurSpecialGauge, 0);
    EXPECT_THAT(markers(), IsEmpty());

    Moor(*m_Flagship, {0, 0});
    Play();
    // Sinks the mortar just after it has found the flagship again; its mark must not outlive it.
    mortar.DoDamage(100);
    Play(55);
    EXPECT_THAT(markers(), IsEmpty());
}

TEST_F(EnemyAttack, ASunkShipKeepsItsMarkAndItsChargeBarAsTheyWereAndOneAtTheLineItsHealthBar) {
    const auto shown = [](const GameStageEnemyHealthDisplayer* bar) { return bar->m_HealthSprite->IsActiveSelf(); };
    auto& sunk = static_cast<ChargingEnemy&>(AddEnemy(Record(Shoot), {10, 10}, true));
    Play(2);
    sunk.DoDamage(100);
    Play();
    EXPECT_FALSE(shown(sunk.m_HealthDisplayer));
    ASSERT_TRUE(shown(sunk.m_SpecialGauge));
    // The charge stopped at 2 of 2.3 when the ship sank. The tick that followed added nothing.
    EXPECT_FLOAT_EQ(sunk.m_SpecialGauge->m_HealthSprite->m_Clip.Size().x, 2 / 2.3f);
    EXPECT_TRUE(sunk.m_MarkerSprite->IsActiveSelf());

    auto& crossing = static_cast<ChargingEnemy&>(AddEnemy(Shoot, {-10, 10}));
    // Sinks the ship without damage, so its health is not empty and the bar has no cause to hide.
    crossing.DefendLinePass();
    Play();
    ASSERT_TRUE(crossing.IsSinking());
    EXPECT_TRUE(shown(crossing.m_HealthDisplayer));
    EXPECT_TRUE(shown(crossing.m_SpecialGauge));
}

TEST_F(EnemyAttack, MusketsHoldTheirChargeUntilAShipIsInAnArc) {
    AddEnemy(GunShoot, {0, 4});
    // 33 degrees off the beam is just outside the arc, and 32, tried below, is just inside.
    AddEscort(Vec2(0, 4) + Vec2(Rotated(kRight, 33)) * 4.0f);
    // Exactly 6 away is out of range. The third escort is well within range but hidden, which
    // rules it out for muskets.
    AddEscort({-6, 4});
    AddEscort({-3, 4}).SetActive(false);
    Play(10);
    EXPECT_THAT(Bullets(), IsEmpty());

    Moor(*m_Flagship, {5, 4});
    Moor(*m_Escorts[0], Vec2(0, 4) + Vec2(Rotated(kRight, 32)) * 4.0f);
    // The held charge fires in the first of these steps. The next volley needs three more, so it
    // comes with the single step below.
    Play(3);
    EXPECT_THAT(Bullets(), SizeIs(4));
    // The flagship is 5 away and the escort 4. Shots at the escort would go 32 degrees off and
    // miss the 15 degree window.
    EXPECT_EQ(CountTowards(kRight), 4) << "the flagship wins a side";
    EXPECT_GT(Bullets()[0]->Position().x, 0);

    Moor(*m_Escorts[1], {-5.9f, 4});
    Play();
    EXPECT_EQ(CountTowards(kRight), 8);
    // Each side looks for its own target, but both draw on one charge and fire together.
    EXPECT_EQ(CountTowards(kLeft), 4);
}

TEST_F(EnemyAttack, ShotsFadeWithTheDistanceAndAVolleyRattlesFourTimes) {
    const auto volumes = [](FX_SOUND sound) {
        std::vector<float> heard;
        for (const GameAudioObject* voice : Managers::Audio()->Voices()) {
            if (voice->Holds(sound)) heard.push_back(voice->Source().Volume());
        }
        return heard;
    };
    AddEnemy(Shoot, {0, -4});
    AddEnemy(Shoot, {0, 12});
    AddEnemy(GunShoot, {2.5f, 0});
    Play(3);
    // The first ship is 4 from the flagship, the second 12, where the sound has faded to nothing
    // but still takes a voice.
    EXPECT_THAT(volumes(FX_SOUND::FX_BULLET_SHOOT_ENEMY), ElementsAre(testing::FloatEq(0.6f), 0));

    // Each is silenced once it has been counted.
    std::vector<float> rattle;
    for (int frame = 0; frame < 30; ++frame) {
        for (const float volume : volumes(FX_SOUND::FX_BULLET_SHOOT_GUN)) rattle.push_back(volume);
        // A voice that went on playing would be counted again in the next frame.
        StopAllFX();
        RunFrames();
    }
    EXPECT_THAT(rattle, testing::AllOf(SizeIs(4), testing::Each(testing::FloatEq(0.2f))));
}

TEST_F(EnemyAttack, TheTowerShipFiresHalfItsGunsToASide) {
    AddEnemy(GunShoot3, {5, 0});
    Play(3);
    // The flagship lies to its left, so the six guns on the right stay silent.
    EXPECT_EQ(CountTowards(kLeft), 6);
    EXPECT_THAT(Bullets(), SizeIs(6));
}

TEST_F(EnemyAttack, TheRaidersBroadsideIsFiveTimesSlowerThanItsBowGun) {
    AddEnemy(GunShoot2, {0, 5});
    AddEscort({5, 5});
    Play(10);
    // The bow gun fires in steps 3, 6 and 9. The broadside needs 5 * 2.3 = 11.5 units, which it
    // reaches in step 12.
    EXPECT_EQ(CountTowards(kDown), 3);
    EXPECT_EQ(CountTowards(kRight), 0);
    Play(2);
    EXPECT_EQ(CountTowards(kRight), 4);
    EXPECT_EQ(Bullets().front()->m_Type, ENEMY_GUN);
    EXPECT_FLOAT_EQ(Bullets().front()->m_Damage, 12);
    // The last bullet belongs to the broadside, which turns the record's damage of 12 into 15 and
    // its push of 2 into 0.5.
    EXPECT_FLOAT_EQ(Bullets().back()->m_Damage, 15);
    EXPECT_FLOAT_EQ(Bullets().back()->m_PushForce, 0.5f);
}

}  // namespace
}  // namespace corvallen
