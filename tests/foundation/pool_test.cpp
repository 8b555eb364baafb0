/*
 * Checks the object pools: how clones are made, handed out, returned, limited and thinned, and how
 * the pool creator sets them up from its arrays. Two small prefabs serve most tests, a shell with
 * one shown and one hidden part and a puff of particles that returns itself. Pools are found by
 * the root's name, so a prefab must set it. Timed returns, destroyed nodes and scene changes take
 * effect as frames run, so tests advance time before looking.
 */
#include <algorithm>

#include "engine/render/particles.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/pool_object.h"
#include "foundation/pools/qx_create_pool_manager.h"
#include "foundation/pools/qx_pool_objects.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

// Remembers whether its creation callback has run, which shows when a pooled part really comes
// alive.
struct Fuse : Component {
    void OnCreate() override { created = true; }
    bool created = false;
};

void BuildShell(Node& root) {
    root.SetName("Shell");
    root.Add<PoolObject>();
    root.AddChild("Fuse").Add<Fuse>();
    // This part is hidden from the start, so a taking that simply showed everything would be
    // noticed.
    root.AddChild("Smoke").SetActive(false);
}

QXEffectObject& BuildPuff(Node& root) {
    root.SetName("Puff");
    // A single burst with a life of 0.3 seconds: still there at 0.2, gone well before 0.5.
    root.Add<ParticleSystem>(Atlases::Ui(),
                             ParticleStyle{.sprites = {"sparkle"}, .burst = 1, .duration = 0.1f, .life = {0.3f}});
    return root.Add<QXEffectObject>();
}

using PoolTest = EngineTest;

struct Registry : MonoSingleton<Registry> {
    void Init() override { ++inits; }
    int inits = 0;
};

/// Asks for the registry while the scene is being created, as the pool creator does.
struct Asker : Component {
    void OnCreate() override { seen = Registry::instance(); }
    Registry* seen = nullptr;
};

TEST_F(PoolTest, OnlyASingletonThatRegistersItselfAtItsCreationRunsInit) {
    Registry& first = SceneRoot().AddChild("First").Add<Registry>();
    Registry& second = SceneRoot().AddChild("Second").Add<Registry>();
    EXPECT_EQ(Registry::instance(), &first);
    // The first copy registers itself at its creation and runs Init. The second finds the place
    // taken, so its Init does not run.
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(second.inits, 0);

    // Found by the lookup before its own creation: it is the registered one, and its Init does not run.
    Restart({{"Harbour", [](Node& root) {
                  // Asker stands before Registry, so its creation callback asks for the registry
                  // before that has been created.
                  root.AddChild("Asker").Add<Asker>();
                  root.AddChild("Registry").Add<Registry>();
              }}});
    Scenes::Load("Harbour");
    RunFrames();
    const Asker* asker = Scenes::Find<Asker>();
    ASSERT_TRUE(asker && asker->seen);
    EXPECT_EQ(Registry::instance(), asker->seen);
    EXPECT_EQ(asker->seen->GetNode().Name(), "Registry");
    EXPECT_EQ(asker->seen->inits, 0);
}

TEST_F(PoolTest, AFreshCloneHidesItselfAndEachTakingRestoresItsParts) {
    PoolManager::instance()->CreatePrefabPool(BuildShell, 1);
    Node* shell = SceneRoot().Find("Shell");
    EXPECT_FALSE(shell->IsActiveSelf());
    // The part is switched off as well as the root, so its creation callback waits until the
    // object is first taken.
    EXPECT_FALSE(shell->Find("Fuse")->IsActiveSelf());
    EXPECT_FALSE(shell->Find("Fuse")->Get<Fuse>()->created) << "a part is made at the first taking";

    ASSERT_EQ(PoolManager::Spawn("Shell"), shell);
    EXPECT_TRUE(shell->Find("Fuse")->Get<Fuse>()->created);
    PoolManager::Despawn(*shell);
    EXPECT_FALSE(shell->Find("Fuse")->IsActiveSelf()) << "a return hides every part, not only the root";

    ASSERT_EQ(PoolManager::Spawn("Shell"), shell);
    // The part is hidden while the object is out. The next taking must bring back the state it was
    // built with: Fuse shown, Smoke still hidden.
    shell->Find("Fuse")->SetActive(false);
    PoolManager::Despawn(*shell);
    EXPECT_FALSE(shell->IsActiveSelf());

    // An object can be taken by a node of its kind as well as by name.
    ASSERT_EQ(PoolManager::Spawn(*shell), shell);
    EXPECT_TRUE(shell->Find("Fuse")->IsActiveInHierarchy());
    EXPECT_FALSE(shell->Find("Smoke")->IsActiveSelf());
}

