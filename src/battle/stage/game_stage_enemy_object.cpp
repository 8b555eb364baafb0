/*
 * Carries an enemy through one life, from its record to its death. Init copies the record into
 * plain numbers, Process runs one play step, and contacts arrive beside it and turn into pushes
 * and damage. Once health falls to 0, or the ship reaches the defend line, a routine lets it sink
 * and then calls Dead, which tells the listeners. Health above 0 is the condition for attacking
 * and healing, while the sinking flag is kept separately.
 */
#include "battle/stage/game_stage_enemy_object.h"

#include <algorithm>

#include "battle/effects/game_play_fx_manager.h"
#include "battle/layers.h"
#include "battle/ships/animation/ship_animation.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_enemy_health_displayer.h"
#include "engine/contacts/collider.h"
#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

constexpr float kSinkSeconds = 1;

// Health that started at 0 could never fall from above 0, so DoDamage would never sink the ship;
// weight divides the spin in AddHitForce. Both therefore become 1 when the record gives 0 or less.
float PositiveOrOne(float value) {
    return value > 0 ? value : 1;
}

}  // namespace

void GameStageEnemyObject::Init(PlayerShip& playership, const StageEnemyData& enemydata, bool marked) {
    m_PlayerShip = &playership;
    m_StageEnemyData = enemydata;
    m_Stats = {.health = PositiveOrOne(static_cast<float>(enemydata.Health())),
               .weight = PositiveOrOne(enemydata.Weight()),
               .moveSpeed = enemydata.MoveSpeed(),
               .moveForce = enemydata.MoveForce(),
               .rotationSpeed = enemydata.RotationSpeed(),
               .gaugeSpeed = enemydata.SpecialGaugeSpeed(),
               .gaugeMax = enemydata.SpecialGaugeMax(),
               .effect = enemydata.SpecialEffectValue(),
               .reach = enemydata.SpecialEffectValue2(),
               .push = enemydata.SpecialEffectValue3()};
    m_Marked = marked;
    m_Health = m_Stats.health;
    m_Sinking = false;
    // Set here as well as in each movement step, because a hit that lands before the first step
    // already reads it to choose the spin.
    m_LookingDirection = -GetNode().Up();
    // DeadAnimation switched it off at the end of the last life; without this a reused ship would
    // touch nothing.
    m_Collider->SetEnabled(true);
    m_MarkerSprite->SetActive(marked);
    m_ShipAnimation->PlayIdleAnimation();
}

// The order matters: the target is chosen before the ship steers at it, the attack starts from the
// new position, and the bars come after the attack so that they show this step's charge. A ship
// sinking at the defend line with health left still attacks.
void GameStageEnemyObject::Process(float dt) {
    m_PlayTick.Mark();
    ProcessAI(dt);
    ProcessMovement(dt);
    if (m_Health > 0) ProcessAttack(dt);
    UpdateGauges();
    ProcessDamageFXDisplay(dt);
}

void GameStageEnemyObject::UpdateGauges() {
    m_HealthDisplayer->UpdateHealth(m_Health, m_Stats.health);
}

std::span<PlayerSubShip* const> GameStageEnemyObject::Escorts() const {
    // No list has been set yet; the flagship is then the only candidate for a target.
    if (!m_PlayerSubShipList) return {};
    return *m_PlayerSubShipList;
}

void GameStageEnemyObject::OnContactEnter(Collider& other) {
    const std::string_view layer = other.Layer();
    if (layer == Layers::kObstacle) {
        AddCrashForce(other.Position());
    } else if (layer == Layers::kEnemy) {
        if (auto* enemy = other.Get<GameStageEnemyObject>()) OnEnemyCrashEnter(*enemy);
    } else if (layer == Layers::kPlayer) {
        if (auto* ship = other.Get<PlayerShip>()) OnPlayerCrashEnter(*ship);
    } else if (layer == Layers::kPlayerSub) {
        if (auto* ship = other.Get<PlayerSubShip>()) OnPlayerSubShipCrashEnter(*ship);
    } else if (layer == Layers::kDefendLine) {
        DefendLinePass();
    }
}

