/*
 * Fires the submarine's bullets, homing missiles, subweapon and special attacks in a bare scene
 * and checks what they leave behind. A test builds its objects through RunRig, lets simulated time
 * pass with RunFrames, RunSteps or RunSeconds, then reads the pooled objects still in use through
 * Taken and TakenNames, and the codes of fallen enemies in m_Codes. Many shots get speed 0, so
 * that they stay where they are put and can be counted or watched as they turn. Steps inside a
 * test build on one another: time already run counts towards a missile's life or an attack's
 * phase.
 */
#include "battle/effects/qx_camera_shake.h"
#include "battle/game_manager.h"
#include "engine/anim/sprite_animator.h"
#include "run/run_rig.h"

namespace corvallen {
namespace {

using namespace testing;

// These strings serve twice: as the pool to spawn from and as the node name by which Taken and
// TakenNames tell a bullet from a missile.
constexpr const char* kBullet = "SubmarineBulletObject";
constexpr const char* kMissile = "SubmarineBulletObject_Missile";

/// A battle controller that only carries the camera shake.
struct ShakeOnlyBattle : GameManager {
    void OnCreate() override {}
    void OnFirstFrame() override {}
    void OnFrame() override {}
};

class WeaponsTest : public RunRig {
protected:
    // Takes a shot from its pool, loads it, then launches it from the given point at angle 0. The
    // pool must exist, because the spawned pointer is used unchecked. A missile comes back as its
    // base type too, so a test that needs the missile's own methods has to cast.
    static SubmarineBulletObject& Shoot(const char* name, Vec2 from, float speed, int type = 0) {
        auto& bullet = *PoolManager::Spawn<SubmarineBulletObject>(name);
        bullet.ResetFireBulletAction("Bullet_1_1", type, 4, speed, 1);
        bullet.FireBulletAction({from, 0});
        return bullet;
    }
};

TEST_F(WeaponsTest, EachSubmarineHasItsVolleyAndThePowerShotReplacesIt) {
    const struct {
        int number;
        bool powerShot;
        std::vector<std::string> shots;
    } cases[] = {
        {1, false, {"bullet Bullet_1_7 0 0.00"}},
        {2, false, {"bullet Bullet_2_2 -7 0.00", "bullet Bullet_2_7 0 0.00", "bullet Bullet_2_2 7 0.00"}},
        {4, false, {"missile Bullet_4_2 -7 0.00", "bullet Bullet_4_7 0 0.00", "missile Bullet_4_2 7 0.00"}},
        {4, true, {"bullet Bullet_4_7 0 0.05", "bullet Bullet_4_7 0 -0.05"}},
    };
    for (const auto& c : cases) {
        // Clears the previous case away; its shots would otherwise still be among those that Taken
        // returns.
        Reset();
        Submarine& submarine = AddSubmarine(c.number);
        // Level 7 appears as the last number of the straight shots' sprites, as in Bullet_1_7,
        // while the angled side shots of submarines 2 and 4 show 2.
        submarine.BulletLevel(7);
        submarine.SetSubmarineBullet();
        // Has to come before the play state, because the volley that is read leaves within the
        // first frames of play.
        submarine.ChangeStateSubmarinePowerShotEffect(c.powerShot);
        submarine.SetSubmarineStatePlay();
        RunFrames();
        std::vector<std::string> shots;
        for (const Node* shot : Taken()) {
            shots.push_back(fmt::format("{} {} {} {:.2f}", shot->Name() == kMissile ? "missile" : "bullet",
                                        shot->Get<Sprite>()->SpriteName(), RoundToInt(shot->Angle()),
                                        shot->Position().y));
        }
        // Compared without order, since the test makes no claim about which shot of a volley is
        // taken first.
        EXPECT_THAT(shots, UnorderedElementsAreArray(c.shots));
    }
}

TEST_F(WeaponsTest, StartingToFireAgainDoesNotDoubleTheRate) {
    Submarine& submarine = AddSubmarine();
    // Speed 0 keeps the shots from flying off the edge, so that the number still taken equals the
    // number fired.
    submarine.BulletSpeed(0);
    submarine.BulletDelayTime(0.49f);
    submarine.SetSubmarineStatePlay();
    AddSubweapon(submarine).BulletSpeed(0);
    RunFrames();
    // The restart fires at 0, 0.49 and 0.98 s, and the next shot at 1.47 s falls outside the 1.25
    // s. That makes 3, plus the 1 fired before the restart. Had the old routine gone on beside the
    // new one, the count would be higher.
    submarine.StartFireBullet();
    submarine.setSubWeapon_Show();
    RunSeconds(1.25f);
    EXPECT_THAT(Taken(kBullet), SizeIs(1 + 3));
    EXPECT_THAT(Taken("SubweaponBulletObject"), SizeIs(1 + 3));
}

TEST_F(WeaponsTest, TheFiringRoutineGoesByItsName) {
    Submarine& submarine = AddSubmarine();
    submarine.BulletSpeed(0);
    submarine.SetSubmarineStatePlay();
    RunFrames();
    // Stopping by the name constant must reach the routine that the play state started. Only the
    // bullet fired during RunFrames is then left after half a second.
    submarine.StopRoutines(Submarine::kFireBulletRoutine);
    RunSeconds(0.5f);
    EXPECT_THAT(Taken(kBullet), SizeIs(1));
}

TEST_F(WeaponsTest, ASpentBulletHurtsWhatItStillTouchesButLeavesOnce) {
    const EnemyObject& first = AddEnemy({0, 0});
    Shoot(kBullet, {0, 0}, 0);
    RunSteps();
    // Arrives after the bullet has struck but while it can still touch, so this enemy is hurt as
    // well. The bullet itself is then back in its pool, and the single hit effect shows that it
    // left once, not once for each enemy.
    const EnemyObject& second = AddEnemy({0, 0});
    RunSteps(2);
    EXPECT_EQ(first.CurrentHealth(), 6);
    EXPECT_EQ(second.CurrentHealth(), 6);
    EXPECT_THAT(TakenNames(), ElementsAre(EffectName::kBulletHit));
}

TEST_F(WeaponsTest, AnExplosiveBulletHurtsOnlyByItsBlast) {
    const EnemyObject& struck = AddEnemy({0, 0});
    const EnemyObject& beside = AddEnemy({0, 0.17f});
    Shoot(kBullet, {0, 0}, 0, SubmarineBulletObject::kExplosive);
    RunSeconds(1);
    // The equal health is the point: if the struck enemy took a direct hit on top of the blast, it
    // would end lower than its neighbour.
    EXPECT_EQ(struck.CurrentHealth(), 8);
    EXPECT_EQ(beside.CurrentHealth(), 8);
}

TEST_F(WeaponsTest, ABulletEndsAtTheEdgeAndAMissileAfterFiveSeconds) {
    // Both start near the right edge at the same speed, so only their kind can explain the
    // difference. The bullet is gone by 0.2 s; the missile is still there at 0.2 + 4.7 = 4.9 s and
    // gone at 5.1 s.
    Shoot(kBullet, {1.4f, 0}, 1);
    Shoot(kMissile, {1.4f, 0}, 1);
    RunSeconds(0.2f);
    EXPECT_THAT(TakenNames(), ElementsAre(kMissile));
    RunSeconds(4.7f);
    EXPECT_THAT(TakenNames(), ElementsAre(kMissile));
    RunSeconds(0.2f);
    EXPECT_THAT(TakenNames(), IsEmpty());
}

TEST_F(WeaponsTest, AMissileChoosesItsTarget) {
    // The missile stays at the origin, so its angle settles on the bearing of its target. Enemies
    // pile up from case to case and each row depends on those before it. Five waits of 0.8 s make
    // 4 s, which stays within the missile's life of five seconds.
    const Node& missile = Shoot(kMissile, {0, 0}, 0).GetNode();
    const struct {
        Vec2 newcomer;
        float bearing;
        const char* why;
    } cases[] = {{{0.4f, 0.4f}, 45, "the first"},
                 {{0.5f, -0.5f}, 45, "farther"},
                 {{-0.3f, 0.3f}, 135, "nearer"},
                 {{0.7f, 0}, 0, "ahead of a target that is behind"},
                 {{0, -0.35f}, -90, "nearer"}};
    EnemyObject* last = nullptr;
    for (const auto& c : cases) {
        last = &AddEnemy(c.newcomer);
        RunSeconds(0.8f);
        EXPECT_NEAR(missile.Angle(), c.bearing, 0.1f) << c.why;
    }
    // The missile does not pass on to one of the four enemies that remain; losing its target puts
    // the heading straight back to 0.
    last->SetActive(false);
    RunSteps();
    EXPECT_EQ(missile.Angle(), 0);
}

TEST_F(WeaponsTest, AMissileTakesATargetOnlyFromItsSensorsTwoKindsOfSighting) {
    using Sighting = SubmarineBulletObject_Missile::Sighting;
    auto& missile = static_cast<SubmarineBulletObject_Missile&>(Shoot(kMissile, {0, 0}, 0));
    // Placed too far off for the missile's own sensor to report it, so that only the direct calls
    // below can make it a target.
    const Node& beyondReach = AddToucher(RunTag::kEnemy, {0, 1.5f, 0});
    // The value 2 stands for neither kind of sighting and must be ignored, which leaves the
    // heading at 0. The same collider with a proper kind starts the turn.
    missile.ApplyTarget(*beyondReach.Get<Collider>(), static_cast<Sighting>(2));
    RunSteps(3);
    EXPECT_EQ(missile.GetNode().Angle(), 0);
    missile.ApplyTarget(*beyondReach.Get<Collider>(), Sighting::Lasts);
    RunSteps(3);
    EXPECT_GT(missile.GetNode().Angle(), 0);
}

TEST_F(WeaponsTest, AMissileRightOnItsTargetKeepsItsHeading) {
    auto& missile = Shoot(kMissile, {0, 0}, 0);
    // A target at zero distance has no bearing. The heading of 7 would show it if the missile took
    // that as a bearing of 0 and began to turn.
    missile.GetNode().SetAngle(7);
    AddToucher(RunTag::kEnemy, {0, 0, 0});
    RunSteps(3);
    EXPECT_FLOAT_EQ(missile.GetNode().Angle(), 7);
    EXPECT_THAT(missile, IsAt(0, 0));
}

TEST_F(WeaponsTest, AMissileTakenAgainTakesItsFirstTurnFromItsLaunchHeading) {
    auto& missile = Shoot(kMissile, {0, 0}, 0);
    EnemyObject& above = AddEnemy({0, 0.5f});
    RunSeconds(1);
    ASSERT_GT(missile.GetNode().Angle(), 80);
    // Sends the missile back to the pool while it still points almost straight up, so that
    // anything kept from this flight would show in the next one.
    missile.DestroySpriteObject(SubmarineBulletObject::kReturnToPool);
    above.SetActive(false);
    AddEnemy({0.5f, 0});
    // The test means something only if the pool hands out the same object again.
    ASSERT_EQ(&Shoot(kMissile, {0, 0}, 0), &missile);
    missile.GetNode().SetLocalAngle(-7);
    RunSteps();
    // The new target lies at bearing 0 and the first step closes a fifth of the gap: from -7 to
    // -5.6. A heading left over from the first flight, above 80, would give a very different
    // angle.
    EXPECT_NEAR(missile.GetNode().Angle(), -7 * 0.8f, 0.01f);
}

TEST_F(WeaponsTest, ASubweaponTrailsPausesAndEndsWithTheRun) {
    SubweaponObject& subweapon = AddSubweapon(AddSubmarine());
    const auto& animator = *subweapon.GetNode().Get<SpriteAnimator>();
    RunSeconds(2);
    EXPECT_THAT(subweapon, IsAt(-1.1f, 0.25f));

    // The states are set one after another on the same subweapon, and the order alternates: idle
    // has to undo the pause of dead, and the last state has to undo that of the revival.
    const std::pair<void (SubweaponObject::*)(), bool> pausedAfter[] = {
        {&SubweaponObject::SetSubweaponStateDead, true},
        {&SubweaponObject::SetSubweaponStateIdle, false},
        {&SubweaponObject::SetSubweaponStateReviveWait, true},
        {&SubweaponObject::SetSubweaponStateRevive, true},
        {&SubweaponObject::SetSubweaponStatePlayAndNonAttack, false}};
    for (const auto& [set, paused] : pausedAfter) {
        (subweapon.*set)();
        RunSeconds(0.4f);
        EXPECT_EQ(animator.IsPaused(), paused);
    }
    subweapon.SetSubweaponStateGameOver();
    RunFrames();
    // Game over is final. The later call to play must neither bring the subweapon back nor let it
    // fire, so its one end effect is the only pooled object in use.
    subweapon.SetSubweaponStatePlayAndAttack();
    RunFrames();
    EXPECT_FALSE(subweapon.IsActiveSelf());
    EXPECT_THAT(TakenNames(), ElementsAre(EffectName::kSubweaponDead));
}

TEST_F(WeaponsTest, TheLaserBuildsUpBurnsAndHandsTheFiringBack) {
    Submarine& submarine = AddSubmarine();
    // Harmless bullets leave the beam as the only thing that can bring an enemy down.
    submarine.BulletDamage(0);
    submarine.SetSubmarineStatePlay();
    RunFrames();
    auto& laser = Instantiate<SubmarineSpecialAttackLaserObject>(rig::BuildLaser);
    // Of the two enemies only the first is on the beam's line, which is why a single code is
    // expected.
    AddEnemy({1.4f, 0});
    AddEnemy({1.4f, 0.5f});
    laser.Reset(submarine, 20, 1);
    laser.PlaySpecialAttack(0);

    // The checks follow the attack's phases from its start: at 0.2 s it is still building up, at
    // 0.4 s the beam has struck, at 1.4 s the collider is off but the submarine is still
    // invincible and silent, and at 1.7 s the attack is over and bullets fly again.
    RunSeconds(0.2f);
    EXPECT_THAT(m_Codes, IsEmpty());
    EXPECT_FALSE(submarine.isInvincible());
    RunSeconds(0.2f);
    EXPECT_THAT(m_Codes, ElementsAre(111));
    EXPECT_THAT(Taken(EffectName::kLaserFlash), SizeIs(1));
    RunSeconds(1);
    EXPECT_TRUE(submarine.isInvincible());
    EXPECT_FALSE(laser.m_Collider->IsEnabled());
    EXPECT_THAT(Taken(kBullet), IsEmpty());
    RunSeconds(0.3f);
    EXPECT_FALSE(laser.IsPlaying() || submarine.isInvincible() || laser.m_DisplaySprite->IsActiveSelf());
    EXPECT_THAT(Taken(kBullet), Not(IsEmpty()));
}

TEST_F(WeaponsTest, ALaserThatHasNotPlayedHarmsNothing) {
    auto& laser = Instantiate<SubmarineSpecialAttackLaserObject>(rig::BuildLaser);
    laser.Reset(AddSubmarine(), 20, 1);
    // Stands where the beam of a played laser strikes within 0.4 s, so half a second without a
    // code shows that Reset alone arms nothing.
    AddEnemy({1.4f, 0});
    RunSeconds(0.5f);
    EXPECT_THAT(m_Codes, IsEmpty());
}

TEST_F(WeaponsTest, TheBeamStopsAtItsHitObjectUntilThatIsHidden) {
    auto& laser = Instantiate<SubmarineSpecialAttackLaserObject>(rig::BuildLaser);
    laser.Reset(AddSubmarine(), 20, 1);
    Node& wall = SceneRoot().AddChild("Wall", Vec2(0.9f, 0));
    // The beam is cut by this node's position and active flag; the wall needs no collider. With
    // the wall at 0.9 the hit effect sits at 0.7, the clip falls from 1 to 0.5 and the collider
    // from 2.8 to 1.7. Hiding the wall restores the full lengths.
    laser.m_HitObjectTransform = wall;
    RunFrames();
    EXPECT_NEAR(laser.m_DisplaySprite->m_Clip.Size().x, 0.5f, 1e-4f);
    EXPECT_NEAR(laser.m_Collider->m_Size.x, 1.7f, 1e-4f);
    EXPECT_THAT(*laser.m_HitEffectSprite, IsAt(0.7f, 0));

    wall.SetActive(false);
    RunFrames();
    EXPECT_EQ(laser.m_DisplaySprite->m_Clip.Size().x, 1);
    EXPECT_NEAR(laser.m_Collider->m_Size.x, 2.8f, 1e-4f);
    EXPECT_FALSE(laser.m_HitEffectSprite->IsActiveSelf());
}

TEST_F(WeaponsTest, MissilesLandInTurnAndARestartEndsTheOldExplosions) {
    Submarine& submarine = AddSubmarine();
    auto& volley = Instantiate<SubmarineSpecialAttackMissileObject>(rig::BuildMissileVolley);
    volley.Reset(submarine, 30);
    Node& upper = AddEnemy({0.5f, 0.4f}).GetNode();
    const EnemyObject& lower = AddEnemy({0.5f, -0.4f});
    volley.PlaySpecialAttack(0);
    // Asking claims the damage: the second request for the same node gets 0, so repeated contact
    // does not add up. Playing the attack again makes the node liable once more.
    EXPECT_EQ(volley.GetDamage(upper), 30);
    EXPECT_EQ(volley.GetDamage(upper), 0);
    RunSeconds(1.25f);
    EXPECT_FALSE(upper.IsActiveSelf());
    EXPECT_TRUE(lower.IsActiveSelf());

    // Restarts the volley between its upper and lower explosions. One second later there is still
    // only one code, so the lower explosion of the first volley was dropped. By 1.7 s the new
    // volley has struck both places, which makes three.
    volley.PlaySpecialAttack(0);
    EXPECT_EQ(volley.GetDamage(upper), 30);
    AddEnemy({0.5f, 0.4f});
    RunSeconds(1);
    EXPECT_THAT(m_Codes, SizeIs(1));
    RunSeconds(0.7f);
    EXPECT_THAT(m_Codes, SizeIs(3));
    EXPECT_TRUE(submarine.isInvincible());
    RunSeconds(0.2f);
    EXPECT_FALSE(volley.IsPlaying() || submarine.isInvincible());
}

TEST_F(WeaponsTest, ABurstShakesTheCameraThroughTheBattleController) {
    for (const bool controller : {true, false}) {
        Reset();
        QXCameraShake& shake = Spawn<QXCameraShake>();
        // The shake exists in both rounds, but only the battle controller links it to the
        // explosion. Without a controller the burst must still run and leave the camera where it
        // was.
        if (controller) Spawn<ShakeOnlyBattle>()._cameraShakeScript = &shake;
        auto& volley = Instantiate<SubmarineSpecialAttackMissileObject>(rig::BuildMissileVolley);
        volley.Reset(AddSubmarine(), 30);
        RunFrames(2);
        const Vec3 before = Camera::Main()->Position();
        volley.PlaySpecialAttack(0);
        RunSeconds(1.25f);
        EXPECT_EQ(Camera::Main()->Position() != before, controller) << controller;
    }
}

TEST_F(WeaponsTest, WeaponSupportSweepsToShortOfTheEdgeWithOrWithoutBombs) {
    for (const bool hasBombs : {true, false}) {
        Reset();
        auto& support = Instantiate<SubmarineSpecialAttackWeaponSupportObject>(rig::BuildWeaponSupport);
        // Emptied before Reset and play, so that the whole attack runs without a bomb animator.
        // The sweep must still bring down the same enemy.
        if (!hasBombs) support._bombanims.clear();
        support.Reset(AddSubmarine(3), 0);
        EXPECT_EQ(support._sprites.back()->SpriteName(), "Bullet_3_30");
        AddEnemy({1.2f, 0.7f});
        // Beyond the end of the sweep: the enemy at x 1.2 falls, while this one at 1.5 has to
        // survive.
        const EnemyObject& beyond = AddEnemy({1.5f, 0});
        support.PlaySpecialAttack(0.1f);
        RunSeconds(0.5f);
        EXPECT_EQ(Scenes::Find<SpriteAnimator>(support.GetNode()) != nullptr, hasBombs);
        RunSeconds(2.5f);
        EXPECT_THAT(m_Codes, SizeIs(1));
        EXPECT_TRUE(beyond.IsActiveSelf());
        for (const auto& part : support.GetNode().Children()) EXPECT_FALSE(part->IsActiveSelf()) << part->Name();
    }
}

}  // namespace
}  // namespace corvallen
