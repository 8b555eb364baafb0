/*
 * Flies the pooled shots and takes them through their states. A shot is loaded by
 * `ResetFireBulletAction`, launched by `FireBulletAction`, and moved by `Fly` while it is `Idle`.
 * A hit leads through `Clash`, the end of the flight through `Dead`, and both reach `Gone`, which
 * returns it to the pool. Shots are reused, so whatever one flight changes must be set again
 * before the next. Missiles replace the flight with homing on what their sensor reports.
 */
#include "run/weapons/bullets.h"

#include "engine/contacts/collider.h"
#include "engine/render/sprite.h"
#include "foundation/pools/pool_manager.h"
#include "run/common/run_tags.h"
#include "run/effects/bursts.h"
#include "run/effects/one_shot_effect.h"

namespace corvallen {
namespace {

using Sighting = SubmarineBulletObject_Missile::Sighting;

constexpr float kBlastShare = 0.5f;
constexpr float kMissileLife = 5;
// The share of the angle to its target that a missile turns in a frame.
constexpr float kMissileTurn = 0.2f;

}  // namespace

Vec2 RunBullet::ResetFireBulletAction(std::string_view bulletSpriteName, int bulletType, float bulletDamage,
                                      float bulletSpeed) {
    _bulletType = bulletType;
    _bulletDamage = bulletDamage;
    _bulletSpeed = bulletSpeed;
    // A reused shot often carries the right sprite already, and its measured size still holds.
    // Damage, type and speed are set above this line because they can change while the sprite
    // stays.
    if (bulletSpriteName == _currentSpriteName || !_thisSprite) return _spriteSize;
    _thisSprite->SetSprite(bulletSpriteName);
    _spriteSize = _thisSprite->LocalBounds().Size() * 0.5f;
    _currentSpriteName = bulletSpriteName;
    return _spriteSize;
}

void RunBullet::FireBulletAction(Vec3 createPosition) {
    SetPosition(createPosition);
    StartState(FireBulletState::Idle);
}

float RunBullet::CrashActionAndReturnDamage() {
    // A hit after the bullet has begun to leave keeps it leaving: written back to Clash, the state would match the
    // routine that set Gone, and the bullet would never return to the pool.
    if (GetState() != FireBulletState::Gone) SetState(FireBulletState::Clash);
    return _bulletDamage;
}

void RunBullet::EnterState(FireBulletState state) {
    switch (state) {
        // Only a hit shows an effect; a shot whose flight just ends enters at `Dead` and skips it.
        case FireBulletState::Clash: ShowHit(); [[fallthrough]];
        case FireBulletState::Dead: return SetState(FireBulletState::Gone);
        case FireBulletState::Gone: return DestroySpriteObject(kReturnToPool);
        case FireBulletState::Idle: return;
    }
}

void RunBullet::UpdateState(FireBulletState state) {
    if (state == FireBulletState::Idle && !Fly()) SetState(FireBulletState::Dead);
}

bool RunBullet::Fly() {
    MoveForward();
    return Rect::Around({0, 0}, {_screenSizeWidth, _screenSizeHeight}).Contains(Position());
}

void RunBullet::MoveForward() {
    GetNode().Translate(GetNode().Right() * (_bulletSpeed * Time::Delta()));
}

void SubweaponBulletObject::ShowHit() {
    ShowOneShot(EffectName::kSubweaponHit, Position());
}

Vec2 SubmarineBulletObject::ResetFireBulletAction(std::string_view bulletSpriteName, int bulletType, float bulletDamage,
                                                  float bulletSpeed, float sloweffectvalue) {
    m_SlowEffectValue = sloweffectvalue;
    return RunBullet::ResetFireBulletAction(bulletSpriteName, bulletType, bulletDamage, bulletSpeed);
}

float SubmarineBulletObject::CrashActionAndReturnDamage() {
    // The base call is needed for an explosive shot too: it sets `Clash`, and entering that state
    // spawns the blast. With a damage of 10 the contact deals 0 and the blast is given 5.
    const float damage = RunBullet::CrashActionAndReturnDamage();
    return _bulletType == kExplosive ? 0 : damage;
}

void SubmarineBulletObject::ShowHit() {
    if (_bulletType != kExplosive) {
        ShowOneShot(EffectName::kBulletHit, Position());
    } else if (auto* blast = PoolManager::Spawn<BulletEffectObjectExplosionType>(EffectName::kBulletBlast)) {
        blast->ResetEffectObject(Position(), _bulletDamage * kBlastShare);
        blast->StartAction();
    }
}

void SubmarineBulletObject_Missile::FireBulletAction(Vec3 createPosition) {
    GetNode().SetAngle(0);
    m_TargetTransform = nullptr;
    m_MoveDirection = GetNode().Right();
    m_Age = 0;
    // Launching comes after the resets, so that the flight starts with no old target and its full
    // five seconds.
    SubmarineBulletObject::FireBulletAction(createPosition);
}

void SubmarineBulletObject_Missile::DestroySpriteObject(int destroyType) {
    SubmarineBulletObject::DestroySpriteObject(destroyType);
    m_TargetTransform = nullptr;
}

void SubmarineBulletObject_Missile::ApplyTarget(const Collider& enemy, Sighting sighting) {
    if (!enemy.IsEnabled() || enemy.Tag() != RunTag::kEnemy) return;
    if (sighting != Sighting::Begins && sighting != Sighting::Lasts) return;
    // A lasting contact only fills an empty place. That matters when a target is lost: an enemy
    // already in reach will not begin contact again, but can still be taken up. The null test must
    // come first, as `PrefersToTarget` reads the current target.
    if (!m_TargetTransform || (sighting == Sighting::Begins && PrefersToTarget(enemy.Position()))) {
        m_TargetTransform = enemy.GetNode();
    }
}

bool SubmarineBulletObject_Missile::PrefersToTarget(Vec3 place) const {
    const Vec3 toTarget = m_TargetTransform->Position() - Position();
    const Vec3 toPlace = place - Position();
    // Passed means to the left of the missile, whatever its heading. With the missile at x = 0 and
    // its target at x = -1, an enemy at x = 3 wins although it is farther away.
    return glm::length(toPlace) < glm::length(toTarget) || (toTarget.x < 0 && toPlace.x > 0);
}

bool SubmarineBulletObject_Missile::Fly() {
    m_Age += Time::Delta();
    if (m_TargetTransform) Steer();
    m_MoveDirection = GetNode().Right();
    MoveForward();
    // Age alone ends the flight, in place of the view test in `RunBullet::Fly`.
    return m_Age < kMissileLife;
}

void SubmarineBulletObject_Missile::Steer() {
    Node& node = GetNode();
    if (!m_TargetTransform->IsActiveInHierarchy()) {
        m_TargetTransform = nullptr;
        // Without its target the missile levels out and flies straight on until another sighting.
        return node.SetAngle(0);
    }
    // It turns from its facing, which is the direction it flew last frame. In the first frame that is its launch
    // heading: a pooled missile does not take its first turn from where its last flight ended.
    const float bearing = SignedPlaneAngle(node.Right(), m_TargetTransform->Position() - Position());
    // For a target that keeps its direction, a bearing of 50 gives turns of 10, 8 and 6.4, so the
    // missile curves in instead of snapping round.
    node.SetAngle(node.Angle() + bearing * kMissileTurn);
}

void SubmarineBulletObject_Missile_Collider::OnContactEnter(Collider& other) {
    if (m_Missile) m_Missile->ApplyTarget(other, Sighting::Begins);
}

void SubmarineBulletObject_Missile_Collider::OnContactStay(Collider& other) {
    if (m_Missile) m_Missile->ApplyTarget(other, Sighting::Lasts);
}

}  // namespace corvallen
