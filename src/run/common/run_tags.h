#pragma once

/// The tags by which the run's objects tell what has touched them.
namespace corvallen::RunTag {

inline constexpr const char* kSubmarine = "SUBMARINE";
inline constexpr const char* kBullet = "BULLET";
inline constexpr const char* kSubweaponBullet = "BULLET_SUB";
/// The blast of an explosive bullet.
inline constexpr const char* kBlast = "BULLET_SPREAD";
inline constexpr const char* kSpecialAttack = "SPECIALATTACK";
/// The booster's ram field.
inline constexpr const char* kBooster = "FX_BOOSTER";
/// The magnet's pull field: what it catches flies to the parent of its node.
inline constexpr const char* kMagnet = "FX_MAGNET";
inline constexpr const char* kDropItem = "DROP_ITEM";
inline constexpr const char* kCoin = "COIN_PATTERN";
inline constexpr const char* kEnemy = "ENEMY";
inline constexpr const char* kEnemyExplosion = "ENEMY_EXPLOSION";
inline constexpr const char* kBossLaser = "BOSS_LASER";
inline constexpr const char* kBossMine = "BOSS_MINE";
inline constexpr const char* kBossMissile = "BOSS_MISSILE";

}  // namespace corvallen::RunTag
