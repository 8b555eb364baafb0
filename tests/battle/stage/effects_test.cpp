/*
 * Checks the visual side of the battle: pooled effects, floating numbers, camera shake, the
 * special attacks, and the arena with its islands and clouds. Most tests start something through
 * its manager or effect object, let frames or steps pass, and look at what is still shown or how
 * enemies were pushed and hurt. Frames drive the visuals, while physics steps drive contacts, so a
 * test picks `RunFrames`, `RunSteps` or `RunSeconds` to suit. The special attacks and the arena
 * are laid into the shared world as separate pieces.
 */
#include "battle/effects/background_manager.h"
#include "battle/effects/camera_follower.h"
#include "battle/effects/collider_notifier.h"
#include "battle/effects/qx_camera_shake.h"
#include "battle/effects/special_attack_effects.h"
#include "battle/ships/ai/game_path_manager2.h"
#include "battle/stage/arena_test.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace corvallen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum GamePlayAttackFX_Type;
using enum GamePlayParticleFX_Type;
using enum GamePlayExplosionFX_Type;
using enum GamePlayFXObject_Type;

using Effects = ArenaTest;

TEST_F(Effects, EveryStartedEffectHasItsArtAndComesBackButAHeldOneStays) {
    // Turns each log line into a failure, so an effect that complains about its art is caught even
    // if it is shown.
    const Log::Capture log([](Log::Level, std::string_view line) { ADD_FAILURE() << line; });
    for (const auto type : {Explosion1, Explosion2, Explosion3}) m_Effects->StartExplosionFX(type, kZero);
    for (const auto type : {FX_Attack_Miss, FX_Attack_Smoke, FX_Boss_Shoot, FX_Player_Shoot}) {
        m_Effects->StartAttackFX(type, kZero);
    }
    for (const auto type : {HEAL_FX, SHOUT_FX, ARROW_HIT_FX, ARROW_MISS_FX}) m_Effects->StartParticleFX(type, kZero);
    for (const auto type : {GAIN_ATTACK, GAIN_HEALTH, GAIN_COIN, GAIN_GOLD}) m_Effects->StartFX(type, kZero);
    GamePlayFX* marker = m_Effects->GetAttackFX(FX_Attack_Target);
    GamePlayFX* shield = m_Effects->StartParticleFX(INVINCIBLE_FX, kZero);
    RunSeconds(0.1f);
    // 3 explosions, 4 attack, 4 particle and 4 pickup effects make 15; the marker and the shield
    // bring it to 17.
    EXPECT_THAT(ShownBelow<GamePlayFX>(*m_Effects), SizeIs(17));
    RunSeconds(3);
    EXPECT_THAT(ShownBelow<GamePlayFX>(*m_Effects), ElementsAre(marker, shield));
}

TEST_F(Effects, ObjectsAreReusedByKindOldestFirstAndASecondReturnDoesNothing) {
    GamePlayParticleFX* first = m_Effects->StartParticleFX(HEAL_FX, kZero);
    GamePlayParticleFX* second = m_Effects->StartParticleFX(HEAL_FX, kZero);
    // Frees them in the order second, first. Were the repeated return accepted, the queue would
    // hold second twice and the third heal below would get an object already in use.
    for (auto* effect : {second, first, second}) effect->Done();

    const auto isNew = testing::Not(testing::AnyOf(first, second));
    // Free heal objects exist by now, but another particle kind must not take them.
    EXPECT_THAT(m_Effects->StartParticleFX(ARROW_HIT_FX, kZero), isNew);
    EXPECT_EQ(m_Effects->StartParticleFX(HEAL_FX, kZero), second);
    EXPECT_EQ(m_Effects->StartParticleFX(HEAL_FX, kZero), first);
    EXPECT_THAT(m_Effects->StartParticleFX(HEAL_FX, kZero), isNew);
}

