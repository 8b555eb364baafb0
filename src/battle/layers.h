#pragma once

#include "foundation/fixed_text.h"

namespace corvallen {

/// The contact roles of the battle: what a collider's node gives to `SetLayer`.
namespace Layers {
inline constexpr FixedText kPlayer = "Player";
inline constexpr FixedText kPlayerSub = "Player_Sub";
inline constexpr FixedText kEnemy = "Enemy";
inline constexpr FixedText kObstacle = "Obstacle";
inline constexpr FixedText kDefendLine = "DefendLine";
inline constexpr FixedText kStageItem = "StageItem";
inline constexpr FixedText kPlayerBullet = "PlayerBullet";
inline constexpr FixedText kEnemyBullet = "EnemyBullet";
/// The area of a special attack, which only enemies feel.
inline constexpr FixedText kBlast = "Blast";
}  // namespace Layers

/// Spares the contact search every pair of layers that no rule acts on. The battle's layout calls it.
void IgnoreIdleLayerPairs();

}  // namespace corvallen
