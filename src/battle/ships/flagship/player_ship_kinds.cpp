/*
 * Defines the flagship kinds: the sides each one turns on a foe, its main guns and any extra
 * weapons. The main guns go to the base class, which charges and fires them. Kinds with mines,
 * arrows or fire extend `ProcessAttack` with a gauge of their own, run after the main one, and
 * extend `MuzzlesNeeded` to cover the added batteries.
 */
#include "battle/ships/flagship/player_ship_kinds.h"

#include <algorithm>

#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

using enum GamePlayBulletType;
using enum GamePlayerShipType;
using enum Side;

constexpr float kGunArc = 10;
constexpr float kSpreadArc = 40;
constexpr float kArrowArc = 32.5f;
constexpr float kMineArc = 30;
constexpr float kFireArc = 30;
/// The mine gauge must reach twice the main gauge's top, the fire gauge a thirtieth of it: divided, not multiplied by
/// a rounded thirtieth, so that the step at which it fires is the one that passes that value.
constexpr float kMineCharge = 2;
constexpr float kFireFraction = 30;
/// The share of crash damage that Panokseon5 loses.
constexpr float kCrashArmour = 0.7f;

constexpr Battery kBowGun{Bow, kGunArc, 0, 1, {PLAYER_BULLET}};
constexpr Battery kSpread{Bow, kSpreadArc, 0, Battery::kAllMuzzles, {.bullet = PLAYER_BULLET, .size = 0.3f}};

// Both muzzles flash and smoke before either ball leaves.
constexpr Battery TwinGuns(Side side, int firstMuzzle) {
    // Each ball has half the damage and half the push, so a pair that hits equals one full shot.
    return {side,
            kGunArc,
            firstMuzzle,
            2,
            {.bullet = PLAYER_BULLET, .damage = 0.5f, .push = 0.5f, .size = 0.5f},
            Battery::Flashes::AllBeforeShots};
}

// Each arrow takes a fifth of the damage, and a quarter of that.
constexpr Shot kArrow{.bullet = PLAYER_ARROW, .damage = 0.25f, .push = 0, .damageDivisor = 5};
// At a power of 100 an arrow does 100 / 5 * 0.25 = 5 damage, so four from one side do 20. Muzzle 0
// is left to the bow gun; starboard takes 1 to 4 and port 5 to 8.
constexpr Battery kArrows[] = {{Port, kArrowArc, 5, 4, kArrow}, {Starboard, kArrowArc, 1, 4, kArrow}};
// Muzzle 5 follows the turtles' port guns at 1 and 2 and starboard guns at 3 and 4.
constexpr Battery kMine[] = {{Stern, kMineArc, 5, 1, {PLAYER_MINE}}};
// At a power of 80 a shot does 10 damage.
constexpr Battery kFire[] = {{Bow, kFireArc, 0, 1, {.bullet = PLAYER_FIRE, .damage = 0.125f, .pushDivisor = 10}}};

}  // namespace

PlayerShip_Panokseon::PlayerShip_Panokseon()
    : PlayerShip({.type = PANOKSEON, .attackSides = {Bow}, .guns = {TwinGuns(Bow, 0)}}) {}

PlayerShip_Panokseon2::PlayerShip_Panokseon2()
    : PlayerShip(
          {.type = PANOKSEON2, .attackSides = {Starboard, Port}, .guns = {TwinGuns(Port, 0), TwinGuns(Starboard, 2)}}) {
}

PlayerShip_Turtle1::PlayerShip_Turtle1()
    : PlayerShip({.type = TURTLE_TYPE1,
                  .attackSides = {Bow, Starboard, Port},
                  .guns = {kBowGun, TwinGuns(Port, 1), TwinGuns(Starboard, 3)}}) {}

PlayerShip_Turtle2::PlayerShip_Turtle2()
    : PlayerShip({.type = TURTLE_TYPE2,
                  .attackSides = {Bow, Starboard, Port},
                  .guns = {kBowGun, TwinGuns(Port, 1), TwinGuns(Starboard, 3)}}) {}

