/*
 * Turns bare nodes into the run's objects by hand: a template takes a node, hangs sprites, a
 * collider and child nodes on it, adds the component under test and returns that component. Small
 * helpers do the shared work, and the builders then fill in the component's pointers with parts of
 * the same tree, so a tree has to stay whole while it is in use. Bullets and beams take their
 * pictures from one atlas of renamed frames, built on first use; the rest come from the game's own
 * atlases. CreateObjectPools hands the templates of the spawned objects to the pool manager, which
 * must exist by then.
 */
#include "run/run_templates.h"

#include <algorithm>

#include "engine/anim/sprite_animator.h"
#include "engine/contacts/collider.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "foundation/pools/pool_manager.h"
#include "run/common/run_tags.h"
#include "run/effect_templates.h"
#include "run/enemies/health_gauge.h"
#include "run/weapons/pet_object.h"

namespace corvallen::rig {
namespace {

// Boxes are far deeper than they are wide, so objects at slightly different z, such as a flash or
// a mark at -0.1, still share enough depth to touch.
constexpr float kColliderDepth = 4;

// The run's code asks for its bullets' sprites by name, so the rig has an atlas of renamed pictures.
std::shared_ptr<Atlas> MakeShotAtlas() {
    const auto bytes = ReadFile(Device::Info().contentDir / "atlases" / "world.atlas");
    AtlasFile file = AtlasFile::Parse(bytes.value()).value();
    // Moving the frames out leaves the file's list empty. The lookups below then read the old
    // pictures while the new list grows, and the serialized atlas holds nothing but the renamed
    // ones.
    const auto pictures = std::exchange(file.frames, {});
    const auto add = [&](std::string name, const char* picture, Vec2 size, Vec2 pivot = Vec2(0.5f)) {
        // The frame is copied, so one picture can serve under many names with a size and pivot of
        // its own. The picture has to be one of the frames in world.atlas.
        AtlasFile::Frame frame = *std::ranges::find(pictures, picture, &AtlasFile::Frame::name);
        frame.name = std::move(name);
        frame.size = size;
        frame.pivot = pivot;
        file.frames.push_back(frame);
    };
    // Gives 5 x 30 = 150 names, from Bullet_0_1 to Bullet_4_30, that share one picture, so a test
    // can use any of these levels without caring how the bullet looks.
    for (int submarine = 0; submarine <= 4; ++submarine) {
        for (int level = 1; level <= 30; ++level) {
            add(fmt::format("Bullet_{}_{}", submarine, level), "particle_ember", Vec2(kObjectSize / 2));
        }
    }
    add("subweaponBullet_0", "particle_heal", Vec2(kObjectSize / 2));
    // A pivot at x 0 puts the origin at the beam's left end, so it reaches 3 to the right of its
    // node instead of 1.5 to both sides. The full beam is four times as thick as the thin one.
    add("thin_beam", "gauge_fill_blue", {3, 0.04f}, {0, 0.5f});
    add("beam", "gauge_fill_yellow", {3, 0.16f}, {0, 0.5f});
    return Atlas::FromBytes(file.Serialize());
}

Atlas& ShotAtlas() {
    // The static is initialized by the first call and shared by later ones. Sprites are given a
    // plain reference to the atlas, so it has to outlive them.
    static const std::shared_ptr<Atlas> atlas = MakeShotAtlas();
    return *atlas;
}

Sprite& AddSprite(Node& node, const std::string& name, Vec2 size = Vec2(kObjectSize), Atlas& atlas = Atlases::World()) {
    auto& sprite = node.Add<Sprite>(atlas, name);
    sprite.SetSize(size);
    return sprite;
}

// The tag goes on the node that carries the box, replacing a tag set there earlier, so a node can
// play one part in contacts.
BoxCollider3D& AddCollider(Node& node, const char* tag, Vec2 size = Vec2(kObjectSize)) {
    node.SetTag(tag);
    return node.Add<BoxCollider3D>(Vec3(size, kColliderDepth));
}

// With a single frame the rate of 10 changes nothing on screen; what counts is the last value,
// which makes the clip run until another is played.
SpriteClip Loop(std::string name, std::string frame) {
    return {std::move(name), {std::move(frame)}, 10, true};
}

/// It lasts a quarter of a second.
SpriteClip Once(std::string name, std::string frame) {
    // One frame at 4 frames a second gives the 0.25 s. Tests that wait for a change of shape to
    // end depend on this length.
    return {std::move(name), {std::move(frame)}, 4};
}

SpriteAnimator& AddExplosion(Node& parent, Vec2 place, float size) {
    Node& node = parent.AddChild("Explosion", place);
    // Hidden from the start, so no burst shows until the owner turns the node on. Its 8 frames at
    // 16 a second then take half a second.
    node.SetActive(false);
    return node.Add<SpriteAnimator>(AddSprite(node, "explosion1_0", Vec2(size)),
                                    std::vector<SpriteClip>{{"Burst", NumberedFrames("explosion1", 8), 16}});
}

// Shared by the three kinds of bullet, which differ in component, name and tag. The name matters:
// tests find the pools and the bullets taken from them by it.
template <class Bullet>
Bullet& AddBullet(Node& root, const char* name, const char* tag) {
    root.SetName(name);
    // No frame is chosen here, because the bullet asks for one by name, and that name has to be in
    // the renamed atlas.
    root.Add<Sprite>(ShotAtlas());
    AddCollider(root, tag, Vec2(kObjectSize / 2));
    return root.Add<Bullet>();
}

SubmarineBody& BuildBody(Node& node) {
    std::vector clips{Once("Marine_NormalToBooster_0", "playership_4"),
                      Once("Marine_BoosterToNormal_0", "playership_4")};
    // Counting down while inserting at the front leaves the normal loops in rising order:
    // Marine4-1 goes in first and is pushed back by 3, 2 and 1. The list ends up as Marine1-1 to
    // Marine4-1, the two changes of shape, then Marine_Booster_4 down to Marine_Booster_1.
    for (int number = 4; number > 0; --number) {
        clips.insert(clips.begin(), Loop(fmt::format("Marine{}-1", number), "playership_3"));
        clips.push_back(Loop(fmt::format("Marine_Booster_{}", number), "playership_8"));
    }
    node.Add<SpriteAnimator>(AddSprite(node, "playership_3", {0.36f, 0.3f}, Atlases::Ui()), clips).m_PlayOnShow = true;
    AddCollider(node, RunTag::kSubmarine);
    return node.Add<SubmarineBody>();
}

PetObject& BuildPet(Node& root) {
    root.SetName("Pet");
    AddSprite(root, "deco_gull_0", {0.15f, 0.1f});
    return root.Add<PetObject>();
}

void AddEmitters(Node& root, Submarine& submarine) {
    submarine._submarineDrivingEffect = &AddDrivingEffect(root);
    submarine._submarineShieldEffect = &AddShieldEffect(root);
    submarine._submarineMagnetEffect = &AddMagnetEffect(root);
    submarine._submarineDoubleScoreEffect = &AddDoubleScoreEffect(root);
    submarine._submarinePowerShotEffect = &AddPowerShotEffect(root);
    submarine._submarineBoosterEffect = &AddBoosterEffect(root);
    // The start and last boosters are built by the same function as the plain one, and the name
    // passed in tells them apart.
    submarine._submarineStartBoosterEffect = &AddBoosterEffect(root, "StartBooster");
    submarine._submarineLastBoosterEffect = &AddBoosterEffect(root, "LastBooster");
    submarine._submarineFeverModeEffect = &AddFeverModeEffect(root);
    submarine._submarineDeadReadyEffect = &AddDeadReadyEffect(root);
}

// The number in the clip names is the enum's value, so a type of value 3 gets Ani_Enemy3_idle;
// renumbering the enum renames the clips. The "sub" pair shows the wounded picture, and the meteor
// clip is added whatever the type.
std::vector<SpriteClip> EnemyClips(EnemyObjectType type, const std::string& picture, const std::string& wounded) {
    const int number = static_cast<int>(type);
    return {Loop(fmt::format("Ani_Enemy{}_idle", number), picture),
            Once(fmt::format("Ani_Enemy{}_damaged", number), picture),
            Loop(fmt::format("Ani_Enemy{}_sub_idle", number), wounded),
            Once(fmt::format("Ani_Enemy{}_sub_damaged", number), wounded), Loop("MeteorBullet_idle2", picture)};
}

}  // namespace

// The submarine's bullet template is left unset; a caller that wants a pool for it assigns one
// inside its own builder.
Submarine& BuildSubmarine(Node& root) {
    root.SetName("Submarine");
    // Tests measure places from this start, so moving it shifts the positions they expect.
    root.SetLocalPosition({-1, 0, 0});
    auto& submarine = root.Add<Submarine>();
    submarine._submarineBody = &BuildBody(root.AddChild("Body"));
    submarine._bulletLuncherSp = &root.AddChild("Launcher", Vec2(0.2f, 0));
    submarine._subweapon1Sp = &root.AddChild("Socket1", Vec2(-0.1f, 0.25f));
    // In the scene this socket starts at (-1 - 0.1, -0.25) = (-1.1, -0.25), which is where a test
    // expects the pet to sit.
    submarine._subweapon2Sp = &root.AddChild("Socket2", Vec2(-0.1f, -0.25f));
    submarine._shootEffect = &root.AddChild("Flash", Vec3(0.2f, 0, -0.1f));
    AddSprite(*submarine._shootEffect, "fx_player_shoot_1", Vec2(0.14f));
    submarine.m_PetTemplates["Prefab/Pet/Pet3"] = BuildPet;
    AddEmitters(root, submarine);
    return submarine;
}

SubweaponObject& BuildSubweapon(Node& root) {
    root.SetName("Subweapon");
    Sprite& sprite = AddSprite(root, "PlayerSubShip_10", {0.18f, 0.15f}, Atlases::Ui());
    root.Add<SpriteAnimator>(sprite, std::vector{Loop("Row", "PlayerSubShip_10")}).m_PlayOnShow = true;
    auto& subweapon = root.Add<SubweaponObject>();
    subweapon._bulletLuncherSp = &root.AddChild("Launcher", Vec2(0.1f, 0));
    subweapon._subweaponGradeEffect = &AddGradeEffect(root);
    return subweapon;
}

SubmarineBulletObject& BuildBullet(Node& root) {
    return AddBullet<SubmarineBulletObject>(root, "SubmarineBulletObject", RunTag::kBullet);
}

SubmarineBulletObject_Missile& BuildMissile(Node& root) {
    auto& missile = AddBullet<SubmarineBulletObject_Missile>(root, "SubmarineBulletObject_Missile", RunTag::kBullet);
    // The sensor is a child with a collider and component of its own, apart from the bullet's
    // small box. It reaches 0.8 around the missile, while the box is 0.1 wide, and it needs the
    // pointer back to report to its missile.
    Node& sensor = root.AddChild("Sensor");
    sensor.Add<SphereCollider>(0.8f);
    sensor.Add<SubmarineBulletObject_Missile_Collider>().m_Missile = &missile;
    return missile;
}

SubweaponBulletObject& BuildSubweaponBullet(Node& root) {
    return AddBullet<SubweaponBulletObject>(root, "SubweaponBulletObject", RunTag::kSubweaponBullet);
}

SubmarineSpecialAttackLaserObject& BuildLaser(Node& root) {
    using Laser = SubmarineSpecialAttackLaserObject;
    auto& laser = root.Add<Laser>();
    laser.m_Collider = &AddCollider(root, RunTag::kSpecialAttack);
    root.Add<SubmarineSpecialAttackLaserCollider>().m_LaserObject = &laser;
    laser.m_DisplaySprite = &root.AddChild("Beam").Add<Sprite>(ShotAtlas(), "beam");
    laser.m_HitEffectSprite = &AddSprite(root.AddChild("Hit"), "particle_star");
    laser.m_HitEffectSprite->SetActive(false);
    // The animator works on this second sprite, which is disabled so that the beam is not drawn
    // twice. What shows is the sprite on the Beam child, and the laser is handed both.
    auto& frames = root.Add<Sprite>(ShotAtlas(), "beam");
    frames.SetEnabled(false);
    laser.m_AnimatedSprite = &root.Add<SpriteAnimator>(
        frames,
        std::vector{Loop("Burn", "beam"), Once(Laser::kStartClip, "thin_beam"), Once(Laser::kFadeClip, "thin_beam")});
    return laser;
}

SubmarineSpecialAttackMissileObject& BuildMissileVolley(Node& root) {
    auto& volley = root.Add<SubmarineSpecialAttackMissileObject>();
    for (const float y : {0.4f, -0.4f}) {
        // The node stands where the missile lands, and box and explosion sit on it. The rocket
        // alone is set back by 2.2, so it starts at x 0.5 - 2.2 = -1.7 and its flight does not
        // move the box.
        Node& node = root.AddChild("Missile", Vec2(0.5f, y));
        auto& missile = node.Add<SpecialAttackMissile>();
        missile.m_Collider = &AddCollider(node, RunTag::kSpecialAttack, Vec2(0.6f));
        missile.m_MissileAnimation = &AddSprite(node.AddChild("Rocket", Vec2(-2.2f, 0)), "singijeon", {0.1f, 0.36f});
        // The turn lays the tall picture on its side, so its 0.36 runs along the path of flight.
        missile.m_MissileAnimation->GetNode().SetLocalAngle(-90);
        missile.m_ExplosionAnimation = &AddExplosion(node, {0, 0}, 0.7f);
        volley.m_Missiles.push_back(&missile);
    }
    return volley;
}

SubmarineSpecialAttackWeaponSupportObject& BuildWeaponSupport(Node& root) {
    auto& support = root.Add<SubmarineSpecialAttackWeaponSupportObject>();
    // One pass adds an entry to five parallel lists, and the same index means the same projectile
    // in each, so they must stay equally long. The starting speeds come out as 2.6, 2 and 1.4, the
    // top one being fastest.
    for (const float y : {0.6f, 0.0f, -0.6f}) {
        auto& sprite = root.AddChild("Projectile", Vec2(0, y)).Add<Sprite>(ShotAtlas());
        sprite.SetScale(Vec2(3));
        sprite.SetActive(false);
        support._sprites.push_back(&sprite);
        support._initmovespeed.push_back(2 + y);
        support._movespeed.push_back(0);
        support.accel.push_back(1);
        // The burst hangs on the root and not on its projectile, so it can still show once that
        // projectile has been hidden.
        support._bombanims.push_back(&AddExplosion(root, {0, 0}, 0.4f));
    }
    support._Collider = &root.AddChild("Collider");
    // One box serves the three projectiles. At 2 high it spans the full view of a camera of half
    // height 1.
    AddCollider(*support._Collider, RunTag::kSpecialAttack, {0.3f, 2});
    support._Collider->SetActive(false);
    return support;
}

HealthGauge& BuildHealthGauge(Node& root) {
    root.SetName("Gauge");
    auto& gauge = root.Add<HealthGauge>();
    // The gauge is given functions to build its sprites with, not sprites. The fill is smaller
    // than the frame by 0.02 and 0.015, which leaves a thin border around it.
    gauge.FrameSprite = [](Node& node) -> Sprite& { return AddSprite(node, "gauge_back", {0.22f, 0.04f}); };
    gauge.GaugeClippedSprite = [](Node& node) -> Sprite& {
        node.SetName("Fill");
        return AddSprite(node, "gauge_fill_red", {0.2f, 0.025f});
    };
    return gauge;
}

// The enemy's component must already be on the root, because the lookups below ask the root which
// kind it is.
void DressEnemy(Node& root, EnemyObject& enemy, EnemyObjectType type) {
    const std::string picture = type == EnemyObjectType::Enemy_Mine ? "bullet_enemy_mine" : "enemy_explode_0";
    root.Add<SpriteAnimator>(AddSprite(root, picture), EnemyClips(type, picture, "enemy_normal_0"));
    AddCollider(root, RunTag::kEnemy);
    enemy._enemyObjectType = type;
    enemy.healthGauge = BuildHealthGauge;
    // Half the enemy is 0.1 high and half the gauge's frame 0.02, so the gauge floats 0.02 above
    // the enemy's top edge.
    enemy.healthGaugePosition = {0, 0.14f};
    enemy.initEnemyHealth = kEnemyHealth;
    enemy.initEnemyIncreaseHealth = kEnemyHealthPerWeight;
    if (auto* twinkling = root.Get<EnemyTwinkleObject>())
        twinkling->_commonEffectObjectTwinkle = &AddTwinkleEffect(root);
    // A separate test and not an else, since a twinkling enemy can be damageable too and then
    // needs both parts.
    if (auto* damageable = root.Get<DamageableEnemy>()) {
        damageable->_damageMarkIcon = &root.AddChild("Mark", Vec3(0, 0, -0.1f));
        AddSprite(*damageable->_damageMarkIcon, "particle_star", Vec2(0.1f));
    }
}

MeteorBulletObject& BuildMeteorBullet(Node& root) {
    root.SetName("MeteorBulletObject");
    root.Add<SpriteAnimator>(AddSprite(root, "fire_0"), std::vector{Loop("MeteorBullet_idle", "fire_0")});
    AddCollider(root, RunTag::kEnemy);
    return root.Add<MeteorBulletObject>();
}

CoinBasePatternObject& BuildCoin(Node& root, CoinObjectType type) {
    const bool isBig = type == CoinObjectType::BigGold;
    AddSprite(root, isBig ? "item_gold_bar" : "item_coin");
    AddCollider(root, RunTag::kCoin);
    if (isBig) {
        root.Add<CoinParticlePatternObject>()._commonEffectObjectTwinkle = &AddTwinkleEffect(root);
    } else {
        root.Add<CoinSpritePatternObject>();
    }
    // The two branches add different classes, so the coin is fetched back through their common
    // base to set what they share.
    auto& coin = *root.Get<CoinBasePatternObject>();
    coin._coinObjectType = type;
    return coin;
}

CoinMagnetBaseObject& BuildMagnetCoin(Node& root, CoinObjectType type) {
    const bool isBig = type == CoinObjectType::BigGold;
    // Both sizes use one component, and the name is what keeps their two pools apart. Unlike a
    // coin in a pattern, this one gets no collider.
    root.SetName(isBig ? "CoinMagnetBigGoldObject" : "CoinMagnetGoldObject");
    AddSprite(root, isBig ? "item_gold_bar" : "item_coin");
    auto& coin = root.Add<CoinMagnetParticleObject>();
    if (isBig) coin._commonEffectObjectTwinkle = &AddTwinkleEffect(root);
    coin._coinObjectType = type;
    return coin;
}

DropItemObject& BuildDropItem(Node& root) {
    root.SetName("DropItem");
    AddSprite(root, "item_attack_power");
    AddCollider(root, RunTag::kDropItem);
    auto& item = root.Add<DropPaticleItemObject>();
    item._commonEffectObjectTwinkle = &AddTwinkleEffect(root);
    return item;
}

CoinPatternSet& BuildCoinSet(Node& root) {
    root.SetName("CoinSet");
    BuildCoin(root.AddChild("Coin", Vec2(0, 0.3f)), CoinObjectType::Gold);
    BuildCoin(root.AddChild("Coin", Vec2(0.4f, 0.3f)), CoinObjectType::Gold);
    BuildCoin(root.AddChild("Coin", Vec2(0.8f, 0.3f)), CoinObjectType::BigGold);
    // The set's component is added last, when its coins are already in place below it.
    return root.Add<CoinPatternSet>();
}

CoinPatternSet& BuildEnemySet(Node& root) {
    using enum EnemyObjectType;
    root.SetName("EnemySet");
    const Template<EnemyObject> file[] = {
        BuildEnemy<EnemyExplosionScaleObject, Enemy1>, BuildEnemy<EnemyNormalObject, Enemy2>,
        BuildEnemy<EnemyTwinkleObject, Enemy3>,        BuildEnemy<EnemyArmorObject, Enemy4>,
        BuildEnemy<EnemyExplosionObject, Enemy5>,      BuildEnemy<EnemyMineObject, Enemy_Mine>};
    // The order of the list decides the place: x runs 0, 0.3, 0.6, 0.9, 1.2, 1.5. With enemies 0.2
    // wide that leaves gaps of 0.1, so neighbours do not touch.
    for (int place = 0; const auto& build : file) build(root.AddChild("Enemy", Vec2(0.3f * place++, 0)));
    return root.Add<CoinPatternSet>();
}

void CreateObjectPools() {
    // A prefab takes just a node, so the magnet coins need small lambdas to fix their type. Coins
    // and enemies in patterns are pooled as whole sets.
    const Prefab prefabs[] = {BuildBullet,
                              BuildMissile,
                              BuildSubweaponBullet,
                              BuildMeteorBullet,
                              BuildDropItem,
                              BuildCoinSet,
                              BuildEnemySet,
                              [](Node& root) { BuildMagnetCoin(root, CoinObjectType::Gold); },
                              [](Node& root) { BuildMagnetCoin(root, CoinObjectType::BigGold); }};
    for (const Prefab& prefab : prefabs) PoolManager::instance()->CreatePrefabPool(prefab, 1);
}

}  // namespace corvallen::rig
