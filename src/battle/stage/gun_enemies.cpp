/*
 * Fires the batteries on a ship's beams, and for one kind a bow gun too. A step fills the gauge,
 * and a full one leads to a shot, which hands the guns to FireInArc to find a target and aim. The
 * gauge is emptied and the sound started only when a gun has fired, so a charge without a target
 * is kept and tried again on later steps.
 */
#include "battle/stage/gun_enemies.h"

#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "foundation/audio/audio_manager.h"

namespace corvallen {
namespace {

constexpr std::size_t kBroadsideGuns = 8;
constexpr float kHalfArc = 32.5f;
constexpr float kMusketBallSize = 0.3f;
constexpr float kBowBallSize = 0.6f;

// The four guns of a slow battery together do what the bow gun would have done in that time.
constexpr float kShareOfBattery = 0.25f;

constexpr int kSoundsPerVolley = 4;
constexpr float kSoundInterval = 0.05f;
constexpr float kGunEarshot = 5;
constexpr float kGunVolume = 0.4f;

}  // namespace

void BroadsideEnemy::ProcessAttack(float dt) {
    if (Charge(CurSpecialGauge, dt)) Shoot();
}

void BroadsideEnemy::Shoot() {
    ShootEvent(*this);
    if (!FireBroadsides(MusketShot())) return;
    CurSpecialGauge = 0;
    StartRoutine(ShootArrowFXSound());
}

std::span<Node* const> BroadsideEnemy::Batteries() const {
    return std::span(m_ShootTransform).first(kBroadsideGuns);
}

ChargingEnemy::Shot BroadsideEnemy::MusketShot() const {
    Shot shot = RecordShot();
    shot.type = GamePlayBulletType::ENEMY_GUN;
    shot.size = kMusketBallSize;
    return shot;
}

// Both batteries are tried before the results are joined; with the calls joined directly by ||, a
// shot to the left would keep the right battery silent. Left is the heading turned by a quarter:
// (0, 1) gives (-1, 0). An odd gun goes to the right, so 7 guns split into 3 and 4.
bool BroadsideEnemy::FireBroadsides(const Shot& shot) const {
    const std::span<Node* const> guns = Batteries();
    const Vec3 left{-m_LookingDirection.y, m_LookingDirection.x, 0};
    const bool firedLeft = FireInArc(guns.first(guns.size() / 2), left, shot);
    const bool firedRight = FireInArc(guns.subspan(guns.size() / 2), -left, shot);
    return firedLeft || firedRight;
}

bool BroadsideEnemy::FireInArc(std::span<Node* const> guns, Vec3 bearing, const Shot& shot) const {
    const auto fireAt = [&](const Component& ship) {
        // The arc is measured from this ship's own position, but each gun aims from its muzzle, so
        // the balls converge on the target.
        if (!IsInRange(ship) || PlaneAngle(bearing, ship.Position() - Position()) >= kHalfArc) return false;
        for (const Node* gun : guns) Fire(shot, gun->Position(), Normalized(Flat(ship.Position() - gun->Position())));
        return true;
    };
    if (fireAt(*m_PlayerShip)) return true;
    for (const PlayerSubShip* escort : Escorts()) {
        if (fireAt(*escort)) return true;
    }
    return false;
}

void BroadsideEnemy::PlayGunSound() const {
    PlayFX(FX_SOUND::FX_BULLET_SHOOT_GUN, false, Loudness(kGunEarshot) * kGunVolume);
}

Routine BroadsideEnemy::ShootArrowFXSound() {
    for (int i = 0; i < kSoundsPerVolley; ++i) {
        PlayGunSound();
        co_await Seconds{kSoundInterval};
    }
}

void GameStageEnemyObject_GunShoot2::ProcessAttack(float dt) {
    // With a gaugeSpeed of 2 and a gaugeMax of 10 the bow gun is ready just after 5 seconds and
    // the batteries, at 0.2 of the rate, just after 25. A shot sets its gauge to 0, so time spent
    // waiting for a target is not saved up.
    CurSpecialGauge += m_Stats.gaugeSpeed * dt;
    SideAttackGauge += m_Stats.gaugeSpeed * dt * SideAttackSpeedRatio;
    if (CurSpecialGauge > m_Stats.gaugeMax) Shoot();
    if (SideAttackGauge > m_Stats.gaugeMax) ShootSide();
}

void GameStageEnemyObject_GunShoot2::Shoot() {
    ShootEvent(*this);
    Shot shot = MusketShot();
    shot.size = kBowBallSize;
    if (!FireInArc(std::span(m_ShootTransform).subspan(kBroadsideGuns, 1), m_LookingDirection, shot)) return;
    CurSpecialGauge = 0;
    PlayGunSound();
}

void GameStageEnemyObject_GunShoot2::ShootSide() {
    Shot shot = MusketShot();
    // Dividing by the ratio makes up for the slower charge: a record damage of 100 becomes 100 /
    // 0.2 * 0.25 = 125 a gun, so four guns deal 500, as much as five bow shots. The push is only
    // shared out, so a whole battery pushes like one bow shot.
    shot.damage = shot.damage / SideAttackSpeedRatio * kShareOfBattery;
    shot.push *= kShareOfBattery;
    if (!FireBroadsides(shot)) return;
    SideAttackGauge = 0;
    StartRoutine(ShootArrowFXSound());
}

}  // namespace corvallen
