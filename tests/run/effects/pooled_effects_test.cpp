/*
 * Tests effects that come from pools and go back to them, and then effects that stay attached to a
 * node. PooledEffectsTest creates the named pools first, and SpawnOwn adds a pool of one for types
 * that a test dresses itself. The tests start an effect, run frames until it hides, and check that
 * it was handed back, let go of its parent or reported its end. The last three use the plain
 * fixture, since attached effects are switched on and off in place.
 */
#include "engine/anim/clip_player.h"
#include "engine/anim/sprite_animator.h"
#include "engine/render/particles.h"
#include "foundation/pools/pool_object.h"
#include "run/effects/animated_drop_items.h"
#include "run/effects/bursts.h"
#include "run/effects/effects_test.h"
#include "run/effects/item_effects.h"
#include "run/effects/warnings.h"

namespace corvallen {
namespace {

using namespace EffectName;

ParticleSystem& AddParticles(Node& node) {
    // The system loops, so it does not run out during a test; the brake, which has to end with its
    // particles, turns this off.
    return node.Add<ParticleSystem>(Atlases::World(),
                                    ParticleStyle{.sprites = {"particle_dot"}, .burst = 3, .loop = true});
}

class PooledEffectsTest : public EffectsTest {
protected:
    PooledEffectsTest() { CreateEffectPools(); }

