/*
 * Covers the ships that attack by touch or only puff smoke. The powder boat's crash handlers share
 * ExplodeOn, which shows the blast, pushes and damages the ship and starts the boat's own death
 * animation; at the defend line it blows up without harming a ship.
 */
#include "battle/stage/rammer_enemies.h"

#include "battle/effects/game_play_fx_manager.h"
#include "battle/ships/animation/ship_animation.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"

namespace corvallen {

void BlankFiringEnemy::Shoot() {
    ShootEvent(*this);
    ShowSmoke(Position());
}

// The flagship's damage call is given a damage type and the escort's is not, so the pack holds one
// value or none. The record's reach serves here as the strength of the push.
template <class Ship, class... DamageType>
void GameStageEnemyObject_Explode::ExplodeOn(Ship& ship, DamageType... type) {
    GamePlayFXManager::Instance()->StartExplosionFX(GamePlayExplosionFX_Type::Explosion1, Position());
    PlayFX(FX_SOUND::FX_BULLET_SHOOT_PLAYER);
    ship.AddHitForce(Position(), Normalized(ship.Position() - Position()) * m_Stats.reach);
    ship.DoDamage(m_Stats.effect, type...);
    PlayDeadAnimation();
}

void GameStageEnemyObject_Explode::OnPlayerCrashEnter(PlayerShip& ship) {
    ExplodeOn(ship, Constant::VX730_GAMEPLAY_DAMAGE_TYPE_EXPLODE);
}

void GameStageEnemyObject_Explode::OnPlayerSubShipCrashEnter(PlayerSubShip& ship) {
    ExplodeOn(ship);
}

void GameStageEnemyObject_Explode::Dead() {
    DeadEvent(*this);
    // Leaves the death animation while the boat is still active, since a dead enemy is kept for
    // reuse.
    m_ShipAnimation->PlayIdleAnimation();
    SetActive(false);
}

void GameStageEnemyObject_Explode::OnDefendLine() {
    GamePlayFXManager::Instance()->StartExplosionFX(GamePlayExplosionFX_Type::Explosion1, Position());
    PlayDeadAnimation();
}

}  // namespace corvallen
