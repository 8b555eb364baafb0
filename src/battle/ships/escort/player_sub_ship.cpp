/*
 * Handles an escort's launch, its step and its sinking and revival. While it is alive, `Process`
 * runs buffs, course, attack, movement and item gauge in that order; a fatal hit starts a routine
 * that later switches the node off.
 */
#include "battle/ships/escort/player_sub_ship.h"

#include <algorithm>

#include "battle/effects/game_play_fx_manager.h"
#include "battle/ships/animation/ship_animation.h"
#include "battle/ships/flagship/player_ship.h"

namespace corvallen {
namespace {
constexpr float kSinkingTime = 1;
}

PlayerSubShip::PlayerSubShip(EscortKind kind) : m_ShipType(kind.type), m_Kind(std::move(kind)) {}

void PlayerSubShip::Init(const SubShipStatInfo& stats, int equipIndex, int teamIndex, PlayerShip& owner) {
    m_StatInfo = stats;
    Launch(stats.Health, teamIndex);
    m_PlayerShip = &owner;
    // With four slots, 0 becomes 1 and 7 becomes 4. The owner must have at least one slot, as the
    // clamp needs its lower bound not above its upper.
    m_EquipIndex = std::clamp(equipIndex, 1, static_cast<int>(owner.m_SubShipFollowList.size()));
    SetPosition(SlotPosition());
}

void PlayerSubShip::Process(float dt) {
    m_PlayTick.Mark();
    if (!IsAlive()) return;
    ProcessBuff(dt);
    ProcessAI(dt);
    ProcessAttack(dt);
    ProcessMovement(dt);
    ProcessItemGauge(dt);
}

void PlayerSubShip::DoDamage(float damage) {
    if (LoseHealth(damage)) PlayDeadAnimation();
    DamagedEvent(*this, damage);
}

void PlayerSubShip::PlayDeadAnimation() {
    // Kept so that `Revive` can cancel the pending switch-off.
    m_Sinking = StartRoutine(IEPlayDeadAnimation());
}

Routine PlayerSubShip::IEPlayDeadAnimation() {
    GamePlayFXManager::Instance()->StartExplosionFX(GamePlayExplosionFX_Type::Explosion1, Position());
    m_ShipAnimation->PlayDeadAnimation();
    co_await Seconds{kSinkingTime};
    SetActive(false);
}

void PlayerSubShip::Revive() {
    // Must come first: an escort revived 0.4 seconds into its sinking would otherwise vanish 0.6
    // seconds later.
    m_Sinking.Stop();
    SetActive(true);
    m_CurHealth = MaxHealth();
    StayIdle();
}

void PlayerSubShip::StayIdle() {
    m_ShipAnimation->PlayIdleAnimation();
}

}  // namespace corvallen