    template <class T>
    static T& SpawnOwn(void (*dress)(T&)) {
        // The pool goes by the type's own name and holds one object. The component is added before
        // dress runs, so dress can fill its fields and add parts to its node.
        PoolManager::instance()->CreatePrefabPool(
            [=](Node& root) { root.SetName(typeid(T).name()), dress(root.Add<T>()); }, 1);
        return *PoolManager::Spawn<T>(typeid(T).name());
    }
};

TEST_F(PooledEffectsTest, EachBurstShowsItsCellsAndGoesBackUseAfterUse) {
    const std::pair<const char*, std::size_t> bursts[] = {{kBulletHit, 4},      {kBulletBlast, 2},   {kSubweaponHit, 4},
                                                          {kSubweaponDead, 4},  {kGetItem, 4},       {kShieldOff, 3},
                                                          {kBoosterBurst, 7},   {kSubmarineDead, 9}, {kEnemyDead, 7},
                                                          {kEnemyExplosion, 2}, {kMineDead, 5}};
    for (const auto& [name, cells] : bursts) {
        SCOPED_TRACE(name);
        const Node& effect = *SceneRoot().Find(name);
        // The second round gets the same node from the pool, so a cell left over from the first
        // use would spoil the count or lie too far from the new place.
        for (const Vec3 place : {kUp, kLeft}) {
            ShowOneShot(name, place);
            EXPECT_EQ(ShownChildren(effect).size(), cells);
            for (Node* cell : ShownChildren(effect)) EXPECT_LT(glm::distance(cell->Position(), place), 0.12f);
            EXPECT_THAT(FramesUntilHidden(effect), testing::AnyOf(31, 32));
            EXPECT_FALSE(effect.Get<PoolObject>()->IsSpawned());
        }
    }
    ShowOneShot("NoSuchEffect", kZero);
}

TEST_F(PooledEffectsTest, LifetimesEndAFrameLateAndStandStillWithTheClock) {
    Node& effect = *SceneRoot().Find(kGetItem);
    Time::SetScale(0);
    ShowOneShot(kGetItem, kZero);
    effect.Get<OneShotEffect>()->DestroySpriteObject(1);
    // A lifetime of one second does not pass while the clock stands still, so the effect is still
    // shown after 300 frames.
    EXPECT_EQ(FramesUntilHidden(effect), -1);
    effect.Get<OneShotEffect>()->DestroySpriteObject(0);
    effect.Get<OneShotEffect>()->_destroyTime = 0;
    ShowOneShot(kGetItem, kZero);
    // A lifetime of 0 needs no clock: the effect ends after two frames even at time scale 0.
    EXPECT_EQ(FramesUntilHidden(effect), 2);

    Time::SetScale(1);
    ShowOneShot(kLaserFlash, kZero);
    EXPECT_THAT(FramesUntilHidden(*SceneRoot().Find(kLaserFlash)), testing::AnyOf(14, 15));
}

TEST_F(PooledEffectsTest, ABlastKeepsItsDamageUntilItIsGivenAnother) {
    auto& blast = *PoolManager::Spawn<BulletEffectObjectExplosionType>(kBulletBlast);
    const Node& splash = *blast.GetNode().Children()[1];
    blast.ResetEffectObject(kZero, 7);
    EXPECT_FLOAT_EQ(splash.Position().z, -0.01f);
    // Without a damage the blast keeps the 7 of the call before. The splash is lifted by another
    // 0.01 at each reset, so its z goes from -0.01 to -0.02.
    blast.ResetEffectObject(kZero);
    EXPECT_FLOAT_EQ(splash.Position().z, -0.02f);
    EXPECT_EQ(blast.CrashActionAndReturnDamage(), 7);
}

TEST_F(PooledEffectsTest, GatheringGoesOnInItsColourAndFollowsUntilItIsHandedBack) {
    auto& gather = *PoolManager::Spawn<SubmarineStartBoosterReadyEffectObject>(kBoosterReady);
    Node& followed = SceneRoot().AddChild("Followed");
    gather.ResetEffectObject(followed, kRed);
    gather.StartAction();
    followed.SetPosition(kRight);
    RunSeconds(2);
    // The effect has moved along to x 1 and stays 2 in front of the node that it follows.
    EXPECT_THAT(gather.Position(), IsNear(Vec3(1, 0, -2)));
    EXPECT_EQ(ShownChildren(gather.GetNode()).at(0)->Get<Sprite>()->GetColor(), kRed);

    followed.Destroy();
    // The effect has to get through a frame in which the node it followed is gone.
    RunFrames();
    gather.ResetEffectObject(kZero, kGreen);
    EXPECT_EQ(ShownChildren(gather.GetNode()).size(), 0u);
    // There is no second StartAction: the reset hides the cells that are out, but the launcher
    // runs on and takes the new colour.
    RunFrames(3);
    EXPECT_EQ(ShownChildren(gather.GetNode()).at(0)->Get<Sprite>()->GetColor(), kGreen);
    gather.DestroySpriteObject(0);
    EXPECT_FALSE(gather.ThisPoolObject()->IsSpawned());
}

// A burst leaves the rest of a hand-back to its pool, but the gathering stops its own launcher: one that no pool holds
// stays where it is and launches nothing more.
TEST_F(PooledEffectsTest, AGatheringOutsideAPoolStopsLaunchingWhenHandedBack) {
    auto& gather =
        Instantiate<SubmarineStartBoosterReadyEffectObject>([](Node& root) -> SubmarineStartBoosterReadyEffectObject& {
            auto& effect = root.Add<SubmarineStartBoosterReadyEffectObject>();
            effect._cellGameObject = [](Node& cell) -> SubmarineEtcEffectGatherCellSpriteObject& {
                cell.Add<Sprite>(Atlases::World(), "particle_dot").SetSize(Vec2(0.1f));
                auto& gathering = cell.Add<SubmarineEtcEffectGatherCellSpriteObject>();
                gathering._moveMinSpeed = gathering._moveMaxSpeed = 4;
                return gathering;
            };
            return effect;
        });
    gather.ResetEffectObject(kZero);
    gather.StartAction();
    RunFrames(3);
    ASSERT_THAT(ShownChildren(gather.GetNode()), testing::SizeIs(1));
    gather.DestroySpriteObject(1);
    RunSeconds(1);
    EXPECT_THAT(ShownChildren(gather.GetNode()), testing::SizeIs(1));

    // Zero ends the launching. No pool hides the node, so the effect stays active, and the cells
    // already out finish within the second: at speed 4 a flight takes about a quarter of one.
    gather.DestroySpriteObject(0);
    RunSeconds(1);
    EXPECT_TRUE(gather.IsActiveSpriteObject());
    EXPECT_THAT(ShownChildren(gather.GetNode()), testing::IsEmpty());
}

TEST_F(PooledEffectsTest, TheMeteorWarningBlinksTenTimesAtTheEdgeAndLetsGoOfWhatItRides) {
    auto& warning = *PoolManager::Spawn<MeteorWaningObject>(kMeteorWarning);
    warning.ResetSpriteObject({9, 0.5f, 3});
    // The view ends at x 1.5, so 9 is brought in to 1.4, just inside the edge. The height is kept
    // and z becomes 0.
    EXPECT_THAT(warning.Position(), IsNear(Vec3(1.4f, 0.5f, 0)));
    int blinks = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const bool wasShown = warning._meteorLineSprite->IsActiveSelf();
        RunFrames();
        // A blink is counted when the line goes from shown to hidden within one frame.
        blinks += wasShown && !warning._meteorLineSprite->IsActiveSelf();
    }
    EXPECT_EQ(blinks, 10);
    EXPECT_TRUE(warning.IsActiveSelf());

