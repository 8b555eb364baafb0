/*
 * Drives enemies, meteors and the health gauge through contacts, shots and simulated time, then
 * checks the codes they report, the effects out of the pools, the clips they play and the health
 * they have left. The fixture's helpers create an object and, for meteor bullets, route its codes
 * to `m_Codes`, which the rig empties on `Reset`. Objects act while a test runs steps, frames or
 * seconds, so the order of commands and runs is part of what is tested. Positions are in world
 * units on a screen 3 wide and 2 high around the origin.
 */
#include "engine/anim/sprite_animator.h"
#include "run/enemies/health_gauge.h"
#include "run/run_rig.h"

namespace corvallen {
namespace {

using namespace testing;
using enum EnemyObjectType;
using rig::BuildEnemy;

class EnemiesTest : public RunRig {
protected:
    // Fires a pooled bullet at the target's place. The damage is given before the bullet flies,
    // and the three steps let it arrive and take effect before the caller checks anything. A bare
    // toucher with a bullet's tag cannot replace this, since it carries no damage.
    void Hit(const Component& target, float damage) {
        auto& bullet = *PoolManager::Spawn<SubweaponBulletObject>("SubweaponBulletObject");
        bullet.ResetFireBulletAction("subweaponBullet_0", 0, damage, 0);
        bullet.FireBulletAction(target.Position());
        RunSteps(3);
    }

    // The target node sets the meteor's height, 0.5, whatever place the enemy was added at. No
    // time is run here, so the caller decides how much of the warning passes.
    EnemyMeteorObject& LaunchMeteor() {
        auto& meteor = static_cast<EnemyMeteorObject&>(AddEnemy({0, 0}, BuildEnemy<EnemyMeteorObject>));
        meteor.StartPatternObject(&SceneRoot().AddChild("Target", Vec2(0, 0.5f)), 1);
        return meteor;
    }

    // The listener is set before the action starts, so that no code is missed. With `isMomently`
    // false the bullet warns first; with true it is far across the screen after half a second.
    MeteorBulletObject& LaunchMeteorBullet(bool isMomently) {
        auto& meteor = *PoolManager::Spawn<MeteorBulletObject>("MeteorBulletObject");
        meteor.MeteorBulletObjectEvent.Set([this](MeteorBulletObject&, int code) { m_Codes.push_back(code); });
        meteor.MeteorBulletAction(0.5f, 1, isMomently);
        return meteor;
    }

