#pragma once

#include <string>
#include <string_view>

#include "foundation/pools/qx_pool_objects.h"
#include "run/state_routines.h"

namespace corvallen {

class EnemyObject;

enum class FireBulletState { Idle, Clash, Dead, Gone };
/// Each value names the routine that runs it.
inline constexpr std::array kFireBulletStateNames{"Idle", "Clash", "Dead", "Gone"};
constexpr std::string_view StateName(FireBulletState state) {
    return NameIn<FireBulletState::Gone>(kFireBulletStateNames, state);
}

/// A pooled shot of the player's side. It flies along its own x axis until an enemy spends it or it leaves the view,
/// and returns to the pool two frames later. Until then it still hurts whatever else it touches.
class RunBullet : public StateRoutines<FireBulletState, QXPoolSpriteObject> {
public:
    RunBullet() : StateRoutines(_fireBulletState) {}

    /// Returns the half extents of the sprite.
    virtual Vec2 ResetFireBulletAction(std::string_view bulletSpriteName, int bulletType, float bulletDamage,
                                       float bulletSpeed);
    virtual void FireBulletAction(Vec3 createPosition);
    /// The enemy that was hit makes no difference.
    virtual float CrashActionAndReturnDamage(const EnemyObject& /*enemyObject*/) {
        return CrashActionAndReturnDamage();
    }
    virtual float CrashActionAndReturnDamage();

protected:
    /// One frame of flight; false when the flight is over.
    virtual bool Fly();
    virtual void ShowHit() = 0;
    void MoveForward();

    FireBulletState _fireBulletState = FireBulletState::Idle;
    int _bulletType = 0;
    float _bulletDamage = 0;

private:
    void EnterState(FireBulletState state) override;
    void UpdateState(FireBulletState state) override;

    float _bulletSpeed = 0;
    /// The sprite shown; empty until the first reset.
    std::string _currentSpriteName;
};

class SubweaponBulletObject : public RunBullet {
private:
    void ShowHit() override;
};

/// The submarine's shot. The explosive type does no harm itself: its blast deals half its damage to all around.
class SubmarineBulletObject : public RunBullet {
public:
    static constexpr int kExplosive = 1;

    Vec2 ResetFireBulletAction(std::string_view bulletSpriteName, int bulletType, float bulletDamage, float bulletSpeed,
                               float sloweffectvalue);
    float CrashActionAndReturnDamage() override;
    float GetSlowEffectValue() const { return m_SlowEffectValue; }

private:
    void ShowHit() override;

    float m_SlowEffectValue = 1;
};

/// A shot that homes on the enemies which its sensor reports. It ignores the edges of the view, and lives five seconds.
class SubmarineBulletObject_Missile : public SubmarineBulletObject {
public:
    /// The kind of contact that its sensor reports: 0 begins, 1 lasts.
    enum class Sighting { Begins = 0, Lasts = 1 };

    void FireBulletAction(Vec3 createPosition) override;
    /// An enemy that comes into reach replaces a target that is farther away, or that the missile has passed. Any
    /// other kind of sighting is ignored.
    void ApplyTarget(const Collider& enemy, Sighting sighting);
    void DestroySpriteObject(int destroyType) override;

private:
    bool Fly() override;
    bool PrefersToTarget(Vec3 place) const;
    void Steer();

    Handle<Node> m_TargetTransform;
    /// Its flight direction, kept from frame to frame.
    Vec3 m_MoveDirection{1, 0, 0};
    float m_Age = 0;
};

/// The missile's sensor. It needs a node of its own, without the bullet's tag.
class SubmarineBulletObject_Missile_Collider : public Component {
public:
    SubmarineBulletObject_Missile* m_Missile = nullptr;

    void OnContactEnter(Collider& other) override;
    void OnContactStay(Collider& other) override;
};

}  // namespace corvallen
