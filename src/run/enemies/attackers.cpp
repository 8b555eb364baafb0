/*
 * Sorts a contact by the collider's tag alone, and takes its damage from the component found there
 * alone, so neither function depends on the other's answer.
 */
#include "run/enemies/attackers.h"

#include "engine/contacts/collider.h"
#include "run/common/run_tags.h"
#include "run/effects/bursts.h"
#include "run/weapons/bullets.h"

namespace corvallen {

Attacker AttackerOf(const Collider& other) {
    const std::string& tag = other.Tag();
    if (tag == RunTag::kBooster) return Attacker::Booster;
    if (tag == RunTag::kBullet || tag == RunTag::kSubweaponBullet) return Attacker::Bullet;
    if (tag == RunTag::kBlast) return Attacker::Blast;
    if (tag == RunTag::kSubmarine) return Attacker::Submarine;
    if (tag == RunTag::kSpecialAttack) return Attacker::SpecialAttack;
    return Attacker::None;
}

float TakeShot(const Collider& other, const EnemyObject* target) {
    // The bullet is looked for first: where both are found, the bullet is spent and the blast adds
    // no damage.
    if (auto* bullet = other.Get<RunBullet>()) {
        return target ? bullet->CrashActionAndReturnDamage(*target) : bullet->CrashActionAndReturnDamage();
    }
    if (auto* blast = other.Get<BulletEffectObjectExplosionType>()) return blast->CrashActionAndReturnDamage();
    return 0;
}

}  // namespace corvallen