    static bool Plays(const EnemyObject& enemy, const char* clip) {
        return enemy.GetNode().Get<SpriteAnimator>()->IsPlaying(clip);
    }
};

// The code cannot be worked out from the number in the type's name: `Enemy6` gives 116, but
// `Enemy8` gives 111 and `Enemy7` gives 0. Rows without an effect of their own use the default
// one, which the mine replaces.
TEST_F(EnemiesTest, EachKindDiesToBoosterAndSpecialAttackWithItsEffectAndCode) {
    const struct {
        Template<EnemyObject> build;
        int code;
        const char* effect = EffectName::kEnemyDead;
    } cases[] = {
        {BuildEnemy<EnemyNormalObject, Enemy6>, 116},
        {BuildEnemy<EnemyNormalObject, Enemy8>, 111},
        {BuildEnemy<EnemyTwinkleObject, Enemy7>, 0},
        {BuildEnemy<EnemyArmorObject, Enemy3>, 113},
        {BuildEnemy<EnemyExplosionObject, Enemy4>, 114},
        {BuildEnemy<EnemyExplosionScaleObject, Enemy5>, 115},
        {BuildEnemy<EnemyMineObject, Enemy_Mine>, 121, EffectName::kMineDead},
    };
    for (const auto& c : cases) {
        for (const char* tag : {RunTag::kBooster, RunTag::kSpecialAttack}) {
            SCOPED_TRACE(fmt::format("{} by {}", c.code, tag));
            // A fresh scene for each pairing of kind and tag. Without it, codes and effects of the
            // previous death would still be counted, and the exact matches below would fail.
            Reset();
            const EnemyObject& enemy = AddEnemy({0, 0}, c.build);
            Touch(tag, enemy.Position());
            EXPECT_FALSE(enemy.IsActiveSelf());
            EXPECT_THAT(m_Codes, ElementsAre(c.code));
            EXPECT_THAT(TakenNames(), ElementsAre(c.effect));
        }
    }
}

TEST_F(EnemiesTest, ASwellingEnemyGrowsFromItsFirstStepAndAResetKeepsOneRoutine) {
    EnemyObject& swelling = AddEnemy({1, 0}, BuildEnemy<EnemyExplosionScaleObject>);
    RunFrames(3);
    // The reset comes while the enemy is already growing. If the old routine went on beside the
    // new one, both would add to the size and full size would come in about half the time, before
    // the 1.05 seconds below are over.
    swelling.ResetPatternObject(1, 0);
    RunFrames(1);
    EXPECT_GT(swelling.GetNode().LocalScale().x, 0.7f);  // It grows from its first step on.
    RunSeconds(1.05f);
    EXPECT_TRUE(swelling.IsActiveSelf());
}

TEST_F(EnemiesTest, NothingReachesAnEnemyBeyondTheRightEdge) {
    // The limit lies between 1.58 and 1.6, a little outside the visible edge at 1.5. The first
    // enemy stays in the scene, so the second is placed half a unit higher, where its toucher
    // cannot reach both. A single code at the end then belongs to the second.
    AddEnemy({1.6f, 0});
    Touch(RunTag::kBooster, {1.6f, 0, 0});
    EXPECT_THAT(m_Codes, IsEmpty());
    AddEnemy({1.58f, 0.5f});
    Touch(RunTag::kBooster, {1.58f, 0.5f, 0});
    EXPECT_THAT(m_Codes, SizeIs(1));
}

TEST_F(EnemiesTest, AHitPlaysTheDamageClipAndExactlyNoHealthKills) {
    EnemyObject& enemy = AddEnemy({0, 0});
    enemy.ResetPatternObject(1, 2);
    const Node& mark = *enemy.GetNode().Find("Mark");
    // The two shots take 15 and 5 from a health of 20. The first leaves 5, so the enemy plays its
    // damage clip and shows the mark; the second leaves exactly 0, which must count as dead.
    Hit(enemy, 15);
    EXPECT_TRUE(Plays(enemy, "Ani_Enemy1_damaged") && mark.IsActiveSelf());
    RunSeconds(0.3f);
    EXPECT_TRUE(Plays(enemy, "Ani_Enemy1_idle") && !mark.IsActiveSelf());
    Hit(enemy, 5);
    EXPECT_THAT(m_Codes, ElementsAre(111));
}

TEST_F(EnemiesTest, OneWithoutAnAnimatorIsHurtOnlyByRealShots) {
    const EnemyObject& enemy = AddEnemy({0, 0}, [](Node& root) -> EnemyObject& {
        root.Add<SphereCollider>(0.1f);
        auto& bare = root.Add<EnemyNormalObject>();
        bare._enemyObjectType = Enemy2;
        bare.initEnemyHealth = 2;
        return bare;
    });
    // These touchers have the tags of shots but no damage to give. Health must still be 2
    // afterwards, which is why one real shot of 1 leaves exactly 1 and a second one kills.
    for (const char* tag : {RunTag::kBullet, RunTag::kSubweaponBullet, RunTag::kBlast}) Touch(tag, enemy.Position());
    Hit(enemy, 1);
    EXPECT_EQ(enemy.CurrentHealth(), 1);
    Hit(enemy, 1);
    EXPECT_THAT(m_Codes, ElementsAre(112));
}

TEST_F(EnemiesTest, OneWithoutATypeNeitherAnimatesNorLeaves) {
    const EnemyObject& enemy = AddEnemy({0, 0}, BuildEnemy<EnemyNormalObject, Enemy_None>);
    Hit(enemy, 1);
    EXPECT_FALSE(enemy.GetNode().Find("Mark")->IsActiveSelf());
    // Damage that would kill a typed enemy leaves this one active, and no code is reported.
    Hit(enemy, 100);
    EXPECT_TRUE(enemy.IsActiveSelf());
    EXPECT_THAT(m_Codes, IsEmpty());
}

TEST_F(EnemiesTest, ArmorBurstsIntoASecondPhaseInEachLife) {
    EnemyObject& enemy = AddEnemy({0, 0}, BuildEnemy<EnemyArmorObject>);
    for (std::size_t life = 0; life < 2; ++life) {
        // The first 100 damage ends the outer phase, not the life: health becomes 7, a burst is
        // shown and no code is reported. The excess damage is not carried over into the second
        // phase.
        Hit(enemy, 100);
        EXPECT_FLOAT_EQ(enemy.CurrentHealth(), 7);
        EXPECT_THAT(Taken(EffectName::kEnemyDead), SizeIs(1));
        Touch(RunTag::kSubmarine, enemy.Position());
        EXPECT_TRUE(Plays(enemy, "Ani_Enemy1_sub_damaged"));
        RunSeconds(0.3f);
        EXPECT_TRUE(Plays(enemy, "Ani_Enemy1_sub_idle"));
        // Codes are not cleared between lives. On the first pass the count goes from 0 to 1 and on
        // the second from 1 to 2, so a code sent by the break itself would show up here.
        EXPECT_THAT(m_Codes, SizeIs(life));
        Hit(enemy, 7);
        EXPECT_THAT(m_Codes, SizeIs(life + 1));
        // The bursts need time to return to their pool, or the next life would count more than
        // one. The dead enemy is inactive, so it is activated again before its reset.
        RunSeconds(2);
        enemy.SetActivePatternObject(true);
        enemy.ResetPatternObject(1, 0);
    }
}

TEST_F(EnemiesTest, ASpecialAttackThatCannotKillAnArmorStillBreaksIt) {
    EnemyObject& armor = AddEnemy({0, 0}, BuildEnemy<EnemyArmorObject>);
    // With both numbers at zero the reset leaves the armor no health for the attack to take away.
    armor.initEnemyHealth = armor.initEnemyIncreaseHealth = 0;
    armor.ResetPatternObject(1, 0);
    Touch(RunTag::kSpecialAttack, armor.Position());
    ASSERT_TRUE(armor.IsActiveSelf());
    // The break does not change the clip by itself. The first phase's idle goes on until the next
    // contact, which then plays the second phase's damage clip.
    EXPECT_TRUE(Plays(armor, "Ani_Enemy1_idle"));
    Touch(RunTag::kSubmarine, armor.Position());
    EXPECT_TRUE(Plays(armor, "Ani_Enemy1_sub_damaged"));
    RunSeconds(0.3f);
    EXPECT_TRUE(Plays(armor, "Ani_Enemy1_sub_idle"));
    Hit(armor, 1);
    EXPECT_THAT(m_Codes, ElementsAre(111));
    EXPECT_THAT(Taken(EffectName::kEnemyDead), SizeIs(1));
}

TEST_F(EnemiesTest, ExplosionKindsDetonateByPlaceOrBySizeWithoutACode) {
    // The place limit lies between -0.73 and -0.71, so of this pair just the left one goes off.
    // The swelling enemy stands far to the right, where its size is the only thing that can end
    // it, somewhere between about 1.05 and 1.65 seconds.
    const EnemyObject& left = AddEnemy({-0.73f, 0}, BuildEnemy<EnemyExplosionObject>);
    const EnemyObject& right = AddEnemy({-0.71f, 0.5f}, BuildEnemy<EnemyExplosionObject>);
    const EnemyObject& swelling = AddEnemy({1, 0}, BuildEnemy<EnemyExplosionScaleObject>);
    RunFrames(2);
    EXPECT_FALSE(left.IsActiveSelf());
    EXPECT_THAT(TakenNames(), ElementsAre(EffectName::kEnemyExplosion));
    RunSeconds(1.05f);
    EXPECT_TRUE(swelling.IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(swelling.IsActiveSelf());
    EXPECT_TRUE(right.IsActiveSelf());
    EXPECT_THAT(m_Codes, IsEmpty());
}

TEST_F(EnemiesTest, AMineSwallowsBulletsAndAPauseDoesNotUndoItsDeath) {
    EnemyObject& mine = AddEnemy({0, 0}, BuildEnemy<EnemyMineObject, Enemy_Mine>);
    Hit(mine, 100);
    EXPECT_THAT(TakenNames(), ElementsAre(EffectName::kSubweaponHit));
    mine.AnimationPause();
    RunFrames(3);
    EXPECT_FLOAT_EQ(mine.GetNode().Angle(), 15);

    mine.DestroyPatternObject(DestroyType::kKill);
    // The mine is paused when it is killed, and is resumed and paused again before a frame runs.
    // The death must still be reported, and once.
    mine.AnimationResume();
    mine.AnimationPause();
    RunFrames();
    EXPECT_THAT(m_Codes, ElementsAre(121));
}

TEST_F(EnemiesTest, AMeteorWarnsAnewAfterAPauseAndCrossesTheScreen) {
    EnemyMeteorObject& meteor = LaunchMeteor();
    RunSeconds(0.5f);
    // The pause returns the warning that was showing. After the resume a full new one is due: had
    // the first half second counted, the warning would have lasted 1.4 seconds after the next run
    // and the meteor would already have left its start at 1.6.
    meteor.AnimationPause();
    RunFrames();
    EXPECT_THAT(TakenNames(), IsEmpty());
    meteor.AnimationResume();
    RunSeconds(0.9f);
    EXPECT_THAT(meteor, IsAt(1.6f, 0.5f));
    EXPECT_THAT(TakenNames(), ElementsAre(EffectName::kMeteorWarning));
    RunSeconds(0.8f);
    EXPECT_FALSE(meteor.isDone());
    RunSeconds(0.3f);
    // A pause after the crossing must neither undo `isDone` nor bring up another warning.
    meteor.AnimationPause();
    meteor.AnimationResume();
    EXPECT_TRUE(meteor.isDone());
    EXPECT_THAT(TakenNames(), IsEmpty());
}

TEST_F(EnemiesTest, AMeteorFliesOnlyOnceItsWarningHasLastedMoreThanASecond) {
    // Sixteen frames that add up to exactly one second.
    constexpr float kSixteenth = 0.0625f;
    LaunchMeteor();
    // The warning may take up to three frames to appear, and the second is counted from the frame
    // that shows it. A sixteenth is exact in binary, so sixteen additions give precisely 1 and the
    // seventeenth frame is the first one past it.
    for (int frames = 0; TakenNames().empty(); ++frames) {
        ASSERT_LT(frames, 3);
        m_Engine->RunFrame(kSixteenth);
    }
    for (int frame = 1; frame <= 16; ++frame) m_Engine->RunFrame(kSixteenth);
    EXPECT_THAT(TakenNames(), ElementsAre(EffectName::kMeteorWarning));
    m_Engine->RunFrame(kSixteenth);
    EXPECT_THAT(TakenNames(), IsEmpty());
}

TEST_F(EnemiesTest, EveryWayOutOfAWarningReturnsIt) {
    // There is no `Reset` between the rows, so a warning left over from the removal would make
    // three in the second row. The codes of both rows gather in one list, checked after the loop.
    for (const int destroyType : {DestroyType::kRemove, DestroyType::kKill}) {
        EnemyMeteorObject& meteor = LaunchMeteor();
        MeteorBulletObject& bullet = LaunchMeteorBullet(false);
        RunSeconds(0.2f);
        EXPECT_THAT(Taken(EffectName::kMeteorWarning), SizeIs(2));
        meteor.DestroyPatternObject(destroyType);
        bullet.DestroySpriteObject(destroyType);
        RunFrames(3);
        EXPECT_THAT(Taken(EffectName::kMeteorWarning), IsEmpty());
    }
    EXPECT_THAT(m_Codes, ElementsAre(0, 1, 0));
}

TEST_F(EnemiesTest, AMeteorBulletEndsByWhatItMeets) {
    const struct {
        const char* tag;
        std::vector<int> codes;
    } cases[] = {
        {RunTag::kBooster, {1, 0}}, {RunTag::kSubmarine, {0}}, {RunTag::kBlast, {}}, {RunTag::kSpecialAttack, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        Reset();
        // An empty list of codes means that the bullet flies on through what it met. A burst is
        // expected exactly where there are codes, and after two more seconds even the bullet that
        // flew on must be back in its pool.
        const MeteorBulletObject& meteor = LaunchMeteorBullet(true);
        RunSeconds(0.5f);
        EXPECT_THAT(meteor, IsAt(0.1f, 0.5f));
        Touch(c.tag, meteor.Position());
        EXPECT_EQ(m_Codes, c.codes);
        EXPECT_EQ(Taken(EffectName::kEnemyDead).empty(), c.codes.empty());
        RunSeconds(2);
        EXPECT_THAT(TakenNames(), IsEmpty());
    }
}

TEST_F(EnemiesTest, AMeteorBulletKilledAgainOnItsWayOutStillGoesOnce) {
    const struct {
        const char* toucher;
        std::vector<int> codes;
    } cases[] = {{nullptr, {1, 0}}, {RunTag::kSubmarine, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toucher ? c.toucher : "killed");
        Reset();
        MeteorBulletObject& meteor = LaunchMeteorBullet(true);
        RunSeconds(0.5f);
        if (c.toucher) {
            // The toucher stays in place instead of going through `Touch`, which would run two
            // steps. Here one step passes before the second kill, so that it falls while the
            // bullet is on its way out. That kill must not add the code 1 to a bullet already
            // ended by the submarine.
            AddToucher(c.toucher, meteor.Position());
        } else {
            meteor.DestroySpriteObject(DestroyType::kKill);
        }
        RunSteps();
        meteor.DestroySpriteObject(DestroyType::kKill);
        RunSteps(3);
        EXPECT_EQ(m_Codes, c.codes);
        EXPECT_THAT(Taken("MeteorBulletObject"), IsEmpty());
    }
}

// The two states that are never entered keep their places in the numbering.
static_assert(static_cast<int>(HealthGauge::State::Damage) == 3 && static_cast<int>(HealthGauge::State::Change) == 5);

TEST_F(EnemiesTest, TheGaugeFadesInSlidesFadesOutAndHides) {
    auto& gauge = Instantiate<HealthGauge>(rig::BuildHealthGauge);
    const Sprite& fill = *gauge.GetNode().Find("Fill")->Get<Sprite>();
    gauge.changeSeconds = 1;
    gauge.HealthDamage(100, 80, 40);
    // `after` counts from the previous row, so the moments are 1, 2.3, 3.05, 4.05 and 6.1 seconds.
    // The bar keeps its old clip while it fades in, starts at 80 of 100 once opaque, and slides
    // within `changeSeconds` to (80 - 40) / 100 = 0.4. The middle of the slide is 0.6.
    const struct {
        float after, alpha, fraction;
    } timeline[] = {{1, 0.5f, 1}, {1.3f, 1, 0.8f}, {0.75f, 1, 0.6f}, {1, 1, 0.4f}, {2.05f, 0.5f, 0.4f}};
    for (const auto& moment : timeline) {
        RunSeconds(moment.after);
        EXPECT_NEAR(fill.Alpha(), moment.alpha, 0.04f);
        EXPECT_NEAR(fill.m_Clip.max.x, moment.fraction, 0.03f);
    }
    std::vector<HealthGauge::State> completedIn;
    gauge.OnCompleteDelegate.Add(gauge, [&] { completedIn.push_back(gauge.GetState()); });
    RunSeconds(1.2f);
    EXPECT_FALSE(gauge.IsActiveSelf());
    // The listener runs before the state changes, so it still sees `FadeOut`; `Idle` can be read
    // once the frame is over.
    EXPECT_THAT(completedIn, ElementsAre(HealthGauge::State::FadeOut));
    EXPECT_EQ(gauge.GetState(), HealthGauge::State::Idle);

    // The bar fades in as it was left, and takes the new health once it is opaque.
    gauge.HealthDamage(100, 100, 0);
    RunSeconds(1);
    EXPECT_NEAR(fill.m_Clip.max.x, 0.4f, 0.03f);
    RunSeconds(1.1f);
    EXPECT_EQ(fill.m_Clip.max.x, 1);
}

// The first change after creation runs one cycle, not a second beside it, and a change in the fade-out's last frame
// is shown rather than hidden with it. A recovery past full health is given to the clip as it comes.
TEST_F(EnemiesTest, TheGaugeRunsOneCycleAtATime) {
    auto& gauge = Instantiate<HealthGauge>(rig::BuildHealthGauge);
    const Sprite& fill = *gauge.GetNode().Find("Fill")->Get<Sprite>();
    int completed = 0;
    gauge.OnCompleteDelegate.Add(gauge, [&] { ++completed; });
    gauge.HealthRecovery(100, 90, 30);
    RunSeconds(4.1f);
    EXPECT_NEAR(fill.m_Clip.max.x, 1.2f, 1e-4f);
    while (completed == 0) RunFrames();
    EXPECT_EQ(completed, 1);

    // The fade-out has completed in the frame just run, and this change comes before the next one.
    // The gauge must start a new fade-in at alpha 0, reaching one half after a second. A second
    // cycle running beside it would raise the count above 2 by the end.
    gauge.HealthDamage(100, 50, 10);
    RunSeconds(1);
    EXPECT_TRUE(gauge.IsActiveSelf());
    EXPECT_NEAR(fill.Alpha(), 0.5f, 0.04f);
    EXPECT_EQ(gauge.GetState(), HealthGauge::State::FadeIn);
    RunSeconds(10);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(gauge.IsActiveSelf());
}

TEST_F(EnemiesTest, AChangeEndsTheGaugesFadeAndNoMaximumIsAnEmptyBar) {
    auto& gauge = Instantiate<HealthGauge>(rig::BuildHealthGauge);
    const Sprite& fill = *gauge.GetNode().Find("Fill")->Get<Sprite>();
    gauge.HealthDamage(100, 100, 0);
    RunSeconds(0.5f);
    // This arrives a quarter of the way into the fade-in and must make the bar opaque at once. A
    // maximum of 0 cannot be divided by, so the fraction has to be exactly 0; a NaN would fail the
    // comparison too.
    gauge.HealthDamage(0, 0, 5);
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        ASSERT_EQ(fill.Alpha(), 1);
        ASSERT_EQ(fill.m_Clip.max.x, 0);
    }
}

}  // namespace
}  // namespace corvallen
