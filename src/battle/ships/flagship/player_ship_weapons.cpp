#include <algorithm>

#include "battle/ships/flagship/player_ship.h"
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

Firepower PlayerShip::Power() const {
    return {AttackDamage(), m_ShipStatInfo.BulletPushForce, m_ShipStatInfo.BulletSpeed};
}

int PlayerShip::MuzzlesNeeded() const {
    int needed = MuzzlesOf(m_Kind.guns);
    for (const ExtraWeapon& weapon : m_Kind.extras) needed = std::max(needed, MuzzlesOf(weapon.batteries));
    return needed;
}

void PlayerShip::ProcessAttack(float dt) {
    const float full = AttackMaxGauge();
    const float gain = AttackGaugeSpeed() * dt;
    if (m_AttackTimer > full) {
        Shoot();
    } else {
        m_AttackTimer += gain;
    }
    UpdateGauges(full);
    ProcessExtraWeapons(gain, full);
}

void PlayerShip::Shoot() {
    if (!Fire(m_Kind.guns, Power())) return;
    m_AttackTimer -= AttackMaxGauge();
    PlayFX(FX_SOUND::FX_BULLET_SHOOT_PLAYER);
    ShootEvent(*this);
}

void PlayerShip::ProcessExtraWeapons(float gain, float full) {
    for (std::size_t i = 0; i < m_Kind.extras.size(); ++i) {
        const ExtraWeapon& weapon = m_Kind.extras[i];
        float& timer = m_ExtraTimers[i];
        timer += gain * weapon.speed;
        if (timer <= full * weapon.charge) continue;

        Firepower power = Power();
        power.range *= weapon.range;
        if (!Fire(weapon.batteries, power)) continue;
        timer = 0;
        if (weapon.arrowSound) StartRoutine(ShootArrowFXSound());
    }
}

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

std::vector<Vec3> PlayerShip::GetDeadAngleDirectionList() const {
    std::vector<Vec3> directions(std::begin(kCompass), std::end(kCompass));
    for (const Side side : m_Kind.attackSides) std::erase(directions, Facing(side));
    return directions;
}

}  // namespace corvallen