    Node& meteor = SceneRoot().AddChild("Meteor", kUp);
    warning.FollowTransform(meteor);
    EXPECT_THAT(warning.Position(), IsNear(kUp));
    // The warning rides as a child of the meteor and would be lost with it. A reset, the end of
    // its time and a hand-back each have to return it to the scene root.
    warning.ResetSpriteObject(kZero);
    EXPECT_EQ(warning.GetNode().Parent(), &SceneRoot());
    warning.FollowTransform(meteor);
    RunSeconds(2.1f);
    EXPECT_EQ(warning.GetNode().Parent(), &SceneRoot());
    warning.FollowTransform(meteor);
    warning.DestroyGameObject(0);
    EXPECT_EQ(warning.GetNode().Parent(), &SceneRoot());
    EXPECT_FALSE(warning.IsActiveSelf());
}

TEST_F(PooledEffectsTest, TheBossWarningHoldsFromTheFrameItsFadeArrives) {
    auto& warning =
        SpawnOwn<BossWarningSpriteObject>([](auto& w) { w.GetNode().template Add<Sprite>(Atlases::World()); });
    const float third = 1 / 3.f;
    const float threeFrames = 0.05f;
    // One round with no pause, and three frames each for fade, hold and fade. The alpha rises by a
    // third per frame and reaches 1 in the third, which already counts as the first frame of the
    // hold. A hold that began one frame later would show four values of 1 instead of three.
    warning.BossWarningAction(1, 0, threeFrames, threeFrames, threeFrames);
    std::vector<float> alphas;
    for (RunFrames(); warning.IsActiveSelf(); RunFrames()) alphas.push_back(warning.ThisSprite()->Alpha());
    EXPECT_THAT(alphas, testing::Pointwise(testing::FloatNear(0.001f),
                                           {third, 2 * third, 1.f, 1.f, 1.f, 2 * third, third, 0.f, 0.f}));
}

TEST_F(PooledEffectsTest, TheBossWarningReportsOnceEvenWithFadesOfNoLength) {
    for (const float fade : {0.1f, 0.f, -1.f}) {
        auto& warning =
            SpawnOwn<BossWarningSpriteObject>([](auto& w) { w.GetNode().template Add<Sprite>(Atlases::World()); });
        int reports = 0;
        warning.SpriteObjectStateDelegate.Set([&] { ++reports; });
        warning.BossWarningAction(2, 0.5f, fade, 0.1f, fade);
        // A fade of zero or less is skipped, so the sprite is opaque as soon as the call returns.
        EXPECT_EQ(warning.ThisSprite()->Alpha() == 1, fade <= 0);
        // Two rounds of a 0.1 s hold and a 0.5 s pause take 1.2 s, or 72 frames, even without
        // fades. A fade of -1 must not shorten that. The report comes once, not once a round.
        EXPECT_GT(FramesUntilHidden(warning.GetNode()), 72);
        EXPECT_EQ(reports, 1);
    }
}

TEST_F(PooledEffectsTest, ItemEffectsHandThemselvesBack) {
    auto& allKill = SpawnOwn<AllKillEffectObject>([](auto& e) { e.m_Particle = &AddParticles(e.GetNode()); });
    EXPECT_TRUE(allKill.m_Particle->IsPlaying());
    EXPECT_NEAR(FramesUntilHidden(allKill.GetNode()), 60, 1);
    auto& boom = SpawnOwn<ItemUseBoomEffectObject>([](auto&) {});
    boom.ResetEffectObject(kZero, 0.5f);
    // Half a second is 30 frames, and the hand-back comes about one frame later.
    EXPECT_NEAR(FramesUntilHidden(boom.GetNode()), 31, 1);
}

TEST_F(PooledEffectsTest, TheBrakeEndsWithItsParticlesAndTheFeverStarsWhenTheyAreTold) {
    Node& rider = SceneRoot().AddChild("Rider");
    auto& stars = SpawnOwn<FeverBgStarEffectObject>([](auto& e) { AddParticles(e.GetNode()); });
    auto& brake = SpawnOwn<ItemUseBrakeEffectObject>([](auto& e) { AddParticles(e.GetNode()).m_Style.loop = false; });
    stars.GetNode().SetParent(&rider);
    brake.GetNode().SetParent(&rider);
    stars.ResetEffectObject(kUp);
    brake.ResetEffectObject(kLeft);
    EXPECT_EQ(stars.Position(), kUp);
    EXPECT_EQ(brake.Position(), kLeft);
    EXPECT_NEAR(FramesUntilHidden(brake.GetNode()), 62, 1);

    stars.DestroyEffectObject(1);
    // A time of 1 leaves the stars up even after five seconds, while 0 hands them back at once.
    EXPECT_EQ(FramesUntilHidden(stars.GetNode()), -1);
    stars.DestroyEffectObject(0);
    EXPECT_FALSE(stars.ThisPoolObject()->IsSpawned() || brake.ThisPoolObject()->IsSpawned());
    // Both were children of the rider, and going back to the pool has to take them off it.
    EXPECT_TRUE(rider.Children().empty());
}

TEST_F(PooledEffectsTest, AStableDropItemKeepsItsHeightAndItsClipFollowsThePause) {
    auto& item = SpawnOwn<DropAnimationItemObject_MoveStable>([](DropAnimationItemObject_MoveStable& made) {
        made._dropItemType = DropItemType::Energy;
        made.GetNode().Add<ClipPlayer>().AddClip("Turn").Turn(made.GetNode(), {{0, 0}, {1, 360}}).Loop();
    });
    const auto& player = *item.GetNode().Get<ClipPlayer>();
    // At speed 2 the item covers 1 unit in 30 frames, and the start takes the one frame more. The
    // height stays at 0.9 whatever the other numbers are.
    item.DropItemStartAction({0, 0.9f, 0}, 2, 9, Vec2(5), Vec2(5));
    RunFrames(31);
    EXPECT_TRUE(player.IsPlaying());
    item.DropItemPauseAction();
    RunFrames(10);
    EXPECT_THAT(item.Position(), IsNear(Vec3(-1, 0.9f, 0)));
    EXPECT_FALSE(player.IsPlaying());
    item.DropItemResumeAction();
    EXPECT_TRUE(player.IsPlaying());
    // From x -1 it is 0.5 to the left edge of the view at -1.5, which takes 15 frames at speed 2.
    // The ten paused frames do not count.
    EXPECT_NEAR(FramesUntilHidden(item.GetNode()), 16, 1);
}

TEST_F(EffectsTest, TheShieldShowsHowManySourcesAreOn) {
    auto& shield = AddShieldEffect(SceneRoot());
    const Node& node = shield.GetNode();
    shield.InitializeEffectObject(false, false);
    EXPECT_FALSE(node.IsActiveSelf());
    // The arguments are the states of the two sources, not a source and its state as for the
    // magnet. Both on shows shield2, one on shows shield1, and with none the clip stops.
    shield.ChangeStateSubmarineShieldEffect(true, true);
    EXPECT_EQ(node.Get<Sprite>()->SpriteName(), "Fximg_shield2");
    shield.ChangeStateSubmarineShieldEffect(false, true);
    EXPECT_EQ(node.Get<Sprite>()->SpriteName(), "Fximg_shield1");
    EXPECT_TRUE(node.Get<ClipPlayer>()->IsPlaying());
    shield.ChangeStateSubmarineShieldEffect(false, false);
    EXPECT_FALSE(node.Get<ClipPlayer>()->IsPlaying());
}

TEST_F(EffectsTest, AttachedEffectsStartPauseResumeAndStop) {
    // The parts are on the node before the effect, which takes them when it is created.
    Node& animatedNode = SceneRoot().AddChild("Animated");
    auto& player = animatedNode.Add<ClipPlayer>();
    player.AddClip("Turn").Turn(animatedNode, {{0, 0}, {1, 90}});
    auto& animated = animatedNode.Add<SubmarineAnimationEffectObject>();
    Node& bubbleNode = SceneRoot().AddChild("Bubbles");
    const auto& particles = AddParticles(bubbleNode);
    auto& bubbles = bubbleNode.Add<SubMarineDeadBubEffectObject>();
    auto& grade = AddGradeEffect(SceneRoot());
    const auto& animator = *grade.GetNode().Get<SpriteAnimator>();

    const std::pair<SubmarineEffectObject*, std::function<bool()>> effects[] = {
        {&animated, [&] { return player.IsPlaying(); }},
        {&bubbles, [&] { return particles.IsPlaying(); }},
        {&grade, [&] { return animator.IsPlaying() && !animator.IsPaused(); }}};
    for (const auto& [effect, plays] : effects) {
        effect->InitializeEffectObject();
        // A resume before the start must not set the effect going, since there is nothing that was
        // paused.
        effect->EffectResume();
        EXPECT_FALSE(plays());
        effect->StartEffectObject();
        RunFrames(2);
        EXPECT_TRUE(plays());
        effect->EffectPause();
        EXPECT_FALSE(plays());
        effect->EffectResume();
        EXPECT_TRUE(plays());
        effect->StopEffectObject();
        EXPECT_FALSE(plays() || effect->IsActiveEffectObject());
    }
}

TEST_F(EffectsTest, SmokeDriftsAtTheRunsSpeedUpToItsLimit) {
    Node& node = SceneRoot().AddChild("Smoke");
    auto& particles = AddParticles(node);
    auto& smoke = node.Add<SubMarineDeadSmokeEffectObject>();
    smoke.StartEffectObject();
    // The smoke drifts left as fast as the run goes, so 1 gives -1, but 4 is held at the limit of
    // 1.5.
    for (const auto& [game, drift] : {std::pair{1.f, -1.f}, {4.f, -1.5f}}) {
        smoke.ChangeEffectPerSpeed(game);
        RunFrames(2);
        ASSERT_FALSE(particles.Particles().empty());
        EXPECT_EQ(particles.Particles().front().velocity, Vec2(drift, 0.5f));
    }
    // The steering is known by its name.
    smoke.StopRoutines("ChangeEffectSpeed");
    // With its routine stopped, a new speed no longer reaches the particles, which shows that the
    // routine is what steers them.
    smoke.ChangeEffectPerSpeed(0.2f);
    RunFrames(2);
    EXPECT_NE(particles.Particles().front().velocity, Vec2(-0.2f, 0.5f));
    // A held system stays held.
    particles.Pause();
    smoke.EffectPlay();
    EXPECT_TRUE(particles.IsPaused());
}

}  // namespace
}  // namespace corvallen
