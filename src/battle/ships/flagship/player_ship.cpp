/*
 * Carries a flagship from launch through its steps to its sinking and revival. `Init` stores the
 * stats and places the escort slots, `Process` then advances a living ship, and damage ends in
 * `SufferDamage`, which starts the death sequence when health runs out. `Revive` restores what
 * that sequence switched off.
 */
#include "battle/ships/flagship/player_ship.h"

#include "battle/effects/game_play_fx_manager.h"
#include "battle/ships/animation/ship_animation.h"
#include "battle/stage/game_stage_enemy_health_displayer.h"
#include "data/game_balance_data_manager.h"
#include "engine/contacts/collider.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {
constexpr int kEscortSlots = 4;
}

PlayerShip::PlayerShip(FlagshipKind kind) : m_ShipType(kind.type), m_Kind(std::move(kind)) {}

// Call this once per ship: a second call would append four more slots, while escorts would go on
// using the first four.
void PlayerShip::Init(const ShipStatInfo& stats, int teamIndex) {
    m_ShipStatInfo = stats;
    Launch(stats.Health, teamIndex);
    PlaceFollowPoints();
    MaxRowSpeed = Managers::GameBalanceData()->GamePlayRowSpeed();
    RowDecreaseFactor = Managers::GameBalanceData()->GamePlayRowResist();
    SetMarker(false);
}

void PlayerShip::PlaceFollowPoints() {
    const int selected = Managers::UserData()->GetCurrentGameCharacter().SelectedTactic;
    const SubShipTacTic formation = Managers::GameBalanceData()->GetSubShipTactic(selected);
    for (int slot = 1; slot <= kEscortSlots; ++slot) {
        // Slots count from 1 but are stored from 0, which is why `SlotPosition` subtracts one. As
        // children of the ship's node they move and turn with it.
        m_SubShipFollowList.push_back(
            &GetNode().AddChild(fmt::format("Followtransform_{}", slot), formation.ShipPos(slot)));
    }
}

void PlayerShip::Process(float dt) {
    m_PlayTick.Mark();
    if (!IsAlive()) return;
    ProcessBuff(dt);
    // Buffs are processed first, so the attack works with their current state. Shots leave before
    // this step's movement.
    ProcessAttack(dt);
    ProcessRowGauge(dt);
    ProcessMovement(dt);
    ProcessRotation(dt);
}

void PlayerShip::AddBuff(GameShipBuffPtr buff) {
    if (buff->BuffRemainType != GameShipBuffRemainType::INSTANCE) {
        m_BuffList.push_back(std::move(buff));
    } else if (buff->BuffType == GameShipBuffType::HEAL) {
        Heal(buff->Value1);
        GamePlayFXManager::Instance()->StartParticleFX(GamePlayParticleFX_Type::HEAL_FX, Position());
    }
}

void PlayerShip::DoDamage(float damage, int /*type*/) {
    SufferDamage(damage, 1);
}

void PlayerShip::SufferDamage(float damage, float lossShare) {
    Managers::UserData()->Vibrate();
    // A damage of 10 with a share of 0.7 costs 7 health, and an invincible ship loses 0. Listeners
    // are told 10 either way, after any death handling.
    const float loss = HasBuff(GameShipBuffType::INVINCIBLE) ? 0 : damage * lossShare;
    if (LoseHealth(loss)) PlayDeadAnimation();
    DamagedEvent(*this, damage);
}

void PlayerShip::PlayDeadAnimation() {
    // With its collider off, the wreck takes part in no more contacts until `SetAfloat` turns it
    // on again.
    GetNode().Get<Collider>()->SetEnabled(false);
    GamePlayFXManager::Instance()->StartExplosionFX(GamePlayExplosionFX_Type::Explosion2, Position());
    m_ShipAnimation->PlayDeadAnimation();
    m_HealthGauge->SetActive(false);
    m_SpecialGauge->SetActive(false);
}

void PlayerShip::Revive() {
    m_CurHealth = MaxHealth();
    m_ShipAnimation->PlayIdleAnimation();
    SetAfloat(true);
}

void PlayerShip::SetAfloat(bool afloat) {
    GetNode().Get<Collider>()->SetEnabled(afloat);
    m_HealthGauge->SetActive(afloat);
    m_SpecialGauge->SetActive(afloat);
}

}  // namespace corvallen
