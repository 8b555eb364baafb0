/*
 * Fires the charged attacks: straight ahead, from every muzzle, three ways, or as a mortar. The
 * first three only build their shots when a charge is full. The mortar also steers its charge:
 * each step looks for a ship in reach, then either moves the marker onto it and lets the charge
 * build, or gives the marker back and drains the charge. When it fires, it looks for the target
 * again and damages it directly.
 */
#include "battle/stage/shooting_enemies.h"

#include <algorithm>

#include "battle/effects/game_play_fx_manager.h"
#include "battle/ships/animation/game_play_range_displayer.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

// The fan and the cross take no push from their records.
constexpr float kFixedPush = 10;
// Damage and push are split by 3 whatever the number of muzzles: an effect of 30 gives balls of
// 10, so six of them deal 60 in all.
constexpr float kFanDivisor = 3;
constexpr float kFanBallSize = 0.5f;

}  // namespace

void GameStageEnemyObject_Shoot::Shoot() {
    OpenShot();
    FireFromDeck(RecordShot(), m_LookingDirection);
}

void GameStageEnemyObject_SixShoot::Shoot() {
    OpenShot();
    const Shot shot{.damage = m_Stats.effect / kFanDivisor,
                    .speed = m_Stats.reach,
                    .push = kFixedPush / kFanDivisor,
                    .size = kFanBallSize};
    for (const Node* muzzle : m_ShootTransform) Fire(shot, *muzzle);
}

void GameStageEnemyObject_Buff_Shoot::Shoot() {
    OpenShot();
    const Shot shot{.damage = m_Stats.effect, .speed = m_Stats.reach, .push = kFixedPush};
    // With a heading of (0, 1) the sides are (-1, 0) and (1, 0).
    const Vec3 ahead = m_LookingDirection;
    // Ahead, then to the left of the heading, then to its right.
    for (const Vec3 direction : {ahead, Vec3{-ahead.y, ahead.x, 0}, Vec3{ahead.y, -ahead.x, 0}})
        FireFromDeck(shot, Normalized(direction));
}

void GameStageEnemyObject_Range_Shoot::Init(PlayerShip& playership, const StageEnemyData& enemydata, bool marked) {
    ChargingEnemy::Init(playership, enemydata, marked);
    m_RangeDisplayer->Init(m_Stats.reach);
}

void GameStageEnemyObject_Range_Shoot::ProcessAttack(float dt) {
    const Component* target = m_PlayerShip;
    if (!IsInReach(*target)) target = EscortInReach();
    if (!target) {
        ReturnMarker();
        // Drains by gaugeSpeed a second and stops at 0: at a gaugeSpeed of 2, a gauge of 3 is
        // empty after 1.5 seconds without a target.
        CurSpecialGauge = std::max(CurSpecialGauge - m_Stats.gaugeSpeed * dt, 0.0f);
        return;
    }
    MarkTarget(target->Position());
    // The base step comes last, so the marker is on the ship before a shot can go off.
    ChargingEnemy::ProcessAttack(dt);
}

template <class Ship, class... DamageType>
void GameStageEnemyObject_Range_Shoot::Hit(Ship& ship, DamageType... type) {
    ship.AddHitForce(Position(), Normalized(ship.Position() - Position()) * m_Stats.push);
    ship.DoDamage(m_Stats.effect, type...);
}

void GameStageEnemyObject_Range_Shoot::Shoot() {
    ShootEvent(*this);
    ShowSmoke(Position());
    // The blast shows at the flagship, whichever ship the shell falls on.
    GamePlayFXManager::Instance()->StartExplosionFX(GamePlayExplosionFX_Type::Explosion3, m_PlayerShip->Position());
    PlayCannonSound();
    if (IsInReach(*m_PlayerShip)) {
        Hit(*m_PlayerShip, Constant::VX730_GAMEPLAY_DAMAGE_TYPE_BULLET);
    } else if (PlayerSubShip* escort = EscortInReach()) {
        Hit(*escort);
    }
}

void GameStageEnemyObject_Range_Shoot::Dead() {
    DeadEvent(*this);
    // Apart from this, only a step without a target gives the marker back.
    ReturnMarker();
    SetActive(false);
}

PlayerSubShip* GameStageEnemyObject_Range_Shoot::EscortInReach() const {
    // A sunk escort stays in the fleet's list, and the mortar still takes it.
    for (PlayerSubShip* escort : Escorts()) {
        if (IsInReach(*escort)) return escort;
    }
    return nullptr;
}

void GameStageEnemyObject_Range_Shoot::MarkTarget(Vec3 position) {
    // Taken once and then moved along with the target; if none was to be had, the next step asks
    // again.
    if (!m_TargetFX) m_TargetFX = GamePlayFXManager::Instance()->GetAttackFX(GamePlayAttackFX_Type::FX_Attack_Target);
    if (m_TargetFX) m_TargetFX->SetPosition(position);
}

void GameStageEnemyObject_Range_Shoot::ReturnMarker() {
    // The field is cleared before Done is called, so a second return does nothing.
    if (m_TargetFX) std::exchange(m_TargetFX, nullptr)->Done();
}

}  // namespace corvallen
