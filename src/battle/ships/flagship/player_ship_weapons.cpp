/*
 * Runs the flagship's main guns and tells which way they bear. ProcessAttack fills the attack
 * gauge until it passes its maximum, then tries Shoot at each step until a battery finds a target.
 * Damage and gauge speed are worked out with the buffs of the moment, so a buff acts from the next
 * step or shot.
 */
#include <algorithm>

#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_enemy_health_displayer.h"
#include "foundation/audio/audio_manager.h"

namespace corvallen {
namespace {

constexpr float kAttackHalfAngle = 10;
constexpr Vec3 kCompass[] = {{0, 1, 0},  {1, 1, 0},   {1, 0, 0},  {1, -1, 0},
                             {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}};

}  // namespace

float PlayerShip::AttackDamage() const {
    return Buffed(m_ShipStatInfo.BulletDamage, GameShipBuffType::ATTACK_DAMAGE_BUFF);
}

float PlayerShip::AttackGaugeSpeed() const {
    return Buffed(m_ShipStatInfo.AttackGaugeSpeed, GameShipBuffType::ATTACK_SPEED_BUFF);
}

// The bullet speed serves as the range, because a shot lives one second and so flies as far as its
// speed.
Firepower PlayerShip::Power() const {
    return {AttackDamage(), m_ShipStatInfo.BulletPushForce, m_ShipStatInfo.BulletSpeed};
}

// SetMuzzles checks the template against this count, so a kind that fires more than its main guns
// has to override it.
int PlayerShip::MuzzlesNeeded() const {
    return MuzzlesOf(m_Kind.guns);
}

void PlayerShip::ProcessAttack(float dt) {
    if (m_AttackTimer > AttackMaxGauge()) {
        Shoot();
    } else {
        m_AttackTimer += AttackGaugeSpeed() * dt;
    }
    m_SpecialGauge->UpdateHealth(m_AttackTimer, AttackMaxGauge());
    m_HealthGauge->UpdateHealth(m_CurHealth, MaxHealth());
}

void PlayerShip::Shoot() {
    // Without a target the gauge stays full, and the ship fires as soon as one comes into reach.
    if (!Fire(m_Kind.guns, Power())) return;
    // Subtracting keeps the overshoot: with a maximum of 10, a gauge at 10.3 starts again from
    // 0.3.
    m_AttackTimer -= AttackMaxGauge();
    PlayFX(FX_SOUND::FX_BULLET_SHOOT_PLAYER);
    ShootEvent(*this);
}

// Looks at direction only, not at range.
bool PlayerShip::IsInAttackAngle(Vec3 position) const {
    const Vec3 offset = position - Position();
    return std::ranges::any_of(m_Kind.attackSides, [&](Side side) {
        return PlaneAngle(Facing(side, m_LookingVector), offset) < kAttackHalfAngle;
    });
}

std::vector<Vec3> PlayerShip::GetAttackDirectionList() const {
    std::vector<Vec3> directions;
    for (const Side side : m_Kind.attackSides) directions.push_back(Facing(side));
    return directions;
}

// Directions are relative to a ship that points up. A kind with only a bow side gets the other
// seven; one without sides gets none instead of all eight.
std::vector<Vec3> PlayerShip::GetDeadAngleDirectionList() const {
    if (m_Kind.attackSides.empty()) return {};
    std::vector<Vec3> directions(std::begin(kCompass), std::end(kCompass));
    for (const Side side : m_Kind.attackSides) std::erase(directions, Facing(side));
    return directions;
}

}  // namespace corvallen
