/*
 * Fires the submarine's volleys for as long as it is in `Play`. One routine repeats volley and
 * wait, `FireVolley` picks the pattern, and `Fire` takes each shot from the pool, loads it and
 * launches it.
 */
#include "data/game_balance_data_manager.h"
#include "foundation/pools/pool_manager.h"
#include "run/submarine/submarine.h"
#include "run/weapons/bullets.h"

namespace corvallen {
namespace {

constexpr std::string_view kBullet = "SubmarineBulletObject";
constexpr std::string_view kMissile = "SubmarineBulletObject_Missile";
constexpr int kFanSubmarine = 2;
constexpr int kMissileSubmarine = 4;
constexpr float kFanAngle = 7;

}  // namespace

void Submarine::StartFireBullet() {
    // One firing routine at most: the laser's end restarts it, and a second one beside `Play`'s own would double the
    // rate of fire.
    StopFireBullet();
    StartRoutine(FireBullet(), std::string(kFireBulletRoutine));
}

Routine Submarine::FireBullet() {
    _shootEffect->SetActive(true);
    // The state is tested only after the wait, so the routine may outlast `Play` by up to one
    // delay, but fires nothing more. The delay is read anew after each volley.
    while (GetState() == CharacterState::Play) {
        FireVolley();
        co_await Seconds{BulletDelayTime()};
    }
}

void Submarine::FireVolley() {
    if (GetItemPowerShot()) {
        // A lane is counted in half heights of the bullet: with a half height of 0.1 the two fly
        // at +0.1 and -0.1, edge to edge.
        for (const float lane : {1.0f, -1.0f}) Fire(kBullet, _bulletSpriteName, 0, lane);
        return;
    }
    const int type = SubmarineNum();
    if (type != kFanSubmarine && type != kMissileSubmarine) return Fire(kBullet, _bulletSpriteName);

    const std::string_view sideShot = type == kMissileSubmarine ? kMissile : kBullet;
    const std::string sideSprite = GameBalanceDataManager::GetSubBulletName(type, BulletLevel());
    Fire(sideShot, sideSprite, -kFanAngle);
    Fire(kBullet, _bulletSpriteName);
    Fire(sideShot, sideSprite, kFanAngle);
}

void Submarine::Fire(std::string_view spawnName, std::string_view spriteName, float angle, float lane) {
    auto* bullet = PoolManager::Spawn<SubmarineBulletObject>(spawnName);
    if (!bullet) return;
    const Vec2 half =
        bullet->ResetFireBulletAction(spriteName, BulletType(), BulletDamage(), BulletSpeed(), BulletSlowEffect());
    bullet->FireBulletAction(_bulletLuncherSp->Position() + kUp * (lane * half.y));
    // The angle comes last because a missile's `FireBulletAction` turns it back to 0.
    bullet->GetNode().SetLocalAngle(angle);
}

}  // namespace corvallen
