/*
 * Turns a full charge into each boss kind's attack: parallel balls along the ship's heading, a fan
 * along the muzzles' own axes, or a routine that outlasts the call and spends one muzzle every 0.1
 * seconds.
 */
#include "battle/stage/boss_enemies.h"

namespace corvallen {
namespace {

constexpr float kWeakDamageDivisor = 3;
constexpr float kWeakSpeedDivisor = 2;
constexpr float kVolleyInterval = 0.1f;

}  // namespace

void GameStageEnemyObject_Boss::Shoot() {
    OpenShot();
    // The list must hold at least MuzzlesNeeded() entries, as `first` on a shorter span is
    // undefined.
    for (const Node* muzzle : std::span(m_ShootTransform).first(MuzzlesNeeded())) {
        Fire(RecordShot(), muzzle->Position(), m_LookingDirection);
    }
}

void GameStageEnemyObject_Boss2::Shoot() {
    OpenShot();
    Shot shot = RecordShot();
    Fire(shot, *m_ShootTransform.front());
    // The same record is weakened in place, so the strong ball has to leave first. Damage 30 and
    // speed 8 become 10 and 4 for the other six.
    shot.damage /= kWeakDamageDivisor;
    shot.speed /= kWeakSpeedDivisor;
    for (std::size_t i = 1; i < MuzzlesNeeded(); ++i) Fire(shot, *m_ShootTransform[i]);
}

void GameStageEnemyObject_Boss3::Shoot() {
    ShootEvent(*this);
    m_Volley.Stop();
    m_Volley = StartRoutine(IEShoot());
}

Routine GameStageEnemyObject_Boss3::IEShoot() {
    // The list's length is read again at every shot.
    for (std::size_t i = 0; i < m_ShootTransform.size(); ++i) {
        const Node& muzzle = *m_ShootTransform[i];
        Boom(muzzle.Position());
        Fire(RecordShot(), muzzle);
        co_await Seconds{kVolleyInterval};
    }
}

}  // namespace corvallen
