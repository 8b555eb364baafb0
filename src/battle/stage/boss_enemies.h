#pragma once

#include "battle/stage/charging_enemy.h"

namespace corvallen {

/// Three parallel balls ahead.
class GameStageEnemyObject_Boss final : public ChargingEnemy {
public:
    std::size_t MuzzlesNeeded() const override { return 3; }

private:
    void Shoot() override;
};

/// A fan of seven: a strong ball from muzzle 0, weak and slow ones from the others.
class GameStageEnemyObject_Boss2 final : public ChargingEnemy {
public:
    std::size_t MuzzlesNeeded() const override { return 7; }

private:
    void Shoot() override;
};

/// Fires its muzzles one after another. A new volley cuts the last one short.
class GameStageEnemyObject_Boss3 final : public ChargingEnemy {
    void Shoot() override;
    Routine IEShoot();

    RoutineHandle m_Volley;
};

}  // namespace corvallen
