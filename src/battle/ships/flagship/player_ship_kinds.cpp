#include "battle/ships/flagship/player_ship_kinds.h"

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

constexpr Battery kBowGun{Bow, kGunArc, 0, 1, {PLAYER_BULLET}};
constexpr Battery kSpread{Bow, kSpreadArc, 0, Battery::kAllMuzzles, {.bullet = PLAYER_BULLET, .size = 0.3f}};

constexpr Battery TwinGuns(Side side, int firstMuzzle) {
    return {side, kGunArc, firstMuzzle, 2, {.bullet = PLAYER_BULLET, .damage = 0.5f, .push = 0.5f, .size = 0.5f}};
}

ExtraWeapon Arrows() {
    constexpr Shot kArrow{.bullet = PLAYER_ARROW, .damage = 0.05f, .push = 0};
    return {.batteries = {{Port, kArrowArc, 5, 4, kArrow}, {Starboard, kArrowArc, 1, 4, kArrow}},
            .speed = 5,
            .range = 0.6f,
            .arrowSound = true};
}

ExtraWeapon Mines() {
    return {.batteries = {{Stern, kMineArc, 5, 1, {PLAYER_MINE}}}, .charge = 2};
}

ExtraWeapon Flames() {
    constexpr Shot kFlame{.bullet = PLAYER_FIRE, .damage = 0.125f, .push = 0.1f};
    return {.batteries = {{Bow, kFireArc, 0, 1, kFlame}}, .charge = 1.0f / 30};
}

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
                  .guns = {kBowGun, TwinGuns(Port, 1), TwinGuns(Starboard, 3)},
                  .extras = {Mines()}}) {}

PlayerShip_Panokseon3::PlayerShip_Panokseon3()
    : PlayerShip({.type = PANOKSEON3, .attackSides = {Bow}, .guns = {kSpread}}) {}

PlayerShip_Panokseon4::PlayerShip_Panokseon4()
    : PlayerShip({.type = PANOKSEON4, .attackSides = {Bow, Starboard, Port}, .guns = {kBowGun}, .extras = {Arrows()}}) {
}

PlayerShip_Panokseon5::PlayerShip_Panokseon5()
    : PlayerShip({.type = PANOKSEON5, .attackSides = {Bow}, .guns = {TwinGuns(Bow, 0)}, .crashDamage = 0.7f}) {}

PlayerShip_Turtle_Gold::PlayerShip_Turtle_Gold()
    : PlayerShip({.type = TURTLE_GOLD,
                  .attackSides = {Bow, Starboard, Port},
                  .guns = {TwinGuns(Port, 1), TwinGuns(Starboard, 3)},
                  .extras = {Mines(), Flames()}}) {}

}  // namespace corvallen
