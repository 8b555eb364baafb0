#pragma once

#include "run/enemies/damageable_enemies.h"
#include "run/enemies/impervious_enemies.h"
#include "run/enemies/meteor_bullet_object.h"
#include "run/patterns/pattern_object_set.h"
#include "run/pickups/coins.h"
#include "run/pickups/drop_item_object.h"
#include "run/specials/laser_attack.h"
#include "run/specials/missile_attack.h"
#include "run/specials/weapon_support_attack.h"
#include "run/submarine/submarine.h"
#include "run/weapons/bullets.h"
#include "run/weapons/subweapon_object.h"

/// Templates for the run's objects, sized for a camera of half height 1, in pictures borrowed from the game.
namespace corvallen::rig {

/// Enemies, meteors, coins and items are squares of this size; bullets are half as large.
inline constexpr float kObjectSize = 0.2f;
inline constexpr float kEnemyHealth = 10;
inline constexpr float kEnemyHealthPerWeight = 5;

/// It has a template for pet 3 only, and brings no pools along.
Submarine& BuildSubmarine(Node& root);
SubweaponObject& BuildSubweapon(Node& root);
SubmarineBulletObject& BuildBullet(Node& root);
SubmarineBulletObject_Missile& BuildMissile(Node& root);
SubweaponBulletObject& BuildSubweaponBullet(Node& root);

/// The beam is 3 long.
SubmarineSpecialAttackLaserObject& BuildLaser(Node& root);
/// Its two missiles land at (0.5, 0.4) and (0.5, -0.4), and their explosions last half a second.
SubmarineSpecialAttackMissileObject& BuildMissileVolley(Node& root);
SubmarineSpecialAttackWeaponSupportObject& BuildWeaponSupport(Node& root);

HealthGauge& BuildHealthGauge(Node& root);
void DressEnemy(Node& root, EnemyObject& enemy, EnemyObjectType type);
template <class Kind, EnemyObjectType kType = EnemyObjectType::Enemy1>
EnemyObject& BuildEnemy(Node& root) {
    auto& enemy = root.Add<Kind>();
    DressEnemy(root, enemy, kType);
    return enemy;
}
MeteorBulletObject& BuildMeteorBullet(Node& root);

/// A big coin twinkles.
CoinBasePatternObject& BuildCoin(Node& root, CoinObjectType type);
CoinMagnetBaseObject& BuildMagnetCoin(Node& root, CoinObjectType type);
/// Named "DropItem"; its type is set after it is taken.
DropItemObject& BuildDropItem(Node& root);

/// Named "CoinSet": two coins and a big one, at x 0, 0.4 and 0.8.
CoinPatternSet& BuildCoinSet(Node& root);
/// Named "EnemySet": a file of the five damageable kinds, as `Enemy1` to `Enemy5`, and last a mine.
CoinPatternSet& BuildEnemySet(Node& root);

/// For everything above that is spawned by name.
void CreateObjectPools();

}  // namespace corvallen::rig
