#pragma once

#include "battle/stage/game_stage_enemy_object.h"

namespace corvallen {

/// The kind codes of the balance's `EnemyType`.
enum class EnemyKind {
    Normal = 1,
    Shoot,
    Explode,
    Buff_Shoot,
    Range_Shoot,
    Heal,
    Boss,
    Dash,
    Mine,
    SixShoot,
    GunShoot,
    GunShoot2,
    GunShoot3,
    Boss2,
    Boss3,
    ItemShip = GameStageEnemyObject::kItemShipType,
};

/// A template with too few muzzles for its kind throws when it is built, with its name.
void AddEnemyTemplates(FreeList<GameStageEnemyObject>& enemies);

}  // namespace corvallen
