/*
 * Runs an escort's two gauges, one for its weapon and one for the supplies it drops. Both fill at
 * the buffed gauge speed towards `SpecialGaugeMax`, but the supply gauge takes three times as
 * long.
 */
#include <algorithm>

#include "battle/ships/escort/player_sub_ship.h"
#include "battle/stage/stage_item_manager.h"
#include "foundation/audio/audio_manager.h"

namespace corvallen {
namespace {
constexpr float kReloadsPerItem = 3;
}

float PlayerSubShip::SpecialValue1() const {
    return Buffed(m_StatInfo.SpecialEffectValue, GameShipBuffType::ATTACK_DAMAGE_BUFF);
}

float PlayerSubShip::GaugeSpeed() const {
    return Buffed(m_StatInfo.SpecialGaugeSpeed, GameShipBuffType::ATTACK_SPEED_BUFF);
}

int PlayerSubShip::MuzzlesNeeded() const {
    // A drop point is an index, so it needs one muzzle more than its number: drop point 2 needs
    // three.
    return std::max(MuzzlesOf(m_Kind.batteries), m_Kind.dropPoint + 1);
}

void PlayerSubShip::ProcessAttack(float dt) {
    const float full = m_StatInfo.SpecialGaugeMax;
    // Charging and shooting happen in different steps. While `Shoot` does not spend the gauge, it
    // stays above full and the escort tries again on each step.
    if (m_AttackTimer <= full) {
        m_AttackTimer += GaugeSpeed() * dt;
    } else {
        Shoot();
    }
    UpdateGauges(full);
}

void PlayerSubShip::Shoot() {
    if (!Fire(m_Kind.batteries, {SpecialValue1(), m_StatInfo.SpecialEffectValue3, Range()})) return;
    SpendGauge();
    if (m_Kind.report == EscortKind::Report::Arrows) {
        StartRoutine(ShootArrowFXSound());
    } else {
        PlayFX(FX_SOUND::FX_BULLET_SHOOT_PLAYER);
    }
    if (m_Kind.report == EscortKind::Report::GunAndEvent) ShootEvent(*this);
}

void PlayerSubShip::ProcessItemGauge(float dt) {
    if (m_Kind.dropPoint == EscortKind::kNoDrops || !IsAlive()) return;
    const float full = m_StatInfo.SpecialGaugeMax;
    if (m_ItemSpawnTimer > full) {
        SpawnItem();
        // Subtracting keeps the surplus for the next item: with a full gauge of 10, a timer at
        // 10.4 goes on from 0.4.
        m_ItemSpawnTimer -= full;
    } else {
        m_ItemSpawnTimer += GaugeSpeed() * dt / kReloadsPerItem;
    }
}

void PlayerSubShip::SpawnItem() {
    StageItemManager::Instance()->TrySpawnItem(TeamIndex, Truncate(m_StatInfo.SpecialEffectValue4),
                                               m_ShootTransform[m_Kind.dropPoint]->Position());
}

}  // namespace corvallen
