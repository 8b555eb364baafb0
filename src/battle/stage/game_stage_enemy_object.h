#pragma once

#include <span>
#include <vector>

#include "battle/free_list.h"
#include "battle/play_tick.h"
#include "data/stage_records.h"

namespace corvallen {

class GameStageEnemyHealthDisplayer;
class PlayerShip;
class PlayerSubShip;
class ShipAnimation;

/// An enemy ship of a stage. It steers at the nearest ship of the player's fleet with its bow towards its own -y, is
/// thrown about by hits and crashes, and sinks for a second before it reports its death. A kind adds its attack.
/// A reused enemy keeps the motion, the target and the charge of its last life.
class GameStageEnemyObject : public Reusable {
public:
    static constexpr int kItemShipType = 101;

    // The virtual operations, in the order of the enemy's table; `OnDefendLine` and `UpdateGauges` are the kinds'
    // hooks beside them.

    virtual void Init(PlayerShip& playership, const StageEnemyData& enemydata, bool marked);
    /// The list is shared, not copied, and must last as long as the enemy is processed.
    virtual void SetSubShipList(const std::vector<PlayerSubShip*>& shiplist) { m_PlayerSubShipList = &shiplist; }
    /// One play step.
    virtual void Process(float dt);

protected:
    virtual void ProcessAI(float dt);
    virtual void ProcessMovement(float dt);
    /// Only while its health is above 0.
    virtual void ProcessAttack(float /*dt*/) {}

public:
    virtual void AddHitForce(Vec3 hitpos, Vec3 force);
    /// Pushes it out of an obstacle that stands there.
    virtual void AddCrashForce(Vec3 opponentpos);

protected:
    virtual void OnEnemyCrashEnter(GameStageEnemyObject& opp);
    virtual void OnEnemyCrashStay(GameStageEnemyObject& opp);
    virtual void OnPlayerCrashEnter(PlayerShip& ship);
    virtual void OnPlayerSubShipCrashEnter(PlayerSubShip& ship);

public:
    /// One step inside a whirlpool.
    virtual void OnSwirlStay(Vec3 swirlposition);
    void OnContactEnter(Collider& other) override;
    void OnContactStay(Collider& other) override;
    virtual void DoDamage(float value);

protected:
    virtual void ProcessDamageFXDisplay(float dt);

public:
    virtual void DefendLinePass();

protected:
    /// Raises the event and hides the object.
    virtual void Dead();
    /// Starts to sink, also when it is sinking already: the first sinking to end deactivates the ship, which ends any
    /// other, so it dies once.
    virtual void PlayDeadAnimation();

public:
    /// Raises the event; a kind with guns fires them.
    virtual void Shoot() { ShootEvent(*this); }
    /// Nothing once its health has run out.
    virtual void Heal(float heal);

    bool IsItemShip() const { return m_Type == kItemShipType; }
    bool IsSinking() const { return m_Sinking; }
    float MaxHealth() const { return m_Stats.health; }
    float MaxMoveSpeed() const { return m_Stats.moveSpeed; }
    float MaxMoveForce() const { return m_Stats.moveForce; }
    float RotationMaxSpeed() const { return m_Stats.rotationSpeed; }

    using DamageDelegate = Listener<GameStageEnemyObject&, float>;
    using DefendLinePassDelegate = Listener<GameStageEnemyObject&>;
    using DeadDelegate = Listener<GameStageEnemyObject&>;
    using ShootDelegate = Listener<GameStageEnemyObject&>;
    Signal<GameStageEnemyObject&, float> DamageEvent;
    Signal<GameStageEnemyObject&> DefendLinePassEvent;
    Signal<GameStageEnemyObject&> DeadEvent;
    Signal<GameStageEnemyObject&> ShootEvent;

    int m_Type = 0;
    ShipAnimation* m_ShipAnimation = nullptr;
    GameStageEnemyHealthDisplayer* m_HealthDisplayer = nullptr;
    Node* m_MarkerSprite = nullptr;
    Collider* m_Collider = nullptr;
    /// The scale of the blast that it sinks in.
    float m_BlastSize = 1;

    StageEnemyData m_StageEnemyData;
    float m_Health = 0;
    /// A target of the stage's wave.
    bool m_Marked = false;
    Node* m_TargetTransform = nullptr;
    Vec3 m_LookingDirection = kDown;
    Vec3 m_MoveSpeed{0};
    Vec3 m_OuterForce{0};
    float m_RotationAngle = 0;
    float m_RotationSpeed = 0;
    float m_RotationOuterForce = 0;
    /// What is left of an over-fast velocity and of a push after a step, and of a turn and a spin.
    float m_MoveResist = 0.9f;
    float m_RotationResist = 0.97f;
    /// Seconds between two damage numbers.
    float m_DamageFontFXMaxTime = 0.4f;

protected:
    /// What a step needs of the record, deciphered once.
    struct Stats {
        float health = 1;
        float weight = 1;
        float moveSpeed = 0;
        float moveForce = 0;
        float rotationSpeed = 0;
        float gaugeSpeed = 0;
        float gaugeMax = 0;
        /// Damage, or the amount healed.
        float effect = 0;
        /// Bullet speed or range.
        float reach = 0;
        float push = 0;
    };

    /// What the kind does at the defend line once the event is raised.
    virtual void OnDefendLine() { PlayDeadAnimation(); }
    /// The health bar hides once the health has run out; a ship that sinks at the defend line keeps it.
    virtual void UpdateGauges();
    static void ShowSmoke(Vec3 at);
    std::span<PlayerSubShip* const> Escorts() const;

    Stats m_Stats;
    PlayerShip* m_PlayerShip = nullptr;

private:
    Routine DeadAnimation();

    const std::vector<PlayerSubShip*>* m_PlayerSubShipList = nullptr;
    float AITimer = 0;
    float m_TotalDamageAccumulated = 0;
    float m_DamageFontFXTimer = 0;
    PlayTick m_PlayTick;
    bool m_Sinking = false;
};

}  // namespace corvallen
