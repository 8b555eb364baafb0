/*
 * Keeps a ship's health and the buffs that alter its numbers. Launch sets the team and fills the
 * health, Heal and LoseHealth change it and show the amount as a floating number, and MaxHealth is
 * worked out anew at each call because buffs come and go.
 */
#include "battle/ships/fleet/fleet_ship.h"

#include <algorithm>

#include "battle/effects/game_play_fx_manager.h"
#include "battle/stage/game_stage_enemy_health_displayer.h"
#include "engine/render/sprite.h"

namespace corvallen {
namespace {

void ShowNumber(char sign, float amount, Color color, Vec3 position) {
    GamePlayFXManager::Instance()->StartFontFX(color, position, fmt::format("{}{}", sign, Truncate(amount)));
}

}  // namespace

void FleetShip::Launch(float health, int teamIndex) {
    TeamIndex = teamIndex;
    m_RivalRing->SetActive(teamIndex == kTeamOpponent);
    if (teamIndex == kTeamOpponent) m_HealthGauge->m_HealthSprite->SetSprite("gauge_fill_red");
    // The maximum has to be stored first, since MaxHealth gives a bare 1 until then. Buffs already
    // listed count: 500 with a factor of 1.2 starts at 600.
    SetMaxHealth(health);
    m_CurHealth = MaxHealth();
}

float FleetShip::MaxHealth() const {
    if (m_MaxHealth.Held().empty()) return 1;
    return Buffed(m_MaxHealth, GameShipBuffType::HEALTH_INCREASE);
}

// The sinking check means that healing cannot revive a wreck.
void FleetShip::Heal(float amount) {
    if (!IsAlive()) return;
    m_CurHealth = std::min(MaxHealth(), m_CurHealth + amount);
    ShowNumber('+', amount, kGreen, Position());
}

// A ship that is already sunk returns false, so one sinking is reported once, however many hits
// follow.
bool FleetShip::LoseHealth(float amount) {
    if (!IsAlive()) return false;
    m_CurHealth -= amount;
    ShowNumber('-', amount, kRed, Position());
    return !IsAlive();
}

/// A buff listed twice is advanced at each of its places; a finished one leaves its first place, and the walk goes on
/// with the entry that moved into the place it was looking at.
void FleetShip::ProcessBuff(float dt) {
    for (std::size_t i = 0; i < m_BuffList.size();) {
        const GameShipBuffPtr buff = m_BuffList[i];
        buff->Process(dt);
        if (!buff->IsDone()) {
            ++i;
            continue;
        }
        // With A, B, A, C listed and A finishing at its second place, the first A goes and C moves
        // into the place being looked at, so nothing is skipped.
        m_BuffList.erase(std::ranges::find(m_BuffList, buff));
    }
}

// Factors multiply: 100 with 1.2 and 1.5 gives 180. A buff of this type left at the default Value2
// of 0 would make the result 0.
float FleetShip::Buffed(float value, GameShipBuffType type) const {
    for (const GameShipBuffPtr& buff : m_BuffList) {
        if (buff->BuffType == type) value *= buff->Value2;
    }
    return value;
}

bool FleetShip::HasBuff(GameShipBuffType type) const {
    return std::ranges::any_of(m_BuffList, [type](const GameShipBuffPtr& buff) { return buff->BuffType == type; });
}

void FleetShip::UpdateGauges(float attackMax) {
    m_HealthGauge->UpdateHealth(m_CurHealth, MaxHealth());
    m_SpecialGauge->UpdateHealth(m_AttackTimer, attackMax);
}

}  // namespace corvallen