void GameStageEnemyObject::OnContactStay(Collider& other) {
    // Contacts go on while a cut-in holds the play, but the motion that spends a push does not: a bounce or an
    // obstacle push added on every held step would fling the enemy across the arena once the play moves again.
    if (!m_PlayTick.IsRunning()) return;
    const std::string_view layer = other.Layer();
    if (layer == Layers::kObstacle) {
        AddCrashForce(other.Position());
    } else if (layer == Layers::kEnemy) {
        if (auto* enemy = other.Get<GameStageEnemyObject>()) OnEnemyCrashStay(*enemy);
    }
}

void GameStageEnemyObject::OnEnemyCrashEnter(GameStageEnemyObject& opp) {
    // The first touch bounces like any later one, but the crash damage is taken on entering only,
    // so ships that stay pressed together do not grind each other down.
    OnEnemyCrashStay(opp);
    DoDamage(m_StageEnemyData.SelfCrashDamage());
}

// Only the flagship is hurt here; the enemy takes neither damage nor a push from ramming it.
void GameStageEnemyObject::OnPlayerCrashEnter(PlayerShip& ship) {
    ship.DoDamage(m_StageEnemyData.PlayerCrashDamage(), Constant::VX730_GAMEPLAY_DAMAGE_TYPE_CRASH);
}

void GameStageEnemyObject::OnPlayerSubShipCrashEnter(PlayerSubShip& ship) {
    ship.DoDamage(m_StageEnemyData.PlayerCrashDamage());
}

// Sinking starts only on the hit that takes health from above 0 to 0 or less. Later hits still
// lower it, add to the damage number and raise the event, so listeners must expect damage on a
// ship already sunk.
void GameStageEnemyObject::DoDamage(float value) {
    const bool wasAlive = m_Health > 0;
    m_Health -= value;
    m_TotalDamageAccumulated += value;
    if (wasAlive && m_Health <= 0) PlayDeadAnimation();
    DamageEvent(*this, value);
}

void GameStageEnemyObject::ProcessDamageFXDisplay(float dt) {
    m_DamageFontFXTimer += dt;
    if (m_DamageFontFXTimer <= m_DamageFontFXMaxTime) return;
    m_DamageFontFXTimer = 0;
    // Hits are summed over the window and shown as one number: 3 and 4 within 0.4 seconds give a
    // single 7. Without this the whirlpool's tiny damage per step would spawn a number every step.
    const float damage = std::exchange(m_TotalDamageAccumulated, 0);
    if (damage == 0) return;
    GamePlayFXManager::Instance()->StartFontFX(kRed, Position(), fmt::format("-{}", Truncate(damage)));
}

void GameStageEnemyObject::Heal(float heal) {
    if (m_Health <= 0) return;
    // Health stops at the maximum, but the number shows the full heal: at 95 of 100, a heal of 20
    // leaves 100 and shows 20.
    m_Health = std::min(m_Stats.health, m_Health + heal);
    GamePlayFXManager::Instance()->StartFontFX(kGreen, Position(), fmt::format("+{}", Truncate(heal)));
}

void GameStageEnemyObject::DefendLinePass() {
    DefendLinePassEvent(*this);
    OnDefendLine();
}

void GameStageEnemyObject::PlayDeadAnimation() {
    m_Sinking = true;
    StartRoutine(DeadAnimation());
}

Routine GameStageEnemyObject::DeadAnimation() {
    // Switched off before the wait, so that the wreck neither rams nor blocks anything during its
    // last second.
    m_Collider->SetEnabled(false);
    auto* blast = GamePlayFXManager::Instance()->StartExplosionFX(GamePlayExplosionFX_Type::Explosion2, Position());
    if (blast) blast->GetNode().SetLocalScale(m_BlastSize);
    m_ShipAnimation->PlayDeadAnimation();
    co_await Seconds{kSinkSeconds};
    Dead();
}

void GameStageEnemyObject::ShowSmoke(Vec3 at) {
    GamePlayFXManager::Instance()->StartAttackFX(GamePlayAttackFX_Type::FX_Attack_Smoke, at);
}

void GameStageEnemyObject::Dead() {
    // Listeners run while the ship is still active, and they may already have hidden it and put it
    // away for reuse by the time this returns.
    DeadEvent(*this);
    SetActive(false);
}

}  // namespace corvallen
