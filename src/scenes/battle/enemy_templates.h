#pragma once

#include "battle/stage/game_stage_enemy_object.h"

namespace corvallen {

/// The kind codes of the balance's `EnemyType`.
enum class EnemyKind {
#define CORVALLEN_ENEMY_KIND(name, type, gauge) name = type,
#include "scenes/battle/enemy_kinds.inc"
#undef CORVALLEN_ENEMY_KIND
};
static_assert(static_cast<int>(EnemyKind::ItemShip) == GameStageEnemyObject::kItemShipType);

/// A template with too few muzzles for its kind throws when it is built, with its name.
void AddEnemyTemplates(PoolTemplates<GameStageEnemyObject>& enemies);

}  // namespace corvallen