TEST_F(PoolTest, ADynamicObjectKeepsItsPartsAndGainsNewOnesAcrossReturns) {
    PoolManager::instance()->CreatePrefabPool(BuildShell, 1);
    PoolObject& shell = *PoolManager::Spawn<PoolObject>("Shell");
    // The flag is set before the return, so that the part added meanwhile is recorded along with
    // the built ones.
    shell.IsDynamic = true;
    shell.GetNode().AddChild("Flag");
    PoolManager::Despawn(shell.GetNode());
    EXPECT_FALSE(shell.GetNode().Find("Flag")->IsActiveSelf());

    ASSERT_EQ(PoolManager::Spawn("Shell"), &shell.GetNode());
    for (const char* part : {"Fuse", "Flag"}) EXPECT_TRUE(shell.GetNode().Find(part)->IsActiveInHierarchy()) << part;
}

TEST_F(PoolTest, ALimitHoldsAgainstASecondRegistrationAndASecondReturn) {
    PoolManager::instance()->CreatePrefabPool(BuildShell, 0, true, 2);
    // The name is already registered, so this call changes nothing; otherwise its five objects
    // would lift the limit of two.
    PoolManager::instance()->CreatePrefabPool(BuildShell, 5);
    Node* first = PoolManager::Spawn("Shell");
    EXPECT_TRUE(PoolManager::Spawn("Shell"));
    EXPECT_FALSE(PoolManager::Spawn("Shell"));

    PoolManager::Despawn(*first);
    // The second return is ignored. If it put the node on the free list twice, both takings below
    // would succeed.
    PoolManager::Despawn(*first);
    EXPECT_EQ(PoolManager::Spawn("Shell"), first);
    EXPECT_FALSE(PoolManager::Spawn("Shell"));
}

TEST_F(PoolTest, APoolRefusesStrangersAndSurvivesLosingAFreeObject) {
    PrefabPool shells(BuildShell);
    PrefabPool puffs(BuildPuff);
    // Even with a block size of 0, an empty pool makes the one object it is asked for.
    shells.AllocBlock = 0;
    Node* shell = shells.Spawn();
    // The shell belongs to the other pool, so this return must leave it alone and active.
    puffs.Despawn(*shell);
    EXPECT_TRUE(shell->IsActiveSelf());

    shells.Despawn(*shell);
    // The free object dies behind the pool's back. The next taking must pass over it and deliver a
    // live one.
    shell->Destroy();
    RunFrames();
    EXPECT_TRUE(shells.Spawn()->IsActiveInHierarchy());
}

TEST_F(PoolTest, CullingTakesHalfTheSurplusAndThenRests) {
    PrefabPool shells(BuildShell);
    shells.Cull = true;
    shells.CullAbove = 2;
    shells.CullDelay = 1;
    shells.Allocate(9);
    shells.Poll();
    shells.Poll();
    // Nine free objects are seven above 2, and half of that, rounded up, is four: five remain. The
    // second poll falls within the delay and takes nothing.
    EXPECT_EQ(shells.FreeCount(), 5);

    RunSeconds(1.1f);
    shells.Poll();
    // Now the surplus is three, of which two go.
    EXPECT_EQ(shells.FreeCount(), 3);
}

