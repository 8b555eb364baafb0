/*
 * Runs the charge cycle that armed enemies share and gives them the steps of a shot. Each attack
 * step feeds the gauge, and once it passes its maximum it is emptied and Discharge runs. Shots end
 * in the bullet manager as enemy team bullets, while smoke and sound are made apart from them.
 */
#include "battle/stage/charging_enemy.h"

#include <algorithm>

#include "battle/ships/bullets/game_bullet_manager.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/ships/fleet/team.h"
#include "battle/stage/game_stage_enemy_health_displayer.h"
#include "foundation/audio/audio_manager.h"

namespace corvallen {
namespace {

constexpr float kCannonEarshot = 10;

}  // namespace

void ChargingEnemy::ProcessAttack(float dt) {
    if (!Charge(CurSpecialGauge, dt)) return;
    // What the gauge held beyond the maximum is dropped, not carried into the next charge.
    CurSpecialGauge = 0;
    Discharge();
}

void ChargingEnemy::UpdateGauges() {
    GameStageEnemyObject::UpdateGauges();
    // The charge stands still once the ship is sunk, and so does its bar.
    if (m_Health > 0) m_SpecialGauge->UpdateHealth(CurSpecialGauge, m_Stats.gaugeMax);
}

// The limit must be passed, not just met: with a speed of 20 and a maximum of 100, a gauge at
// exactly 100 after five seconds waits one more step.
bool ChargingEnemy::Charge(float& gauge, float seconds, float fullness) const {
    gauge += m_Stats.gaugeSpeed * seconds;
    return gauge > m_Stats.gaugeMax * fullness;
}

void ChargingEnemy::Fire(const Shot& shot, Vec3 from, Vec3 direction) {
    GameBulletManager::Instance()->ShootBullet(shot.type, shot.damage, from, direction * shot.speed, shot.push,
                                               shot.size, kTeamEnemy, shot.life);
}

void ChargingEnemy::OpenShot() {
    ShootEvent(*this);
    Boom(Position());
}

void ChargingEnemy::Boom(Vec3 smokeAt) const {
    ShowSmoke(smokeAt);
    PlayCannonSound();
}

void ChargingEnemy::PlayCannonSound() const {
    PlayFX(FX_SOUND::FX_BULLET_SHOOT_ENEMY, false, Loudness(kCannonEarshot));
}

// With `silentFrom` 10, a distance of 4 gives (10 - 4) / 10 = 0.6, and 10 or more gives 0. It is
// also the divisor, so it must be above 0.
float ChargingEnemy::Loudness(float silentFrom) const {
    return std::max(silentFrom - PlaneDistance(Position(), m_PlayerShip->Position()), 0.0f) / silentFrom;
}

bool ChargingEnemy::IsInRange(const Component& ship) const {
    return ship.IsActiveSelf() && IsInReach(ship);
}

bool ChargingEnemy::IsInReach(const Component& ship) const {
    return PlaneDistance(Position(), ship.Position()) < m_Stats.reach;
}

}  // namespace corvallen
