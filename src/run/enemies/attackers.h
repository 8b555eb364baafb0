#pragma once

namespace corvallen {

class Collider;
class EnemyObject;

/// What has touched an enemy or a meteor. `Bullet` is the submarine's or a sub-weapon's.
enum class Attacker { None, Booster, Bullet, Blast, Submarine, SpecialAttack };

Attacker AttackerOf(const Collider& other);
/// Spends the bullet on that collider and returns its damage, or returns the damage of the blast, which lives on.
/// 0 when the collider's node carries neither. An enemy hands the bullet itself as the one it hits.
float TakeShot(const Collider& other, const EnemyObject* target = nullptr);

}  // namespace corvallen
