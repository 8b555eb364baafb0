/*
 * Runs small trial components one after another in a scene and measures what they did to the
 * objects handed to them. A table pairs a placing function with a key and an expected number. The
 * placing function adds the component, wires it up and returns a closure, which is called once the
 * key has been held for a second. Those closures keep references and pointers into the scene, so
 * they must be called before the trial's node is destroyed. The later tests need more setup: an
 * enemy and a click, a particle effect with and without a pool, and an atlas filled from a bundle.
 */
#include "battle/ships/animation/game_play_range_displayer.h"
#include "devtests/file_trials.h"
#include "devtests/game_trials.h"
#include "devtests/motion_trials.h"
#include "devtests/trials_test.h"
#include "devtests/widget_trials.h"
#include "engine/anim/tween.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"
#include "foundation/download/qvn_file_object_holder.h"
#include "foundation/pools/pool_manager.h"
#include "lobby/select/ship_attack_preview.h"
#include "run/effect_templates.h"
#include "run/effects/bursts.h"
#include "scenes/battle/enemy_templates.h"
#include "scenes/battle/hull_parts.h"

namespace corvallen {
namespace {

/// Reads what a trial has changed.
using Probe = std::function<float()>;

Sprite& AddSprite(Node& node, std::string_view name = "fire_0") {
    return node.Add<Sprite>(Atlases::World(), name);
}

Probe Colours(Node& node) {
    auto& trial = node.Add<colortesting>();
    trial.m_Sprite = &AddSprite(node);
    trial.g = 0.25f;
    // Reads the sprite and not the trial, so the result is right only if g has travelled from the
    // trial into the sprite's colour.
    return [&trial] { return trial.m_Sprite->GetColor().g; };
}

Probe CopiesTheFrame(Node& node) {
    auto& trial = node.Add<hello>();
    trial.m_SpriteAnim = &AddSprite(node, "fire_2");
    trial.m_SpriteRURU = &AddSprite(node);
    // The comparison becomes 1 or 0 as a float, and the true in the table becomes 1 in the same
    // way.
    return [&trial] { return trial.m_SpriteRURU->SpriteName() == "fire_2"; };
}

Probe RestoresTheSize(Node& node) {
    Sprite& sprite = AddSprite(node);
    // Starting at three times the natural size makes the ratio 3, so only a real reset brings it
    // to the expected 1.
    sprite.SetSize(sprite.NaturalSize() * 3.f);
    node.Add<spritetestscript>();
    return [&sprite] { return sprite.Size().x / sprite.NaturalSize().x; };
}

Probe PlaysTheTween(Node& node) {
    // The tween is not played here; that is left to the trial. Its half second fits inside the
    // second for which the key is held, so the angle is read at the end value of 90.
    node.Add<inkted>().m_Tween = &node.Add<TweenAngle>(0.f, 90.f, TweenTiming{.duration = 0.5f});
    return [&node] { return node.Angle(); };
}

Probe Scrolls(Node& node) {
    auto& trial = node.Add<scrolltest>();
    trial.m_ItemList = {&node.AddChild("First"), &node.AddChild("Second")};
    trial.m_ItemHeight = 10;
    return [&trial] { return trial.m_ItemList[1]->Position().y; };
}

template <class Mover>
Probe Heading(Node& node) {
    node.Add<Mover>();
    // The angle counts only if the node has also moved upwards. A mover that turns without
    // advancing yields 0, which is outside the tolerance of the angles expected in the table.
    return [&node] { return node.Position().y > 0 ? node.Angle() : 0; };
}

Probe SizesTheCircle(Node& node) {
    auto& trial = node.Add<rangedisplayertest>();
    trial.Range = &AddRangeCircle(node, kWhite);
    trial.m_TargetRange = 4;
    // The width of the circle's bounds is its diameter, so half of it is compared with the target
    // range of 4.
    return [&trial] { return trial.Range->m_CircleSprite->LocalBounds().Size().x / 2; };
}

Probe FiresThePreview(Node& node) {
    auto& bullet = node.AddChild("Bullet").Add<ShipSelectShipBullet>();
    bullet.SetActive(false);
    auto& trial = node.Add<shipattackdisplaytester>();
    trial.displaytime = 0.75f;
    trial.m_Displayer = &node.Add<ShipSelectShipAttackDisplayer>();
    trial.m_Displayer->m_ShipBulletList = {&bullet};
    return [&bullet] { return bullet.Position().y; };
}

Probe StartsGathering(Node& node) {
    // Takes the effect from a pool by name, so CreateEffectPools must have run before this
    // function is called.
    auto* gather = PoolManager::Spawn<SubmarineStartBoosterReadyEffectObject>(EffectName::kBoosterReady);
    gather->SetActive(false);
    node.Add<efefefefefef>().asdasd = gather;
    return [gather] { return std::ranges::any_of(gather->GetNode().Children(), &Node::IsActiveInHierarchy); };
}

Probe BlocksTheGrid(Node& node) {
    auto& grid = node.Add<GamePathManager>();
    node.Add<PathTest>();
    return [&grid] {
        int free = 0;
        // Counts the free cells among the 19 on the diagonal from 1 to 19. The probe holds only
        // for a mixture: a grid left wholly free gives 19 and one wholly blocked gives 0, and both
        // fail.
        for (int cell = 1; cell < 20; ++cell) free += grid.IsAvailableCell(cell, cell);
        return free > 0 && free < 19;
    };
}

TEST_F(TrialsTest, EachActsOnWhatItIsGivenWithinASecond) {
    Spawn<Camera>(1.f);
    CreateEffectPools();
    const struct {
        const char* name;
        Probe (*place)(Node&);
        Key held;
        float expected;
    } trials[] = {
        {"colortesting", Colours, Key::Z, 0.25f},
        {"hello", CopiesTheFrame, Key::Z, true},
        {"spritetestscript", RestoresTheSize, Key::Z, 1},
        {"inkted", PlaysTheTween, Key::Space, 90},
        {"scrolltest up", Scrolls, Key::Up, 20},
        {"scrolltest down", Scrolls, Key::Down, 0},
        // A sixth of a unit of torque in each of 60 frames, on a unit inertia: a tenth of a radian.
        {"Physicsmovetest left", Heading<Physicsmovetest>, Key::Left, 5.7f},
        {"Physicsmovetest right", Heading<Physicsmovetest>, Key::Right, -5.7f},
        {"shipmovetest", Heading<shipmovetest>, Key::Z, -kRadToDeg},
        {"rangedisplayertest", SizesTheCircle, Key::Z, 4},
        {"shipattackdisplaytester", FiresThePreview, Key::Z, 0.24f},
        {"efefefefefef", StartsGathering, Key::Space, true},
        {"PathTest", BlocksTheGrid, Key::Z, true},
    };
    for (const auto& trial : trials) {
        Node& node = SceneRoot().AddChild("Trial");
        const Probe probe = trial.place(node);
        Hold(trial.held, 1);
        // The tolerance is 0.02 plus a twentieth of the expected value: 4.52 for 90 degrees, but
        // only 0.07 for a true, so a false cannot pass as one.
        EXPECT_NEAR(probe(), trial.expected, 0.02f + 0.05f * std::abs(trial.expected)) << trial.name;
        node.Destroy();
        // Hold posts the release of the key without running a frame. Running frames here lets it
        // be handled before the next trial begins.
        RunFrames();
    }
}

TEST_F(TrialsTest, AnEnemyWithoutAFleetDriftsAwayFromAClick) {
    PoolTemplates<GameStageEnemyObject> enemies;
    FreeObjects<GameStageEnemyObject> free;
    AddEnemyTemplates(enemies);
    // The free list is still empty, so there is no used enemy to take and this one comes from the
    // template.
    GameStageEnemyObject& enemy = *TakeOrClone(enemies, free, static_cast<int>(EnemyKind::Normal), SceneRoot());
    enemy.SetActive(true);
    enemy.GetNode().Add<testmover>();
    auto& pusher = Spawn<enemyforcecreator>();
    pusher.m_Camera = &Spawn<Camera>(10.f);
    pusher.m_Enemy = &enemy;

    // Pointer events carry screen coordinates, so the world point goes through the same camera
    // that the pusher is given. The click lies to the left, and the enemy is then expected at a
    // positive x.
    Input::Post({.type = InputEvent::Type::PointerDown, .point = pusher.m_Camera->WorldToScreen(kLeft)});
    RunSeconds(2);
    EXPECT_NEAR(enemy.Position().x, 0.2f, 0.01f);
}

TEST_F(TrialsTest, TheParticleDeathEndsWhenItGoesBack) {
    const auto build = [](Node& root) {
        root.SetName("Death");
        const ParticleStyle style{.sprites = {"particle_dot"}, .burst = 3, .loop = true};
        root.Add<EnemyDeadEffectObjectTest>().m_Particle = &root.Add<ParticleSystem>(Atlases::World(), style);
    };
    PoolManager::instance()->CreatePrefabPool(build, 1);
    // The pool has already built its single instance, so the node can be found before the effect
    // is shown and watched through one reference.
    const Node& death = *SceneRoot().Find("Death");
    ShowOneShot("Death", {1, 2, 3});
    RunSeconds(0.4f);
    // The effect was asked for at depth 3 but stands at -5: it keeps x and y and sets its own
    // depth.
    EXPECT_EQ(death.Position(), Vec3(1, 2, -5));
    EXPECT_TRUE(death.Get<ParticleSystem>()->IsPlaying());
    RunSeconds(0.2f);
    // Both must be false: the node is switched off and the particles have stopped. The style
    // loops, so they would not end by themselves.
    EXPECT_FALSE(death.IsActiveSelf() || death.Get<ParticleSystem>()->IsPlaying());
}

// Without a pool to hide it, the effect itself must stop its particles when its time is up.
TEST_F(TrialsTest, TheParticleDeathStopsItsParticlesWhenItsTimeIsUp) {
    Node& node = SceneRoot().AddChild("Unpooled");
    const ParticleStyle style{.sprites = {"particle_dot"}, .burst = 3, .loop = true};
    auto& death = node.Add<EnemyDeadEffectObjectTest>();
    death.m_Particle = &node.Add<ParticleSystem>(Atlases::World(), style);
    RunFrames(1);
    death.ResetEffectObject({0, 0, 0});
    death.StartAction();
    // The pooled test finds the effect alive at 0.4 seconds and gone at 0.6, so its time is up
    // after this wait.
    RunSeconds(0.6f);
    // The living particles finish their second of life; a looping system that was never stopped would go on.
    RunSeconds(1.1f);
    EXPECT_FALSE(death.m_Particle->IsPlaying());
}

TEST_F(TrialsTest, TheReplacerSwapsInAHeldBundleAndLogsAnAbsentOne) {
    QVNFileObjectHolder::Instance()->AddAssetBundle("held", *ReadFile(InstallDir() / "content/atlases/world.atlas"));
    for (const std::string name : {"held", "absent"}) {
        Atlas atlas;
        Node& node = SceneRoot().AddChild("Trial");
        // The node stays off while the fields are filled, because the replacer does its work on
        // being switched on. The check follows with no frame in between.
        node.SetActive(false);
        auto& replacer = node.Add<extractTextDAta>();
        replacer.m_AssetName = name;
        replacer.m_UIAtlas = &atlas;
        node.SetActive(true);
        EXPECT_EQ(atlas.Has("fire_0"), name == "held");
        // Destroying the node also empties the atlas again. The atlas is local to this pass of the
        // loop, so the replacer that points to it must be gone before the pass ends.
        node.Destroy();
        EXPECT_FALSE(atlas.Has("fire_0"));
    }
    EXPECT_THAT(m_Log, testing::ElementsAre("UNLOAD ASSET: held ASSET BUNDLE IS NULL?: True",
                                            "NO ASSSETS FOUND PLZ CHECK Asset name: absent",
                                            "UNLOAD ASSET: absent ASSET BUNDLE IS NULL?: True"));
}

}  // namespace
}  // namespace corvallen
