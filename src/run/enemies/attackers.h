#pragma once

namespace corvallen {

class Collider;

/// What has touched an enemy or a meteor. `Bullet` is the submarine's or a sub-weapon's.
enum class Attacker { None, Booster, Bullet, Blast, Submarine, SpecialAttack };

Attacker AttackerOf(const Collider& other);
/// Spends the bullet on that collider and returns its damage, or returns the damage of the blast, which lives on.
/// 0 when the collider's node carries neither.
float TakeShot(const Collider& other);

}  // namespace corvallen
