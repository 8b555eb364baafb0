#pragma once

#include <span>

#include "battle/stage/charging_enemy.h"

namespace corvallen {

/// An enemy with a battery of muskets on each beam. It holds a full charge until a ship is within range and within a
/// battery's arc, and it lives on past the defend line.
class BroadsideEnemy : public ChargingEnemy {
protected:
    void ProcessAttack(float dt) override;
    void Shoot() override;
    void OnDefendLine() override {}

    /// The muzzles of both batteries: the first half is the left one.
    virtual std::span<Node* const> Batteries() const;

    Shot MusketShot() const;
    /// False when neither battery has a target.
    bool FireBroadsides(const Shot& shot) const;
    /// Aims the guns at the first ship, the flagship before the escorts, in the arc round `bearing`; false for none.
    bool FireInArc(std::span<Node* const> guns, Vec3 bearing, const Shot& shot) const;
    void PlayGunSound() const;
    /// The rattle of a volley.
    Routine ShootArrowFXSound();
};

/// Two batteries of four.
class GameStageEnemyObject_GunShoot final : public BroadsideEnemy {
public:
    std::size_t MuzzlesNeeded() const override { return 8; }
};

/// A bow gun, muzzle 8, on the main charge, and two batteries of four on a slower one.
class GameStageEnemyObject_GunShoot2 final : public BroadsideEnemy {
public:
    std::size_t MuzzlesNeeded() const override { return 9; }

    float SideAttackGauge = 0;
    /// The broadside charge fills at this share of the main charge's rate.
    float SideAttackSpeedRatio = 0.2f;

private:
    void ProcessAttack(float dt) override;
    void Shoot() override;
    void ShootSide();
};

/// Two batteries of as many guns as its template has.
class GameStageEnemyObject_GunShoot3 final : public BroadsideEnemy {
    std::span<Node* const> Batteries() const override { return m_ShootTransform; }
};

}  // namespace corvallen
