#pragma once

#include "foundation/pools/qx_pool_objects.h"
#include "run/common/run_screen.h"
#include "run/enemies/meteor_flight.h"
#include "run/state_routines.h"

namespace corvallen {

class SpriteAnimator;

enum class EnemyBulletState { Warning, Idle, Ready, Clash, Dead, Gone };
/// Each value names the routine that runs it.
inline constexpr std::array kEnemyBulletStateNames{"Warning", "Idle", "Ready", "Clash", "Dead", "Gone"};
constexpr std::string_view StateName(EnemyBulletState state) {
    return NameIn<EnemyBulletState::Gone>(kEnemyBulletStateNames, state);
}

/// A pooled meteor that crosses the screen from the right, after a second's warning if asked. Shots are wasted on it;
/// the booster destroys it, and it bursts on the submarine.
class MeteorBulletObject : public StateRoutines<EnemyBulletState, QXPoolSpriteObject> {
public:
    using MeteorBulletObjectDelegate = Slot<MeteorBulletObject&, int>;

    /// What its event reports. Every meteor ends with the second.
    static constexpr int kDestroyed = 1;
    static constexpr int kReturned = 0;

    /// Contacts count once it is within this share of the screen's width.
    float _collisionScope = kCollisionScope;
    float _bulletBaseMoveSpeed = 2;

    MeteorBulletObject() : StateRoutines(_enemyBulletState) {}
    MeteorBulletObjectDelegate MeteorBulletObjectEvent;

    /// The clip-animated sprite on its node.
    SpriteAnimator* ThisAnimatedSprite() const { return _thisAnimatedSprite; }

    /// `moveSpeed` comes on top of the base speed; `isMomently` leaves out the warning.
    void MeteorBulletAction(float createPositionY, float moveSpeed, bool isMomently);
    /// Cuts the warning short.
    void MeteorBulletMomentlyAction();
    void MeteorBulletChangeSpeed(float moveSpeed) { _bulletCurrentMoveSpeed = _bulletBaseMoveSpeed + moveSpeed; }
    void DestroySpriteObject(int destroyType) override;

    void OnCreate() override;
    /// Handed back during its warning, it takes the warning along, which would otherwise blink for a meteor that
    /// never comes and stay out of its pool for good.
    void OnHide() override { m_Flight.EndWarning(); }
    void OnContactEnter(Collider& other) override;

private:
    void EnterState(EnemyBulletState state) override;
    void UpdateState(EnemyBulletState state) override;
    void ExitState(EnemyBulletState /*state*/) override { m_Flight.EndWarning(); }
    /// Plays its clip, unless it plays already, without anyone listening to it.
    void FlyIn();
    void Burst();

    MeteorFlight m_Flight;
    float _bulletCurrentMoveSpeed = 0;
    EnemyBulletState _enemyBulletState = EnemyBulletState::Idle;
    SpriteAnimator* _thisAnimatedSprite = nullptr;
};

}  // namespace corvallen
