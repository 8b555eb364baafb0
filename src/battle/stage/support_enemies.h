#pragma once

#include "battle/stage/charging_enemy.h"

namespace corvallen {

/// Each full charge repairs the other enemies within its range.
class GameStageEnemyObject_Heal final : public ChargingEnemy {
public:
    using ChargingEnemy::Heal;
    /// One pulse.
    void Heal();

private:
    void Discharge() override { Heal(); }
};

/// Fires ahead from muzzle 0 and, about half as often, drops a mine at muzzle 1.
class GameStageEnemyObject_Mine final : public ChargingEnemy {
public:
    std::size_t MuzzlesNeeded() const override { return 2; }

private:
    void ProcessAttack(float dt) override;
    void Shoot() override;
    void ShootMine();

    float MineGauge = 0;
};

}  // namespace corvallen
