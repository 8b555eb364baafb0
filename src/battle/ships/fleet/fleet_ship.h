#pragma once

#include <span>
#include <vector>

#include "battle/play_tick.h"
#include "battle/ships/fleet/battery.h"
#include "battle/ships/fleet/game_ship_buff.h"
#include "battle/ships/fleet/team.h"
#include "engine/scene/component.h"
#include "foundation/scrambled.h"

namespace corvallen {

class GameStageEnemyHealthDisplayer;
class ShipAnimation;

/// What a flagship and an escort have in common: health, buffs, targets, guns and pushes. The battle steps a ship by
/// calling `Process`; it never moves by itself. A sunk ship stays in the scene and can be revived. The operations that
/// both kinds of ship share (`ProcessBuff`, `AddHitForce`, `AddCrashForce`, `Heal`) are virtual here, like the ones
/// each declares for itself.
class FleetShip : public Component {
public:
    // From the template.
    ShipAnimation* m_ShipAnimation = nullptr;
    GameStageEnemyHealthDisplayer* m_HealthGauge = nullptr;
    GameStageEnemyHealthDisplayer* m_SpecialGauge = nullptr;
    /// Shown under the ships of the PVP opponent.
    Node* m_RivalRing = nullptr;
    /// In the order in which the kind numbers them. Throws, naming the ship, when the kind needs more.
    void SetMuzzles(std::vector<Node*> muzzles);

    int TeamIndex = 0;
    float m_CurHealth = 0;
    /// The gauge of the main weapon, which is due once it is past its maximum.
    float m_AttackTimer = 0;
    std::vector<GameShipBuffPtr> m_BuffList;
    /// Targets count only while their node is active.
    std::vector<Handle<Node>> m_TargetList;

    /// The heading as the last step left it; zero before the first.
    Vec3 m_LookingVector{0};
    /// Where an escort wants to go, or where the stick points.
    Vec3 m_HeadDirection = kUp;
    /// The ship's own velocity, and the fading one that pushes have added to it.
    Vec3 m_MoveSpeed{0};
    Vec3 m_OuterForce{0};
    /// The share of a push that is left after each step.
    float m_MoveResist = 0.9f;
    float m_RotationAngle = 0;

    bool IsAlive() const { return m_CurHealth > 0; }
    /// The stored maximum times every health buff; 1, without buffs, until the ship is launched.
    float MaxHealth() const;
    void SetMaxHealth(float health) { m_MaxHealth = health; }
    /// Only the living heal.
    virtual void Heal(float amount);
    void AddTarget(Node& target);

    virtual void AddHitForce(Vec3 hitPosition, Vec3 force) = 0;
    /// Bounces off an obstacle there.
    virtual void AddCrashForce(Vec3 obstacle);

protected:
    // Health and buffs.
    void Launch(float health, int teamIndex);
    /// True when that sank the ship.
    bool LoseHealth(float amount);
    virtual void ProcessBuff(float dt);
    /// The value times the factors of all buffs of that kind.
    float Buffed(float value, GameShipBuffType type) const;
    bool HasBuff(GameShipBuffType type) const;
    void UpdateGauges(float attackMax);

    // Weapons.
    virtual int MuzzlesNeeded() const = 0;
    static int MuzzlesOf(std::span<const Battery> batteries);
    /// Fires every battery that has a target; false when none has.
    bool Fire(std::span<const Battery> batteries, Firepower power);
    /// The nearest target closer than the range, or null.
    const Node* NearestTarget(float range) const;
    Routine ShootArrowFXSound();

    // Motion.
    /// A wreck takes no push: it does not sail, so its pushes would pile up and fling it away when it is revived.
    void Push(Vec3 force);
    /// Moves by the own velocity and the pushes, and lets the pushes fade.
    void Sail(float dt);
    void Turn(float degrees);
    void RefreshHeading();
    /// The push of a ramming at the present speed.
    float RamStrength(float maxSpeed, float pushForce) const;
    /// Shoves a ship or an enemy that lies against this one.
    void Drag(auto& other) { other.AddHitForce(Position(), Normalized(Flat(other.Position() - Position()))); }

    std::vector<Node*> m_ShootTransform;
    PlayTick m_PlayTick;

private:
    const Node* FirstTargetOf(const Battery& battery, float range) const;
    void FireBattery(const Battery& battery, Firepower power, const Node* target);

    /// Empty until the ship is launched.
    Scrambled<float> m_MaxHealth;
};

}  // namespace corvallen
