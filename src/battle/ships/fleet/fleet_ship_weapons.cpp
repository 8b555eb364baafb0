/*
 * Finds targets for a ship's batteries and sends off their shots. Fire goes through the batteries,
 * asks FirstTargetOf for a target unless the battery is blind, and hands both to FireBattery,
 * which takes the battery's muzzles from m_ShootTransform and starts a bullet at each. SetMuzzles
 * must have run before that, as its count check is what keeps those muzzle ranges within the list.
 */
#include <algorithm>
#include <stdexcept>

#include "battle/effects/game_play_fx_manager.h"
#include "battle/ships/bullets/game_bullet_manager.h"
#include "battle/ships/fleet/fleet_ship.h"
#include "foundation/audio/audio_manager.h"

namespace corvallen {
namespace {

// One second, so that a velocity equal to the range carries the shot just that far.
constexpr float kShotLife = 1;
constexpr float kMineLife = 10;
constexpr int kArrowSounds = 4;
constexpr float kArrowSoundGap = 0.05f;

// Targets stay listed when their node is switched off or gone, so each search has to filter them
// here.
bool Counts(const Node* target) {
    return target && target->IsActiveInHierarchy();
}

void Flash(Vec3 muzzle) {
    GamePlayFXManager& effects = *GamePlayFXManager::Instance();
    effects.StartAttackFX(GamePlayAttackFX_Type::FX_Player_Shoot, muzzle);
    effects.StartAttackFX(GamePlayAttackFX_Type::FX_Attack_Smoke, muzzle);
}

Vec3 Aim(GamePlayBulletType bullet, const Node& muzzle, const Node* target) {
    if (bullet == GamePlayBulletType::PLAYER_MINE) return kZero;
    // Arrows need a target here, so an arrow battery must not be blind: Fire passes null for
    // those.
    if (bullet == GamePlayBulletType::PLAYER_ARROW) return Normalized(Flat(target->Position() - muzzle.Position()));
    return muzzle.Up();
}

}  // namespace

void FleetShip::SetMuzzles(std::vector<Node*> muzzles) {
    if (std::ssize(muzzles) < MuzzlesNeeded()) {
        throw std::logic_error(
            fmt::format("{} has {} muzzles but needs {}", GetNode().Name(), muzzles.size(), MuzzlesNeeded()));
    }
    m_ShootTransform = std::move(muzzles);
}

int FleetShip::MuzzlesOf(std::span<const Battery> batteries) {
    int needed = 0;
    for (const Battery& battery : batteries) {
        // The count for all muzzles is -1, which the inner max turns into a need for at least one.
        // A battery of two from muzzle 2 needs 4.
        needed = std::max(needed, battery.firstMuzzle + std::max(battery.muzzleCount, 1));
    }
    return needed;
}

void FleetShip::AddTarget(Node& target) {
    // Adding a node again changes nothing, so callers need not check first.
    if (std::ranges::find(m_TargetList, &target, &Handle<Node>::Get) == m_TargetList.end()) {
        m_TargetList.emplace_back(target);
    }
}

const Node* FleetShip::NearestTarget(float range) const {
    const Vec3 position = Position();
    const Node* nearest = nullptr;
    for (const Node* target : m_TargetList) {
        if (!Counts(target)) continue;
        const float distance = PlaneDistance(target->Position(), position);
        if (distance >= range) continue;
        nearest = target;
        // The range shrinks to the best distance so far, and of two equally near targets the one
        // listed earlier stays.
        range = distance;
    }
    return nearest;
}

// Takes the first fitting target in list order, not the nearest. Distance and angle are measured
// from the ship's centre, and both limits are exclusive.
const Node* FleetShip::FirstTargetOf(const Battery& battery, float range) const {
    const Vec3 position = Position();
    const Vec3 facing = Facing(battery.side, m_LookingVector);
    for (const Node* target : m_TargetList) {
        if (!Counts(target)) continue;
        const Vec3 offset = Flat(target->Position() - position);
        if (glm::length(offset) < range && PlaneAngle(facing, offset) < battery.halfAngle) return target;
    }
    return nullptr;
}

bool FleetShip::Fire(std::span<const Battery> batteries, Firepower power) {
    bool fired = false;
    for (const Battery& battery : batteries) {
        const bool blind = battery.halfAngle == Battery::kBlind;
        const Node* target = blind ? nullptr : FirstTargetOf(battery, power.range);
        // A battery without a target does not stop the others; one that fires is enough for the
        // caller to spend its gauge.
        if (!blind && !target) continue;
        FireBattery(battery, power, target);
        fired = true;
    }
    return fired;
}

void FleetShip::FireBattery(const Battery& battery, Firepower power, const Node* target) {
    const Shot& shot = battery.shot;
    const float life = shot.bullet == GamePlayBulletType::PLAYER_MINE ? kMineLife : kShotLife;
    auto muzzles = std::span(m_ShootTransform).subspan(battery.firstMuzzle);
    if (battery.muzzleCount != Battery::kAllMuzzles) muzzles = muzzles.first(battery.muzzleCount);

    using enum Battery::Flashes;
    const bool guns = shot.bullet == GamePlayBulletType::PLAYER_BULLET;
    // This needs a loop of its own, as the one below would put each flash just before its own
    // ball.
    if (guns && battery.flashes == AllBeforeShots) {
        for (const Node* muzzle : muzzles) Flash(muzzle->Position());
    }
    for (const Node* muzzle : muzzles) {
        const bool flashes =
            battery.flashes == BeforeEachShot || (battery.flashes == FirstOnly && muzzle == muzzles.front());
        if (guns && flashes) Flash(muzzle->Position());
        // The aim times the range is the velocity, so a mine, whose aim is zero, stays where it is
        // dropped.
        GameBulletManager::Instance()->ShootBullet(shot.bullet, shot.Damage(power.damage), muzzle->Position(),
                                                   Aim(shot.bullet, *muzzle, target) * power.range,
                                                   shot.Push(power.push), shot.size, TeamIndex, life);
    }
}

// The waits between sounds spread the four starts over 0.15 seconds, so they are heard as a
// volley.
Routine FleetShip::ShootArrowFXSound() {
    for (int played = 0; played < kArrowSounds; ++played) {
        PlayFX(FX_SOUND::FX_ARROW_SHOOT);
        co_await Seconds{kArrowSoundGap};
    }
}

}  // namespace corvallen
