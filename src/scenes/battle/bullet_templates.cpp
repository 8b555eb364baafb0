/*
 * Defines how the battle's projectiles are put together. BuildBulletManager registers one template
 * per bullet kind, each giving a node its collider, motion and sprite, with an optional dressing
 * step for kinds that spin or lie on the water. The rocket is no template: BuildSingijeonBullet
 * builds it at once, with its missile and a hidden blast as child nodes.
 */
#include "scenes/battle/bullet_templates.h"

#include "battle/layers.h"
#include "battle/ships/bullets/game_bullet_kinds.h"
#include "battle/ships/bullets/game_bullet_manager.h"
#include "battle/ships/bullets/singijeon_bullet.h"
#include "engine/anim/sprite_animator.h"
#include "engine/anim/tween.h"
#include "engine/contacts/collider.h"
#include "engine/render/sprite.h"

namespace corvallen {
namespace {

/// Takes a mine from the plane of the effects down to the water, where ships pass over it.
constexpr float kOnTheWater = 17.1f;
constexpr float kTumbleTime = 0.13f;

constexpr float kBlastRadius = 2.8f;
/// Enemies sail on while a rocket flies.
constexpr float kRocketFlightTime = 0.4f;
constexpr int kBlastFrames = 8;
constexpr float kBlastTime = 0.5f;

void Float(Node& picture) {
    picture.SetLocalPosition({0, 0, kOnTheWater});
}

/// Flames leave in a file; tumbling makes a jet of them.
void Tumble(Node& picture) {
    // A full turn ends at the angle where it began, so the loop shows no jump. At 0.13 s a turn,
    // that is nearly eight turns a second.
    const TweenTiming timing{
        .duration = kTumbleTime, .repeat = TweenTiming::Repeat::Loop, .playOnShow = true, .scaledTime = true};
    picture.Add<TweenAngle>(0.0f, 360.0f, timing);
}

/// `dress` is given a node of the picture's own.
template <class Kind>
void AddKind(GameBulletManager& pool, const char* sprite, float radius, void (*dress)(Node&) = nullptr) {
    // A temporary bullet is made only to read its type as the key, so a kind must be default
    // constructible and set its type without a node. The closure copies the sprite pointer, not
    // the text, so the name has to be a literal or otherwise outlive the pool.
    pool.m_GameBulletObjectList.AddTemplate(Kind().m_Type, [=](Node& root) -> GameBulletObject& {
        auto& bullet = root.Add<Kind>();
        root.SetName(sprite);
        root.SetLayer(bullet.IsEnemySide() ? Layers::kEnemyBullet : Layers::kPlayerBullet);
        root.Add<CircleCollider>(radius);
        root.Add<SmoothMotion>();
        // Dressing changes the angle or position of its node. On a child it leaves the root alone,
        // with the collider and motion that sit there; an undressed kind needs no extra node.
        Node& picture = dress ? root.AddChild("Picture") : root;
        bullet.m_BulletSprite = &picture.Add<Sprite>(Atlases::World(), sprite);
        // Compiled only for kinds that declare this field; they get the same sprite under both
        // names.
        if constexpr (requires { bullet.m_MineSprite; }) bullet.m_MineSprite = bullet.m_BulletSprite;
        if (dress) dress(picture);
        return bullet;
    });
}

}  // namespace

GameBulletManager& BuildBulletManager(Node& parent) {
    IgnoreIdleLayerPairs();
    auto& pool = parent.AddChild("Bullets").Add<GameBulletManager>();
    AddKind<GameBulletObject_Player>(pool, "bullet_player", 0.2f);
    AddKind<GameBulletObject_Player_Arrow>(pool, "bullet_arrow", 0.1f);
    AddKind<GameBulletObject_Player_Fire>(pool, "bullet_fire", 0.35f, Tumble);
    AddKind<GameBulletObject_Player_Mine>(pool, "bomb_red", 0.26f, Float);
    AddKind<GameBulletObject_Enemy1>(pool, "bullet_enemy", 0.17f);
    AddKind<GameBulletObject_Enemy_Gun>(pool, "bullet_enemy_gun", 0.1f);
    AddKind<GameBulletObject_Enemy_Mine>(pool, "bullet_enemy_mine", 0.26f, Float);
    return pool;
}

SingijeonBullet& BuildSingijeonBullet(Node& parent) {
    Node& node = parent.AddChild("Rocket");
    node.SetLayer(Layers::kBlast);
    auto& rocket = node.Add<SingijeonBullet>();
    // 1 / 0.4 = 2.5, the rate per second at which a progress from 0 to 1 takes the whole flight
    // time.
    rocket.m_MoveFactor = 1 / kRocketFlightTime;
    rocket.m_Collider = &node.Add<CircleCollider>(kBlastRadius);
    node.Add<SmoothMotion>();
    rocket.m_MissileAnimation = &node.AddChild("Missile").Add<Sprite>(Atlases::World(), "singijeon");

    Node& blast = node.AddChild("Blast");
    blast.SetActive(false);
    auto& picture = blast.Add<Sprite>(Atlases::World());
    // The sprite is created without a picture name, so its size is set by hand: 2 * 2.8 = 5.6
    // across, as wide as the collider.
    picture.SetSize(Vec2(2 * kBlastRadius));
    // Eight frames in 0.5 s make 16 frames a second. Changing the blast time alters the speed, not
    // the number of frames.
    const SpriteClip clip{"Blast", NumberedFrames("explosion1", kBlastFrames), kBlastFrames / kBlastTime};
    rocket.m_ExplosionAnimation = &blast.Add<SpriteAnimator>(picture, std::vector{clip});
    return rocket;
}

}  // namespace corvallen
