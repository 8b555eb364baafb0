#pragma once

#include <vector>

#include "battle/ships/fleet/fleet_ship.h"
#include "data/ship_records.h"

namespace corvallen {

class GameStageEnemyObject;
class PlayerShip;

/// The values are the sub ship indices of the balance and of the save document.
enum class GamePlayerSubShipType {
    ATTACK_FRONT = 1,
    ATTACK_SIDE,
    HEAL,
    FIRE_ARROW_2,
    BODY_CRASH,
    TWO_FORWARD,
    MINE,
    FIRE_ARROW_3,
    NINE,
    TEN,
    ELEVEN,
    TWELVE,
};

/// All that sets one kind of escort apart from another, but for the healer's ways.
struct EscortKind {
    /// Straight at a target, round it with the target to port, or only after the flagship.
    enum class Approach { Direct, Circling, Follow };
    /// How a shot makes itself known.
    enum class Report { Gun, GunAndEvent, Arrows };
    static constexpr int kNoDrops = -1;

    GamePlayerSubShipType type;
    Approach approach = Approach::Follow;
    std::vector<Battery> batteries = {};
    Report report = Report::Gun;
    /// The muzzle at which it drops stage items.
    int dropPoint = kNoDrops;
};

/// An escort of a flagship. It either holds its slot in the formation or hunts on its own, and uses its special
/// whenever the gauge is full and there is something to use it on. No buff protects it.
class PlayerSubShip : public FleetShip {
public:
    const GamePlayerSubShipType m_ShipType;

    SubShipStatInfo m_StatInfo;
    PlayerShip* m_PlayerShip = nullptr;
    /// The slot, 1 to 4.
    int m_EquipIndex = 0;
    bool m_IsUsingTactic = false;
    /// The decay of the turn rate on the wanted course, and of `m_RotationOuterForce` in every step.
    float m_RotationResist = 0.97f;
    /// Added to the turn rate of free steering; nothing adds to it.
    float m_RotationOuterForce = 0;

    // Part of the escort's record, though nothing uses them.
    int m_ShootType = 0;
    Vec3 m_ShootPosition{0};
    Vec3 m_ShootDirection{0};
    float m_LeftBorder = -1;
    float m_RightBorder = 1;
    float m_RotationInertia = 0;

    using ShootBulletDelegate = Listener<PlayerSubShip&>;
    using DamagedDelegate = Listener<PlayerSubShip&, float>;

    /// After a shot of a bow gun or a mine.
    Signal<PlayerSubShip&> ShootEvent;
    /// After every `DoDamage`, also when the escort had sunk already.
    Signal<PlayerSubShip&, float> DamagedEvent;

    // The virtual operations. The escort's table orders them `Init`, `AddBuff`, `Process`, `ProcessAI`, `ProcessBuff`,
    // `ProcessAttack`, `ProcessMovement`, `AddHitForce`, `Shoot`, `StayIdle`, `DoDamage`, `PlayDeadAnimation`,
    // `IEPlayDeadAnimation`, the crash and drag handlers, the contact hooks, `AddCrashForce`, `Heal`, `Revive`;
    // `ProcessBuff`, `AddCrashForce` and `Heal` are `FleetShip`'s, shared with the flagships.

    /// Once, right after cloning; it puts the escort into its slot. A slot outside 1 to 4 counts as the nearest one.
    virtual void Init(const SubShipStatInfo& stats, int equipIndex, int teamIndex, PlayerShip& owner);
    virtual void AddBuff(GameShipBuffPtr buff) { m_BuffList.push_back(std::move(buff)); }
    virtual void Process(float dt);
    void AddHitForce(Vec3 hitPosition, Vec3 force) override;
    virtual void StayIdle();
    /// A sunk escort's node is deactivated a second later.
    virtual void DoDamage(float damage);
    void OnContactEnter(Collider& other) override;
    void OnContactStay(Collider& other) override;
    /// Where it sank.
    virtual void Revive();

    void SetUseTactic(bool on) { m_IsUsingTactic = on; }
    /// The damage of a shot, or the amount healed.
    float SpecialValue1() const;
    float GaugeSpeed() const;
    float MaxMoveSpeed() const { return m_StatInfo.MaxMoveSpeed; }
    float MaxMoveForce() const { return m_StatInfo.MoveForce; }
    float RotationMaxSpeed() const { return m_StatInfo.MaxRotationSpeed; }
    /// How far it looks for targets, shoots and heals.
    float Range() const { return m_StatInfo.SpecialEffectValue2; }

protected:
    explicit PlayerSubShip(EscortKind kind);

    /// After a short wake-up, the course that `ChooseDirection` picks.
    virtual void ProcessAI(float dt);
    virtual void ProcessAttack(float dt);
    virtual void ProcessMovement(float dt);
    /// Uses the special and spends the gauge; with nothing to use it on, the gauge stays full.
    virtual void Shoot();
    /// Empties one full gauge, before the shot makes itself known.
    void SpendGauge() { m_AttackTimer -= m_StatInfo.SpecialGaugeMax; }
    virtual void PlayDeadAnimation();
    /// The explosion and the sinking clip; a second later the node goes.
    virtual Routine IEPlayDeadAnimation();
    virtual void CrashEnemyShip(GameStageEnemyObject& enemy);
    virtual void DragEnemyShip(GameStageEnemyObject& enemy);
    virtual void CrashPlayerSubShip(PlayerSubShip& other);
    virtual void DragPlayerSubShip(PlayerSubShip& other);
    /// An escort does nothing to a flagship: the flagship's own rules part the two.
    virtual void CrashPlayerShip(PlayerShip& /*ship*/) {}
    virtual void DragPlayerShip(PlayerShip& /*ship*/) {}

    /// Where the escort wants to go when it is out of the formation.
    virtual Vec3 ChooseDirection() const;

private:
    Vec3 Follow() const;
    Vec3 Pursue() const;

    int MuzzlesNeeded() const override;
    void ProcessItemGauge(float dt);
    void SpawnItem();

    void UpdateTurnRate();
    void HoldFormation();
    void SteerFreely(float dt);
    Vec3 SlotPosition() const;

    EscortKind m_Kind;
    float aiprocesstimer = 0;
    float m_ItemSpawnTimer = 0;
    float m_RotationSpeed = 0;
    /// A contact has happened since the last step in formation.
    bool m_Colllided = false;
    RoutineHandle m_Sinking;
};

}  // namespace corvallen