TEST_F(Effects, AFreeObjectDestroyedMeanwhileIsReplacedAndTheOthersWaitTheirTurn) {
    GamePlayExplosionFX* lost = m_Effects->StartExplosionFX(Explosion1, kZero);
    GamePlayExplosionFX* next = m_Effects->StartExplosionFX(Explosion1, kZero);
    for (auto* effect : {lost, next}) effect->Done();
    // The destroyed object is still at the head of the free queue, and the next start has to cope
    // with it. From here on the pointer is only compared.
    lost->GetNode().Destroy();

    const auto isNew = testing::Not(testing::AnyOf(lost, next));
    // Explosions share one queue whatever their type: an object freed as `Explosion1` serves
    // `Explosion2`. The dead entry is answered with a new object, and `next` is handed out one
    // call later.
    EXPECT_THAT(m_Effects->StartExplosionFX(Explosion2, kZero), isNew);
    EXPECT_EQ(m_Effects->StartExplosionFX(Explosion2, kZero), next);
}

// Callers of the start methods have to be ready for a null result.
TEST_F(Effects, AServiceWithoutTemplatesShowsNothing) {
    auto& bare = Spawn<GamePlayFXManager>();
    EXPECT_EQ(bare.StartParticleFX(HEAL_FX, kZero), nullptr);
    EXPECT_EQ(bare.StartFX(GAIN_COIN, kZero), nullptr);
    EXPECT_EQ(bare.StartAttackFX(FX_Attack_Miss, kZero), nullptr);
}

TEST_F(Effects, ANumberRisesAndFadesForASecondOfGameTime) {
    RunFrames();
    // The alpha of 0.1 must have no effect: halfway through, the number stands at 0.5 as if it had
    // begun opaque.
    GamePlayFontFX* number = m_Effects->StartFontFX(kRed.WithAlpha(0.1f), {1, 2, 7}, "-5");
    RunFrames(29);
    // With the scale at 0, two real seconds pass and neither the height nor the alpha may change.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_THAT(number->Position(), IsAt(Vec2(1, 2.25f)));
    EXPECT_NEAR(number->m_TextMesh->Alpha(), 0.5f, 0.01f);
    Time::SetScale(1);
    RunFrames(32);
    EXPECT_THAT(FloatingTexts(), IsEmpty());
}

TEST_F(Effects, TheShakeLastsItsFramesAndDoesNotHoldBackTheFollower) {
    m_View->follower.m_TargetTransform = m_Flagship->GetNode();
    m_View->follower.LerpFactor = 0.1f;
    m_View->follower.DeltaVector = {10, 0, 0};
    // A strength of 0.1 that loses 0.004 a frame lasts 0.1 / 0.004 = 25 frames.
    m_View->shake.DoCameraShake(0.1f, 0.004f);
    int shaken = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        const Vec3 before = m_View->camera.GetNode().LocalPosition();
        RunFrames();
        // Counts frames in which the camera moved relative to its parent. The shake acts there,
        // while the follower moves the parent.
        shaken += m_View->camera.GetNode().LocalPosition() != before;
        // Each frame covers a tenth of the remaining way: 1, then 1.9, then 2.71 of 10. The
        // tolerance is just wider than the strongest shake.
        EXPECT_NEAR(m_View->camera.Position().x, 10 * (1 - std::pow(0.9f, frame)), 0.101f);
    }
    EXPECT_EQ(shaken, 25);
}

TEST_F(Effects, TheSolidRelayKeepsItsFirstListener) {
    auto& relay = Spawn<ColliderAction>();
    auto& other = Spawn<SphereCollider>(1.0f);
    std::string heard;
    relay.AddListener({relay, [&] { heard += 'a'; }});
    relay.AddListener({other, [&] { heard += 'b'; }});
    // `other` was turned away, so it holds nothing and its removal must leave the first listener
    // in place.
    relay.RemoveListener(other);
    relay.OnContactEnter(other);
    relay.RemoveListener(relay);
    // Once the holder itself has let go, the place is open to the next listener.
    relay.AddListener({other, [&] { heard += 'c'; }});
    relay.OnContactEnter(other);
    EXPECT_EQ(heard, "ac");
}

