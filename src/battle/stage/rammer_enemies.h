#pragma once

#include "battle/stage/game_stage_enemy_object.h"

// The kinds without guns or a charge.
namespace corvallen {

/// A ship whose shot, which it never fires by itself, is only smoke.
class BlankFiringEnemy : public GameStageEnemyObject {
public:
    void Shoot() override;
};

/// The plain rammer.
class GameStageEnemyObject_Normal final : public BlankFiringEnemy {};

/// A rammer that lives on past the defend line.
class GameStageEnemyObject_Dash final : public GameStageEnemyObject {
    void OnDefendLine() override {}
};

/// A powder boat: it blows up on the ship that it touches, in place of ramming it.
class GameStageEnemyObject_Explode final : public GameStageEnemyObject {
    void OnPlayerCrashEnter(PlayerShip& ship) override;
    void OnPlayerSubShipCrashEnter(PlayerSubShip& ship) override;
    void OnDefendLine() override;
    void Dead() override;

    template <class Ship, class... DamageType>
    void ExplodeOn(Ship& ship, DamageType... type);
};

/// It carries a drop, and takes no harm from bumping into other enemies.
class GameStageEnemyObject_ItemShip final : public BlankFiringEnemy {
    void OnEnemyCrashEnter(GameStageEnemyObject& opp) override { OnEnemyCrashStay(opp); }
};

}  // namespace corvallen
