#pragma once

#include "battle/stage/charging_enemy.h"

namespace corvallen {

class GamePlayAttackFX;
class GamePlayRangeDisplayer;

/// One ball straight ahead.
class GameStageEnemyObject_Shoot final : public ChargingEnemy {
    void Shoot() override;
};

/// A small ball of a third of the damage from every muzzle.
class GameStageEnemyObject_SixShoot final : public ChargingEnemy {
    void Shoot() override;
};

/// One ball ahead and one to each side.
class GameStageEnemyObject_Buff_Shoot final : public ChargingEnemy {
    void Shoot() override;
};

/// A mortar: it marks a ship within its range, the flagship first, and hits it without a bullet. Its charge builds
/// while there is such a ship and drains while there is none. It tells no sunk escort from a floating one.
class GameStageEnemyObject_Range_Shoot final : public ChargingEnemy {
public:
    void Init(PlayerShip& playership, const StageEnemyData& enemydata, bool marked) override;

    GamePlayRangeDisplayer* m_RangeDisplayer = nullptr;

private:
    void ProcessAttack(float dt) override;
    void Shoot() override;
    void Dead() override;

    PlayerSubShip* EscortInReach() const;
    template <class Ship, class... DamageType>
    void Hit(Ship& ship, DamageType... type);
    void MarkTarget(Vec3 position);
    void ReturnMarker();

    GamePlayAttackFX* m_TargetFX = nullptr;
};

}  // namespace corvallen