using Specials = ArenaTest;

TEST_F(Specials, TheShoutThrowsFartherEnemiesHarderForHalfASecond) {
    ShoutEffect& shout = Lay(BuildShout);
    shout.Init(20);
    auto& near = AddEnemy(EnemyKind::Normal, {2, 0});
    auto& far = AddEnemy(EnemyKind::Normal, {0, -4});
    RunSteps();
    shout.PlayEffect(m_Flagship->Position());
    // Just over half a second, so `late` appears after the shout has ended, though it lies as near
    // as `near` does.
    RunSteps(27);
    auto& late = AddEnemy(EnemyKind::Normal, {-2, 0});
    RunSteps(2);
    // The force is 20 per unit of distance from the flagship: 2 * 20 = 40 here and 4 * 20 = 80 for
    // the farther ship. No play ticks run, so it does not fade meanwhile.
    EXPECT_THAT(near.m_OuterForce, IsAt(Vec2(40, 0)));
    EXPECT_THAT(far.m_OuterForce, IsAt(Vec2(0, -80)));
    EXPECT_EQ(late.m_OuterForce, kZero);
}

TEST_F(Specials, AVolleyDamagesAnEnemyOnceHoweverManyBlastsTouchIt) {
    SingijeonEffect& volley = Lay(BuildSingijeon, m_View->camera);
    volley.Init(30);
    // The volley falls around the camera, so the ship near x = 20 is struck and the one at x = 5
    // is out of reach.
    m_View->follower.SetPosition({20, 0, 0});
    auto& struck = AddEnemy(EnemyKind::Boss3, {24.6f, 1.9f});
    auto& spared = AddEnemy(EnemyKind::Normal, {5, 0});
    int blasts = 0;
    struck.DamageEvent.Add([&] { ++blasts; });
    // Each volley takes 30 once. The second one shows that the memory of ships already struck is
    // cleared between volleys.
    for (const float health : {70.0f, 40.0f}) {
        volley.Play(0.1f);
        RunSeconds(2);
        EXPECT_TRUE(volley.IsPlaying);
        RunSeconds(1.5f);
        EXPECT_FALSE(volley.IsPlaying);
        EXPECT_EQ(struck.m_Health, health);
    }
    // Two volleys with at least two touches each. The event is raised for every touch, including
    // those that cost no health, which proves that the blasts did overlap.
    EXPECT_GE(blasts, 4);
    EXPECT_EQ(spared.m_Health, 100);
}

TEST_F(Specials, AWhirlpoolGrindsWhatIsInsideForItsTime) {
    FeverEffect& whirlpool = Lay(BuildWhirlpool);
    // The whirlpool has a tick of its own, which follows the step so that contacts are up to date.
    const auto swirl = [&](int steps) {
        while (steps-- > 0) {
            RunSteps();
            whirlpool.Process(kStep);
        }
    };
    auto& staying = AddEnemy(EnemyKind::Normal, {12, 0});
    auto& leaving = AddEnemy(EnemyKind::Normal, {8, 0});
    whirlpool.PlayFever({10, 0, 0});
    swirl(50);
    // At 2 units to the right of the centre it is drawn inwards by 10 and swept round, clockwise,
    // by 20.
    EXPECT_THAT(staying.m_OuterForce, IsAt(Vec2(-10, -20)));

    leaving.SetPosition({3, 0, 0});
    swirl(50);
    // Started anew, it must find again what never left it.
    whirlpool.PlayFever({10, 0, 0});
    swirl(400);
    // It was inside for 50 steps at 0.2 health a step, which makes 10.
    EXPECT_NEAR(leaving.m_Health, 90, 0.01f);
    // 100 steps of the first whirlpool cost 20. The second would cost 80 over 400 steps but ends
    // after 250, at 50. The tolerance allows for one step more or less.
    EXPECT_NEAR(staying.m_Health, 100 - 20 - 50, 0.21f);
    EXPECT_FALSE(whirlpool.m_IsPlaying);
}