TEST_F(PoolTest, PoolsEndWithTheirSceneOrOnRequest) {
    Restart({{"Next", [](Node&) {}}});
    PoolManager::instance()->CreatePrefabPool(BuildShell, 1);
    PoolManager::instance()->InitPrefabPools();
    EXPECT_FALSE(PoolManager::Spawn("Shell"));
    // The manager forgets its pools but does not destroy the objects: the premade shell is still
    // in the scene, hidden. The name can then be registered anew.
    const Node* forgotten = SceneRoot().Find("Shell");
    ASSERT_TRUE(forgotten);
    EXPECT_FALSE(forgotten->IsActiveSelf());

    PoolManager::instance()->CreatePrefabPool(BuildShell, 1);
    Scenes::Load("Next");
    RunFrames();
    EXPECT_FALSE(PoolManager::PoolExists("Shell"));
}

TEST_F(PoolTest, ASecondTimedReturnMovesTheDeadline) {
    PoolManager::instance()->CreatePrefabPool(BuildShell, 1);
    PoolObject& shell = *PoolManager::Spawn<PoolObject>("Shell");
    // Without a deadline the age reads 1.
    EXPECT_EQ(shell.AgeAsScalar(), 1);
    shell.DespawnAfterSeconds(0.5f);
    RunSeconds(0.4f);
    // The deadline moves from 0.5 to 1.4 seconds after the taking. At 0.9 the object is still out
    // with half of its new second gone; at 1.45 it is back.
    shell.DespawnAfterSeconds(1);
    RunSeconds(0.5f);
    EXPECT_NEAR(shell.AgeAsScalar(), 0.5, 0.05);
    RunSeconds(0.55f);
    EXPECT_FALSE(shell.IsSpawned());
}

TEST_F(PoolTest, AnEffectReturnsItselfWhenItsParticlesAreGone) {
    Instantiate<Node>([](Node& root) -> Node& {
        // The arrays are filled inside the builder, because the creator makes its pools from them
        // once the builder has returned.
        auto& pools = root.Add<QXCreatePoolManager>();
        pools.ItemUseEffectObjects = {BuildPuff};
        pools.ItemUseEffectObjectsCreateNumber = 1;
        return root;
    });
    auto* puff = PoolManager::Spawn<QXEffectObject>("Puff");
    // The effect is moved under another node to show that its return brings it back to the scene
    // root.
    puff->GetNode().SetParent(&SceneRoot().AddChild("Ship"));
    puff->ResetEffectObject({1, 2, 0});
    RunSeconds(0.2f);
    EXPECT_FALSE(PoolManager::Spawn("Puff")) << "this kind is capped";

    RunSeconds(0.3f);
    EXPECT_EQ(PoolManager::Spawn<QXEffectObject>("Puff"), puff);
    EXPECT_EQ(puff->GetNode().Parent(), &SceneRoot());
}

TEST_F(PoolTest, TheCreatorGivesEachLaserItsOwnPoolOfTheOneNumberAndSkipsUnpairedArrays) {
    const auto named = [](std::string name) {
        // The lambda keeps its own copy of the name, since the prefab is built long after this
        // call has ended.
        return Prefab([name](Node& root) {
            root.SetName(name);
            root.Add<PoolObject>();
        });
    };
    Instantiate<Node>([&](Node& root) -> Node& {
        auto& pools = root.Add<QXCreatePoolManager>();
        pools.bossEnemyLaserBulletObjects = {named("LaserA"), named("LaserB"), named("LaserC")};
        pools.bossEnemyLaserBulletObjectsCreateNumber = 4;
        pools.enemyEffectObject = {named("Smoke"), named("Spark")};
        // Two prefabs stand against one number. The whole array is skipped, so even Smoke, which
        // has a number at its index, gets no pool.
        pools.enemyEffectObjectCreateNumbers = {3};
        return root;
    });
    for (const char* laser : {"LaserA", "LaserB", "LaserC"}) {
        // The projection counts the root's children by name: four of each laser, not four shared
        // among the three.
        EXPECT_EQ(std::ranges::count(SceneRoot().Children(), laser, [](const auto& child) { return child->Name(); }), 4)
            << laser;
    }
    EXPECT_FALSE(PoolManager::PoolExists("Smoke"));
}

}  // namespace
}  // namespace corvallen
