#pragma once

#include "battle/ships/bullets/bullet_type.h"
#include "engine/core/math.h"

namespace corvallen {

enum class Side { Bow, Port, Starboard, Stern };

/// Where that side of a ship with this heading faces.
constexpr Vec3 Facing(Side side, Vec3 heading = kUp) {
    switch (side) {
        case Side::Bow: return heading;
        case Side::Port: return {-heading.y, heading.x, 0};
        case Side::Starboard: return {heading.y, -heading.x, 0};
        case Side::Stern: break;
    }
    return {-heading.x, -heading.y, 0};
}

/// A ship's strength at the moment of a shot. A shot flies its range in one second.
struct Firepower {
    float damage;
    float push;
    float range;
};

/// What leaves one muzzle. Damage and push are shares of the ship's firepower, divided first where a kind gives a
/// divisor: a fifth is not a float, and the shot should carry the firepower's own fifth. Guns and fire go along the
/// muzzle, arrows at the target, and mines lie where they are dropped.
struct Shot {
    GamePlayBulletType bullet;
    float damage = 1;
    float push = 1;
    float size = 1;
    float damageDivisor = 1;
    float pushDivisor = 1;

    float Damage(float firepower) const { return firepower / damageDivisor * damage; }
    float Push(float firepower) const { return firepower / pushDivisor * push; }
};

/// Muzzles that fire together when a target is in range and within `halfAngle` degrees of their side.
struct Battery {
    /// A half angle that needs no target at all.
    static constexpr float kBlind = -1;
    /// A count that takes every muzzle of the template from the first on.
    static constexpr int kAllMuzzles = -1;

    /// When the guns' muzzles flash and smoke.
    enum class Flashes {
        /// Each muzzle just before its own ball.
        BeforeEachShot,
        /// Every muzzle, before the first ball.
        AllBeforeShots,
        /// The first muzzle only, before its ball.
        FirstOnly,
    };

    Side side;
    float halfAngle;
    int firstMuzzle;
    int muzzleCount;
    Shot shot;
    Flashes flashes = Flashes::BeforeEachShot;
};

}  // namespace corvallen