class Arena : public ArenaTest {
protected:
    // Initialized after the base constructor has run, so the scene and the camera below are ready
    // to be used.
    GamePathManager2& m_Paths = Lay(BuildPathManager);
    BackgroundManager& m_Arena = Lay(BuildArena, m_View->camera);
};

TEST_F(Arena, TheRingLiesAtTheRadiusAndAnUnknownSetShowsNothing) {
    for (const int unknown : {-1, 4}) m_Arena.SetBackgroundObject(unknown);
    EXPECT_THAT(ShownBelow<BackgroundLandObject>(m_Arena), IsEmpty());

    m_Arena.InitLineObstacle(30);
    const auto& children = m_Arena.GetNode().Children();
    // The ring is the last ten children, starting at the top and going clockwise by 36 degrees.
    // The third lies at 90 - 72 = 18 degrees: 30 * cos 18 = 28.53 and 30 * sin 18 = 9.27.
    const Node& third = *children[children.size() - 8];
    EXPECT_THAT(third.Position(), IsAt(Vec2(28.53f, 9.27f)));
    // Each piece is turned so that its up axis points away from the centre.
    EXPECT_THAT(third.Up() * 30.0f, IsAt(Vec2(28.53f, 9.27f)));
    EXPECT_NEAR(m_Arena.m_RegionCircle->LocalBounds().max.x, 30, 0.01f);
}

TEST_F(Arena, ACloudComesBackOnTheRight) {
    SkyMover& cloud = *m_Arena.m_SkyMoverList[0];
    EXPECT_FALSE(cloud.IsActiveSelf());
    m_View->camera.m_Aspect = 1.5f;
    cloud.m_Sprite->SetSize({4, 2});
    cloud.SetPosition({-31.99f, 3, 0});
    cloud.SetActive(true);
    RunFrames();
    // The limit is tested before the cloud moves, so it stays beyond the edge for one frame and
    // jumps in the next, at the same height.
    EXPECT_LT(cloud.Position().x, -32);
    RunFrames();
    EXPECT_THAT(cloud.Position(), IsAt(Vec2(32, 3)));
}

class DecorationSet : public Arena, public testing::WithParamInterface<int> {};

TEST_P(DecorationSet, LeadsTheOpponentRoundEveryIsland) {
    m_Arena.SetBackgroundObject(GetParam());
    // Follows the choice of the set, since the routes have to go round the islands shown now.
    m_Paths.Init();
    int islands = 0;
    for (const auto& island : m_Arena.m_BackgroundObjectList[GetParam()]->Children()) {
        if (!island->Get<CircleCollider>()) continue;
        ++islands;
        const Vec3 start{0, -5, 0};
        // A point 2.2 beyond the island's centre, seen from the start, so that the island blocks
        // the straight line.
        const Vec3 behind = island->Position() + Normalized(island->Position() - start) * 2.2f;
        // Without this a route that ignored the island would pass as well.
        ASSERT_TRUE(m_Paths.CollideWithLine(start, behind));
        Vec3 place = start;
        // Eight legs bound the search, so a route that circles for ever fails instead of hanging.
        for (int leg = 0; leg < 8 && place != behind; ++leg) {
            const Vec3 next = m_Paths.GetTargetPos(place, behind);
            EXPECT_FALSE(m_Paths.CollideWithLine(place, next));
            place = next;
        }
        // An exact match is possible because the last leg returns the goal itself.
        EXPECT_EQ(place, behind);
    }
    EXPECT_GT(islands, 0);
}
// The end of the range is excluded, so the sets are 0 to 3, and 4 is the first unknown one.
INSTANTIATE_TEST_SUITE_P(All, DecorationSet, testing::Range(0, 4));

}  // namespace
}  // namespace corvallen
