/*
 * Describes each kind of escort as data for the base class: its type, how it approaches a target,
 * its batteries, how a shot is reported and where it drops supplies. The shared steering and
 * firing code reads that data, so most kinds are just a constructor. The healer replaces both
 * steering and shooting, and its full gauge is spent on healing instead of a volley.
 */
#include "battle/ships/escort/player_sub_ship_kinds.h"

#include "battle/effects/game_play_fx_manager.h"
#include "battle/game_player_manager.h"
#include "battle/ships/animation/game_play_range_displayer.h"
#include "battle/ships/flagship/player_ship.h"

namespace corvallen {
namespace {

using enum EscortKind::Approach;
using enum EscortKind::Report;
using enum GamePlayBulletType;
using enum GamePlayerSubShipType;
using enum Side;

constexpr float kBowArc = 10;
constexpr float kBeamArc = 20;
constexpr float kArrowArc = 32.5f;
/// The healer stays within five sixths of its range of its flagship.
constexpr float kLeashSixths = 5;
constexpr float kSixths = 6;

constexpr Shot kBall{.bullet = PLAYER_BULLET, .size = 0.5f};
// A battery names its side, arc, first muzzle, number of muzzles and shot. Muzzle numbers index
// the ship's shoot transforms, so they must match the order in the template.
constexpr Battery kBowGun{Bow, kBowArc, 0, 1, kBall};
constexpr Battery kTwinBowGuns{Bow, kBowArc, 0, 2, kBall};
constexpr Battery kCloseTwinBowGuns{Bow, kBowArc, 0, 2, kBall, Battery::Flashes::FirstOnly};
constexpr Battery kPortGun{Port, kBeamArc, 0, 1, kBall};
constexpr Battery kStarboardGun{Starboard, kBeamArc, 1, 1, kBall};
constexpr Battery kMineRack{Stern, Battery::kBlind, 0, 1, {PLAYER_MINE}};

std::vector<Battery> ArrowRacks(int perSide) {
    constexpr Shot kArrow{.bullet = PLAYER_ARROW, .push = 0};
    // The starboard rack starts where the port rack ends: with three per side, port uses muzzles 0
    // to 2 and starboard 3 to 5.
    return {{Port, kArrowArc, 0, perSide, kArrow}, {Starboard, kArrowArc, perSide, perSide, kArrow}};
}

}  // namespace

PlayerSubShip_Type1::PlayerSubShip_Type1() : PlayerSubShip({ATTACK_FRONT, Direct, {kBowGun}, GunAndEvent}) {}
PlayerSubShip_Type2::PlayerSubShip_Type2() : PlayerSubShip({ATTACK_SIDE, Circling, {kPortGun, kStarboardGun}, Gun}) {}
PlayerSubShip_Type3::PlayerSubShip_Type3() : PlayerSubShip({HEAL}) {}
PlayerSubShip_Type4::PlayerSubShip_Type4() : PlayerSubShip({FIRE_ARROW_2, Circling, ArrowRacks(2), Arrows}) {}
PlayerSubShip_Type5::PlayerSubShip_Type5() : PlayerSubShip({BODY_CRASH, Direct}) {}
PlayerSubShip_Type6::PlayerSubShip_Type6() : PlayerSubShip({TWO_FORWARD, Direct, {kTwinBowGuns}, GunAndEvent}) {}
PlayerSubShip_Type7::PlayerSubShip_Type7() : PlayerSubShip({MINE, Circling, {kMineRack}, GunAndEvent}) {}
PlayerSubShip_Type8::PlayerSubShip_Type8() : PlayerSubShip({FIRE_ARROW_3, Circling, ArrowRacks(3), Arrows}) {}
PlayerSubShip_Type9::PlayerSubShip_Type9() : PlayerSubShip({NINE, Direct, {kBowGun}, GunAndEvent}) {}
PlayerSubShip_Type10::PlayerSubShip_Type10() : PlayerSubShip({TEN, Circling, {kPortGun, kStarboardGun}, Gun}) {}
PlayerSubShip_Type11::PlayerSubShip_Type11()
    : PlayerSubShip({ELEVEN, Direct, {kBowGun}, GunAndEvent, /*dropPoint=*/1}) {}
// The guns use muzzles 0 and 1, so drop point 2 is a third transform that no gun uses. The
// template must supply it.
PlayerSubShip_Type12::PlayerSubShip_Type12()
    : PlayerSubShip({TWELVE, Direct, {kCloseTwinBowGuns}, GunAndEvent, /*dropPoint=*/2}) {}

void PlayerSubShip_Type3::Init(const SubShipStatInfo& stats, int equipIndex, int teamIndex, PlayerShip& owner) {
    PlayerSubShip::Init(stats, equipIndex, teamIndex, owner);
    m_RangeDisplayer->Init(Range());
}

Vec3 PlayerSubShip_Type3::ChooseDirection() const {
    const Vec3 toOwner = Flat(m_PlayerShip->Position() - Position());
    const Vec3 ownerHeading = m_PlayerShip->m_LookingVector;
    // With a range of 12 the leash is 10. Beyond it the healer steers for a point one heading
    // vector behind the flagship; within it, it sails parallel.
    return glm::length(toOwner) > Range() * kLeashSixths / kSixths ? Normalized(toOwner - ownerHeading) : ownerHeading;
}

void PlayerSubShip_Type3::Shoot() {
    HealIfNear(*m_PlayerShip);
    const GamePlayerManager& fleets = *GamePlayerManager::Instance();
    // Both escort lists are searched because the healer may belong to either fleet; `HealIfNear`
    // leaves out the other team. The gauge is spent even if no ship was near enough.
    for (PlayerSubShip* escort : fleets.m_SubShipList) HealIfNear(*escort);
    for (PlayerSubShip* escort : fleets.m_OppSubShipList) HealIfNear(*escort);
    SpendGauge();
}

void PlayerSubShip_Type3::HealIfNear(FleetShip& ship) const {
    // A ship at exactly `Range()` is already too far away.
    if (ship.TeamIndex != TeamIndex || PlaneDistance(ship.Position(), Position()) >= Range()) return;
    ship.Heal(SpecialValue1());
    GamePlayFXManager::Instance()->StartParticleFX(GamePlayParticleFX_Type::HEAL_FX, ship.Position());
}

}  // namespace corvallen
