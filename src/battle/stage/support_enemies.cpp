/*
 * Covers two enemies that do more than shoot: one heals the ships around it at each discharge, the
 * other drops mines on a second gauge beside that of its gun.
 */
#include "battle/stage/support_enemies.h"

#include "battle/effects/game_play_fx_manager.h"
#include "battle/stage/game_stage_manager.h"

namespace corvallen {
namespace {

constexpr float kChargesPerMine = 2;
constexpr float kMineSeconds = 10;

}  // namespace

void GameStageEnemyObject_Heal::Heal() {
    for (GameStageEnemyObject* other : GameStageManager::Instance()->m_ActiveEnemyList) {
        // The list also holds sinking ships, whose health is 0 or less and which a pulse must not
        // bring back.
        if (other == this || other->m_Health <= 0 || !IsInRange(*other)) continue;
        other->Heal(m_Stats.effect);
        GamePlayFXManager::Instance()->StartParticleFX(GamePlayParticleFX_Type::HEAL_FX, other->Position());
    }
}

void GameStageEnemyObject_Mine::ProcessAttack(float dt) {
    // The gun goes first, so when both are due on one step the ball leaves before the mine.
    ChargingEnemy::ProcessAttack(dt);
    if (!Charge(MineGauge, dt, kChargesPerMine)) return;
    MineGauge = 0;
    ShootMine();
}

void GameStageEnemyObject_Mine::Shoot() {
    OpenShot();
    Fire(RecordShot(), *m_ShootTransform[0]);
}

void GameStageEnemyObject_Mine::ShootMine() {
    const Shot mine{
        .type = GamePlayBulletType::ENEMY_MINE, .damage = m_Stats.effect, .push = m_Stats.push, .life = kMineSeconds};
    // Without a direction the mine stays where it was dropped, until its life of 10 seconds is
    // over.
    Fire(mine, m_ShootTransform[1]->Position(), kZero);
}

}  // namespace corvallen
