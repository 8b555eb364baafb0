#pragma once

#include <vector>

#include "battle/ships/fleet/fleet_ship.h"
#include "data/ship_records.h"

namespace corvallen {

class GameStageEnemyObject;
class PlayerSubShip;
class StageItem;

/// The values are the ship indices of the balance and of the save document.
enum class GamePlayerShipType {
    PANOKSEON = 1,
    PANOKSEON2,
    TURTLE_TYPE1,
    TURTLE_TYPE2,
    PANOKSEON3,
    PANOKSEON4,
    PANOKSEON5,
    TURTLE_GOLD,
};

/// What the main guns of one kind of flagship are: the sides that it turns on a foe, and the guns that fire there.
struct FlagshipKind {
    GamePlayerShipType type;
    std::vector<Side> attackSides;
    std::vector<Battery> guns;
};

/// A press is a gain per second up to the press limit; a tap is a gain at once, and goes beyond it.
enum class RowInput { Press = 0, Tap = 1 };

/// The flagship of a fleet: the player's, or the opponent's in a PVP battle. It is steered only through
/// `SetRotationInput` and `AddRowGauge`, and its guns fire by themselves at whatever target comes into an arc.
class PlayerShip : public FleetShip {
public:
    static constexpr float MaxRowGauge = 100;
    /// The share of `MaxRowGauge` that a held press reaches. In double, so that the limit it gives is 60 exactly:
    /// in float the product comes out a few millionths above, and a press on a gauge at 60 would still count.
    static constexpr double RowGaugeLimitByPress = 0.6;

    const GamePlayerShipType m_ShipType;
    /// From the template.
    Node* m_MarkerObject = nullptr;

    ShipStatInfo m_ShipStatInfo;
    /// The places of the escorts, slot 1 first.
    std::vector<Node*> m_SubShipFollowList;
    float TurnRotationInput = 0;
    float RowGaugeLeft = 0;
    float RowGaugeRight = 0;
    /// A spare gauge that only decays; nothing rows with it.
    float CurRowGauge = 0;
    float m_RotateAnimationSmoothTime = 0.5f;

    using ShootBulletDelegate = Listener<PlayerShip&>;
    using DamagedDelegate = Listener<PlayerShip&, float>;

    /// After each volley of the main guns.
    Signal<PlayerShip&> ShootEvent;
    /// After every `DoDamage`, with the damage as it was passed, also when the ship lost nothing.
    Signal<PlayerShip&, float> DamagedEvent;

    // The virtual operations. The ship's table orders them `Init`, `Process`, `AddBuff`, `ProcessBuff`,
    // `ProcessAttack`, `ProcessMovement`, `ProcessRotation`, `ProcessRowGauge`, `AddHitForce`, `AddMoveForce`,
    // `AddRowGauge(float)`, `SetRotationInput`, `AddRowGauge(bool, float, RowInput)`, `Shoot`, `DoDamage`,
    // `PlayDeadAnimation`, the crash and drag handlers, `OnStageItemEnter`, the contact hooks, `AddCrashForce`, `Heal`,
    // `Revive`, `IsInAttackAngle`, `GetDeadAngleDirectionList`, `GetAttackDirectionList`; `ProcessBuff`,
    // `AddCrashForce` and `Heal` are `FleetShip`'s, shared with the escorts.

    /// Once, right after cloning. Either team sails in the local player's formation.
    virtual void Init(const ShipStatInfo& stats, int teamIndex);
    virtual void Process(float dt);
    /// An `INSTANCE` buff is not listed: a heal acts at once, any other does nothing.
    virtual void AddBuff(GameShipBuffPtr buff);
    void AddHitForce(Vec3 hitPosition, Vec3 force) override;
    virtual void AddMoveForce(Vec3 force) { m_OuterForce += force; }
    virtual void AddRowGauge(float amount);
    /// From -1 to 1; positive turns left.
    virtual void SetRotationInput(float input) { TurnRotationInput = input; }
    virtual void AddRowGauge(bool left, float amount, RowInput input);
    /// `type` is one of the `VX730_GAMEPLAY_DAMAGE_TYPE_` constants.
    virtual void DoDamage(float damage, int type);
    void OnContactEnter(Collider& other) override;
    void OnContactStay(Collider& other) override;
    virtual void Revive();
    /// The position lies straight off one of the sides that the ship attacks with, at any distance.
    virtual bool IsInAttackAngle(Vec3 position) const;
    /// In the ship's own frame: the sides it attacks with, and the other ones of the eight compass directions.
    virtual std::vector<Vec3> GetDeadAngleDirectionList() const;
    virtual std::vector<Vec3> GetAttackDirectionList() const;

    void SetMarker(bool show) { m_MarkerObject->SetActive(show); }
    void RowBothOars(float amount, RowInput input);

    float AttackDamage() const;
    float AttackGaugeSpeed() const;
    float AttackMaxGauge() const { return m_ShipStatInfo.AttackMaxGauge; }
    float MaxMoveSpeed() const { return m_ShipStatInfo.MaxMoveSpeed; }
    float MaxMoveForce() const { return m_ShipStatInfo.MoveForce; }
    float RotationMaxSpeed() const { return m_ShipStatInfo.MaxRotationSpeed; }

protected:
    explicit PlayerShip(FlagshipKind kind);

    /// The main gauge and the bars; a kind with a weapon besides its guns runs this first, then that weapon's gauge.
    virtual void ProcessAttack(float dt);
    virtual void ProcessMovement(float dt);
    virtual void ProcessRotation(float dt);
    virtual void ProcessRowGauge(float dt);
    /// A volley of every gun that has a target in its arc.
    virtual void Shoot();
    virtual void PlayDeadAnimation();
    virtual void CrashEnemyShip(GameStageEnemyObject& enemy);
    virtual void DragEnemyShip(GameStageEnemyObject& enemy);
    virtual void CrashPlayerShip(PlayerShip& other);
    virtual void DragPlayerShip(PlayerShip& other);
    virtual void CrashPlayerSubShip(PlayerSubShip& escort);
    virtual void DragPlayerSubShip(PlayerSubShip& escort);
    virtual void OnStageItemEnter(StageItem& item);

    int MuzzlesNeeded() const override;
    Firepower Power() const;
    /// The rule of `DoDamage`, with the share of the damage that the ship loses.
    void SufferDamage(float damage, float lossShare);

private:
    void PlaceFollowPoints();
    void SetAfloat(bool afloat);
    void AnimateTurn(float dt);
    Vec3 RamPush() const;

    FlagshipKind m_Kind;
    bool RowGaugeLeftPressed = false;
    bool RowGaugeRightPressed = false;
    float MaxRowSpeed = 1;
    float RowDecreaseFactor = 0.99f;
    float m_RotateAnimationSmoothTimer = 0;
};

}  // namespace corvallen