int PlayerShip_Turtle2::MuzzlesNeeded() const {
    // The mines are not among the guns given to the base class. Their muzzle 5 calls for six
    // muzzles, where the guns alone use 0 to 4.
    return std::max(PlayerShip::MuzzlesNeeded(), MuzzlesOf(kMine));
}

void PlayerShip_Turtle2::ProcessAttack(float dt) {
    PlayerShip::ProcessAttack(dt);
    m_MineTimer += AttackGaugeSpeed() * dt;
    // `Fire` is tried only once the gauge has passed its mark, which is 20 for a main gauge of 10.
    // If it fails, the timer keeps its charge and the next step tries again; success drops any
    // surplus.
    if (m_MineTimer > kMineCharge * AttackMaxGauge() && Fire(kMine, Power())) m_MineTimer = 0;
}

PlayerShip_Panokseon3::PlayerShip_Panokseon3()
    : PlayerShip({.type = PANOKSEON3, .attackSides = {Bow}, .guns = {kSpread}}) {}

PlayerShip_Panokseon4::PlayerShip_Panokseon4()
    : PlayerShip({.type = PANOKSEON4, .attackSides = {Bow, Starboard, Port}, .guns = {kBowGun}}) {}

int PlayerShip_Panokseon4::MuzzlesNeeded() const {
    return std::max(PlayerShip::MuzzlesNeeded(), MuzzlesOf(kArrows));
}

void PlayerShip_Panokseon4::ProcessAttack(float dt) {
    PlayerShip::ProcessAttack(dt);
    m_ArrowTimer += AttackGaugeSpeed() * dt * m_ArrowMaxGaugeFactor;
    if (m_ArrowTimer <= AttackMaxGauge()) return;
    Firepower power = Power();
    // Only this copy gets the changed range, so the main guns keep theirs.
    power.range *= m_ArrowDistanceFactor;
    // Returning before the reset keeps the arrows charged, and silent, until a volley really
    // leaves.
    if (!Fire(kArrows, power)) return;
    m_ArrowTimer = 0;
    StartRoutine(ShootArrowFXSound());
}

PlayerShip_Panokseon5::PlayerShip_Panokseon5()
    : PlayerShip({.type = PANOKSEON5, .attackSides = {Bow}, .guns = {TwinGuns(Bow, 0)}}) {}

void PlayerShip_Panokseon5::DoDamage(float damage, int type) {
    SufferDamage(damage, type == Constant::VX730_GAMEPLAY_DAMAGE_TYPE_CRASH ? kCrashArmour : 1);
}

// The bow counts as an attack side although no main gun points there: the fire weapon covers it
// from muzzle 0.
PlayerShip_Turtle_Gold::PlayerShip_Turtle_Gold()
    : PlayerShip({.type = TURTLE_GOLD,
                  .attackSides = {Bow, Starboard, Port},
                  .guns = {TwinGuns(Port, 1), TwinGuns(Starboard, 3)}}) {}

int PlayerShip_Turtle_Gold::MuzzlesNeeded() const {
    return std::max({PlayerShip::MuzzlesNeeded(), MuzzlesOf(kMine), MuzzlesOf(kFire)});
}

// Both gauges fill before either is tried, the mines first.
void PlayerShip_Turtle_Gold::ProcessAttack(float dt) {
    PlayerShip::ProcessAttack(dt);
    m_MineTimer += AttackGaugeSpeed() * dt;
    m_FireTimer += AttackGaugeSpeed() * dt;
    if (m_MineTimer > kMineCharge * AttackMaxGauge() && Fire(kMine, Power())) m_MineTimer = 0;
    // With a main gauge of 30, fire is ready just past 1 and a mine just past 60. Each timer
    // resets only when its own weapon fires, so neither delays the other.
    if (m_FireTimer > AttackMaxGauge() / kFireFraction && Fire(kFire, Power())) m_FireTimer = 0;
}

}  // namespace corvallen
