#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/pools/prefab_pool.h"
#include "foundation/scrambled.h"
#include "run/state_routines.h"
#include "run/submarine/submarine_body.h"

namespace corvallen {

class DropItemObject;
class PetObject;
class SubmarineBoosterEffectObject;
class SubmarineDeadReadyEffectObject;
class SubmarineDoubleScoreEffectObject;
class SubmarineDrivingEffect;
class SubmarineFeverModeEffectObject;
class SubmarineMagnetEffectObject;
class SubmarinePowerShotEffectObject;
class SubmarineShieldEffectObject;
class SubmarineStartBoosterReadyEffectObject;
class SpriteAnimator;
class SubweaponObject;

enum class CharacterState {
    Idle,
    Ready,
    StartBoosterReady,
    StartBooster,
    Play,
    Fever,
    Booster,
    Dead,
    ReviveWait,
    Revive,
    LastBoosterReady,
    LastBooster,
    GameOver,
};
/// Each value names the routine that runs it.
inline constexpr std::array kCharacterStateNames{
    "Idle",       "Ready",  "StartBoosterReady", "StartBooster", "Play",     "Fever", "Booster", "Dead",
    "ReviveWait", "Revive", "LastBoosterReady",  "LastBooster",  "GameOver",
};
constexpr std::string_view StateName(CharacterState state) {
    return NameIn<CharacterState::GameOver>(kCharacterStateNames, state);
}

/// What the submarine is armed with: properties over scrambled fields, which read 0 until set. A run's controller
/// fills them in before `Submarine::Initialize`.
class SubmarineRecord {
public:
    /// 1 to 4: it picks the volley, the bullets' sprites and the hull's clips. `BulletDelayTime` is the seconds
    /// between volleys; a pet or sub-weapon number of 0 leaves that socket, or slot, empty.
    CORVALLEN_SCRAMBLED_PROPERTY(int, SubmarineNum, _subMarineNum)
    CORVALLEN_SCRAMBLED_PROPERTY(int, EnergyLevel, _energyLevel)
    CORVALLEN_SCRAMBLED_PROPERTY(int, BulletLevel, _bulletLevel)
    CORVALLEN_SCRAMBLED_PROPERTY(int, BulletType, _bulletType)
    CORVALLEN_SCRAMBLED_PROPERTY(float, BulletDamage, _bulletDamage)
    CORVALLEN_SCRAMBLED_PROPERTY(float, BulletDelayTime, _bulletDelayTime)
    CORVALLEN_SCRAMBLED_PROPERTY(float, BulletSpeed, _bulletSpeed)
    CORVALLEN_SCRAMBLED_PROPERTY(float, BulletSlowEffect, _bulletSlowEffect)
    CORVALLEN_SCRAMBLED_PROPERTY(int, Pet1Num, _pet1Num)
    CORVALLEN_SCRAMBLED_PROPERTY(int, Pet2Num, _pet2Num)
    CORVALLEN_SCRAMBLED_PROPERTY(int, SubWeapon1Num, _subWeapon1Num)
    CORVALLEN_SCRAMBLED_PROPERTY(int, SubWeapon2Num, _subWeapon2Num)
    /// Only carried, for the controller.
    CORVALLEN_SCRAMBLED_PROPERTY(int, SubWeapon1Grade, _subWeapon1Grade)
    CORVALLEN_SCRAMBLED_PROPERTY(int, SubWeapon1Type, _subWeapon1Type)
    CORVALLEN_SCRAMBLED_PROPERTY(int, SubWeapon1BulletType, _subWeapon1BulletType)
    CORVALLEN_SCRAMBLED_PROPERTY(float, SubWeapon1Damage, _subWeapon1Damage)
    CORVALLEN_SCRAMBLED_PROPERTY(float, SubWeapon1DelayTime, _subWeapon1DelayTime)
    CORVALLEN_SCRAMBLED_PROPERTY(float, SubWeapon1BulletSpeed, _subWeapon1BulletSpeed)
    CORVALLEN_SCRAMBLED_PROPERTY(int, SubWeapon2Grade, _subWeapon2Grade)
    CORVALLEN_SCRAMBLED_PROPERTY(int, SubWeapon2Type, _subWeapon2Type)
    CORVALLEN_SCRAMBLED_PROPERTY(int, SubWeapon2BulletType, _subWeapon2BulletType)
    CORVALLEN_SCRAMBLED_PROPERTY(float, SubWeapon2Damage, _subWeapon2Damage)
    CORVALLEN_SCRAMBLED_PROPERTY(float, SubWeapon2DelayTime, _subWeapon2DelayTime)
    CORVALLEN_SCRAMBLED_PROPERTY(float, SubWeapon2BulletSpeed, _subWeapon2BulletSpeed)
    CORVALLEN_SCRAMBLED_PROPERTY(bool, GetItemPowerShot, _isGetItemPowerShot)
    CORVALLEN_SCRAMBLED_PROPERTY(float, SubMarineSpeed, _subMarineSpeed)
    CORVALLEN_SCRAMBLED_PROPERTY(int, SubMarineSpeedMultiple, _subMarineSpeedMultiple)

private:
    /// Carried for the controller; the submarine does not read them.
    float _subMarineSpeed = 0;
    int _subMarineSpeedMultiple = 0;
    Scrambled<int> _subMarineNum;
    Scrambled<int> _energyLevel;
    Scrambled<int> _bulletLevel;
    Scrambled<int> _bulletType;
    Scrambled<float> _bulletDamage;
    Scrambled<float> _bulletDelayTime;
    Scrambled<float> _bulletSpeed;
    Scrambled<float> _bulletSlowEffect;
    Scrambled<int> _pet1Num;
    Scrambled<int> _pet2Num;
    Scrambled<int> _subWeapon1Num;
    Scrambled<int> _subWeapon1Grade;
    Scrambled<int> _subWeapon1Type;
    Scrambled<int> _subWeapon1BulletType;
    Scrambled<float> _subWeapon1Damage;
    Scrambled<float> _subWeapon1DelayTime;
    Scrambled<float> _subWeapon1BulletSpeed;
    Scrambled<int> _subWeapon2Num;
    Scrambled<int> _subWeapon2Grade;
    Scrambled<int> _subWeapon2Type;
    Scrambled<int> _subWeapon2BulletType;
    Scrambled<float> _subWeapon2Damage;
    Scrambled<float> _subWeapon2DelayTime;
    Scrambled<float> _subWeapon2BulletSpeed;
    Scrambled<bool> _isGetItemPowerShot;
};

/// The player's vessel in the submarine run. It is passive: a controller fills in the record, calls `Initialize` and
/// `ItemInitialize`, sets the states, switches the effects and answers the events. The submarine itself only follows
/// the finger, fires while in `Play`, and moves on from `Revive` to `Booster`. No loss of health changes its state.
class Submarine : public StateRoutines<CharacterState>, public SubmarineRecord {
public:
    Submarine() : StateRoutines(_characterState) {}

    /// What `SubmarineGetCoinEvent` reports first.
    static constexpr int kGold = 1;
    static constexpr int kBigGold = 2;

    /// The clips that change the shape, by `SubmarineNum` (1 to 3; any other number takes the first).
    static constexpr const char* AnimSprxName_SubMarine_NormalToBooster_0 = "Marine_NormalToBooster_0";
    static constexpr const char* AnimSprxName_SubMarine_NormalToBooster_1 = "Marine_NormalToBooster_0";
    static constexpr const char* AnimSprxName_SubMarine_NormalToBooster_2 = "Marine_NormalToBooster_0";
    static constexpr const char* AnimSprxName_SubMarine_NormalToBooster_3 = "Marine_NormalToBooster_0";
    static constexpr const char* AnimSprxName_SubMarine_BoosterToNormal_0 = "Marine_BoosterToNormal_0";
    static constexpr const char* AnimSprxName_SubMarine_BoosterToNormal_1 = "Marine_BoosterToNormal_0";
    static constexpr const char* AnimSprxName_SubMarine_BoosterToNormal_2 = "Marine_BoosterToNormal_0";
    static constexpr const char* AnimSprxName_SubMarine_BoosterToNormal_3 = "Marine_BoosterToNormal_0";

    // Set by the template. An effect's component is found on its object when the submarine is created; a template
    // may also hand the component itself.
    Node* _submarineBodyObject = nullptr;
    SubmarineBody* _submarineBody = nullptr;
    Node* _submarineDrivingEffectObject = nullptr;
    Node* _submarineShieldEffectObject = nullptr;
    Node* _submarineMagnetEffectObject = nullptr;
    Node* _submarineDoubleScoreEffectObject = nullptr;
    Node* _submarinePowerShotEffectObject = nullptr;
    Node* _submarineBoosterEffectObject = nullptr;
    Node* _submarineStartBoosterEffectObject = nullptr;
    Node* _submarineLastBoosterEffectObject = nullptr;
    Node* _submarineFeverModeEffectObject = nullptr;
    Node* _submarineDeadReadyEffectObject = nullptr;
    Node* _bulletLuncherSp = nullptr;
    Node* _subweapon1Sp = nullptr;
    Node* _subweapon2Sp = nullptr;
    /// The muzzle flash.
    Node* _shootEffect = nullptr;
    SubmarineDrivingEffect* _submarineDrivingEffect = nullptr;
    SubmarineShieldEffectObject* _submarineShieldEffect = nullptr;
    SubmarineMagnetEffectObject* _submarineMagnetEffect = nullptr;
    SubmarineDoubleScoreEffectObject* _submarineDoubleScoreEffect = nullptr;
    SubmarinePowerShotEffectObject* _submarinePowerShotEffect = nullptr;
    SubmarineBoosterEffectObject* _submarineBoosterEffect = nullptr;
    SubmarineBoosterEffectObject* _submarineStartBoosterEffect = nullptr;
    SubmarineBoosterEffectObject* _submarineLastBoosterEffect = nullptr;
    SubmarineFeverModeEffectObject* _submarineFeverModeEffect = nullptr;
    SubmarineDeadReadyEffectObject* _submarineDeadReadyEffect = nullptr;
    /// They get their pools when the submarine is created.
    Prefab _submarineBulletObject;
    Prefab _bulletEffectObject;
    /// By path: "Prefab/Pet/Pet3" is pet 3.
    std::map<std::string, Template<PetObject>> m_PetTemplates;
    Vec3 m_NormalColliderSize = SubmarineBody::kNormalColliderSize;
    Vec3 m_BoosterColliderSize{1.1f, 1.5f, 4};

    // Set by the controller.
    Handle<SubweaponObject> _gameSubweapon1;
    Handle<SubweaponObject> _gameSubweapon2;
    /// Steering allowed.
    CORVALLEN_SCRAMBLED_PROPERTY(bool, IsTouchable, _isTouchable)
    /// The camera's view in world units, taken when the submarine is created.
    float screenSizeWidth = 0;
    float screenSizeHeight = 0;

    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }

    using SubmarineStateDelegate = Slot<Submarine&, int>;
    using SubmarineCrashDelegate = Slot<Submarine&, int>;
    using SubmarineGetItemDelegate = Slot<Submarine&, DropItemObject&, int>;
    using SubmarineGetCoinDelegate = Slot<Submarine&, int, int>;

    /// For a controller that reports changes of state; nothing raises it yet.
    SubmarineStateDelegate& SubmarineStateEvent() { return _submarineStateDelegate; }
    /// Something harmful has touched it, with 1. It blinks afterwards unless the listener has taken its last health.
    SubmarineCrashDelegate& SubmarineCrashEvent() { return _submarineCrashDelegate; }
    /// With the type that `ReduceHealth` was given.
    SubmarineStateDelegate& SubmarineHealthReducedEvent() { return _submarineHealthReducedDelegate; }
    /// A drop item other than gold, with 1.
    SubmarineGetItemDelegate& SubmarineGetItemEvent() { return _submarineGetItemDelegate; }
    /// Dropped gold: its size, and 1. The coins of a pattern are not reported.
    SubmarineGetCoinDelegate& SubmarineGetCoinEvent() { return _submarineGetCoinDelegate; }

    // Set-up and states: submarine.cpp

    /// Makes the pets and starts in `Idle`. It is needed again after `GameOver`, which hides the submarine.
    void Initialize();
    void SetSubweapon();
    void SetSubmarineBullet();

    void SetSubmarineStateIdle() { SetState(CharacterState::Idle); }
    void SetSubmarineStateReady() { SetState(CharacterState::Ready); }
    void SetSubmarineStateStartBoosterReady() { SetState(CharacterState::StartBoosterReady); }
    void SetSubmarineStateStartBooster() { SetState(CharacterState::StartBooster); }
    void SetSubmarineStatePlay() { SetState(CharacterState::Play); }
    void SetSubmarineStateFever() { SetState(CharacterState::Fever); }
    void SetSubmarineStateBooster() { SetState(CharacterState::Booster); }
    void SetSubmarineStateDead() { SetState(CharacterState::Dead); }
    void SetSubmarineStateReviveWait() { SetState(CharacterState::ReviveWait); }
    /// Refills the health at once.
    void SetSubmarineStateRevive();
    void SetSubmarineStateLastBoosterReady() { SetState(CharacterState::LastBoosterReady); }
    void SetSubmarineStateLastBooster() { SetState(CharacterState::LastBooster); }
    void SetSubmarineStateGameOver() { SetState(CharacterState::GameOver); }

    // Effects: submarine_effects.cpp

    void ItemInitialize(bool haveCharacterMagnet, float magnetAreaCharacter, float magnetAreaDropItem,
                        bool haveCharacterShield, bool haveItemShield);
    /// Bubbles burst at every call, whichever way it switches.
    void ChangeStateSubmarineShieldEffect(bool haveCharacterShield, bool haveItemShield);
    void ChangeStateSubmarineMagnetEffect(bool haveCharacterMagnet, bool getItemMagnet);
    void ChangeStateSubmarineDoubleScoreEffect(bool getItemDoubleScore);
    /// Also switches the volley.
    void ChangeStateSubmarinePowerShotEffect(bool getItemPowerShot);
    void ChangeStateSubmarineBoosterEffect(bool getItemBooster);
    void ChangeStateSubmarineStartBoosterEffect(bool startBoosterMode);
    void ChangeStateSubmarineLastBoosterEffect(bool lastBoosterMode);
    /// Fever shows the last booster too, and ends the other two.
    void ChangeStateSubmarineFeverModeEffect(bool feverMode);
    void ChangeStateSubmarineDeadReadyEffect(bool deadReadyMode);
    /// All but the shield and the sinking.
    void RemoveSubmarineAllEffect();
    /// For the bubble trail.
    void ChangeSubmarineSpeed(float gameSpeed);
    void PlaySubmarineDrivingEffect();
    void StopSubmarineDrivingEffect();
    /// A pause of the run leaves the item effects running: these do nothing.
    void PauseSubmarineMagnetEffect() {}
    void ResumeSubmarineMagnetEffect() {}
    void PauseSubmarineDoubleScoreEffect() {}
    void ResumeSubmarineDoubleScoreEffect() {}
    void PauseSubmarinePowerShotEffect() {}
    void ResumeSubmarinePowerShotEffect() {}
    void PauseSubmarineAllEffect() {}
    void ResumeSubmarineAllEffect() {}

    // Firing: submarine_firing.cpp

    /// The firing routine's name, by which it is started and stopped.
    static constexpr std::string_view kFireBulletRoutine = "FireBullet";
    /// Outside `Play` this only shows the muzzle flash.
    void StartFireBullet();
    void StopFireBullet() { StopRoutines(kFireBulletRoutine); }

    // Steering, contacts and health: submarine_control.cpp

    /// It can fall below 0.
    float Health() const { return _Health; }
    void ReduceHealth(float damage, bool vibrate, bool ignoreInvincible, int type);
    bool isInvincible() const { return _isInvincibilityAction; }
    /// For as long as the hull blinks.
    void InvincibilityActionStart();
    void InvincibilityActionStop() { _submarineBody->InvincibilityActionStop(); }
    /// Takes the body's report.
    void InvincibilityActionDone(int state);
    /// Without a blink.
    void InvincibilityStart() { _isInvincibilityAction = true; }
    void InvincibilityStop() { _isInvincibilityAction = false; }

    // The booster shape: submarine_booster.cpp

    /// Puts the sub-weapons away.
    void BoosterMode_Ready();
    /// Jumps to the left edge and changes shape; and back again.
    void AnimSprx_SubMarine_NormalToBooster();
    void AnimSprx_SubMarine_BoosterToNormal();
    /// Back without the clip. The collider stays wide.
    void AnimSprx_SubMarine_Normal();
    /// To where it changes shape, to where it boosts, and back to where it was.
    void MovePosition_Submarine_Change();
    void MovePosition_Submarine_Booster();
    void MovePosition_Submarine_Normal();
    void setSubWeapon_Hide();
    void setSubWeapon_Show();

    void OnCreate() override;
    /// Hiding ends the state routine without its exit: the kept charge-up effect goes back to the pool here, or it
    /// would never be handed back.
    void OnHide() override { EndCharging(); }
    void OnFrame() override;
    void OnFixedStep() override;

private:
    static constexpr float kMaxHealth = 200;

    void EnterState(CharacterState state) override;
    void ExitState(CharacterState state) override;
    void FindParts();
    void HideFlash() { _shootEffect->SetActive(false); }
    void ShowPets(bool shown);
    void PetsAttack(bool attack);
    void EnterBooster(void (Submarine::*emitterSwitch)(bool));
    void MakePet(Handle<PetObject>& pet, int number, Node& socket);

    void InitializeTrails();
    void BeginCharging();
    void EndCharging();
    void ShowBoosterBurst();
    void ShowDeath();

    Routine FireBullet();
    void FireVolley();
    /// `lane` moves the shot sideways, by half its height for each unit.
    void Fire(std::string_view spawnName, std::string_view spriteName, float angle = 0, float lane = 0);

    bool IsSteerable() const;
    void TakeAnchor(Vec3 touch);
    void OnTriggerEnterEx(Collider& other);
    void OnTriggerStayEx(Collider& other);
    void PickUp(DropItemObject& item);

    void AnimSprx_DG_SubMarine_Booster();
    void AnimSprx_DG_SubMarine_Normal();
    void ChangeShape(std::string_view clip, void (Submarine::*completed)(), Vec3 colliderSize);
    SpriteAnimator* ShapeAnimator() const;
    void PlaceWithBody(Vec3 place, float bodyDepth);
    std::vector<SubweaponObject*> ArmedSubweapons() const;

    static constexpr float kHealthAtConstruction = 100;

    SubmarineStateDelegate _submarineStateDelegate;
    SubmarineCrashDelegate _submarineCrashDelegate;
    SubmarineStateDelegate _submarineHealthReducedDelegate;
    SubmarineGetItemDelegate _submarineGetItemDelegate;
    SubmarineGetCoinDelegate _submarineGetCoinDelegate;
    CharacterState _characterState = CharacterState::Idle;
    float _MaxHealth = kMaxHealth;
    float _Health = kHealthAtConstruction;
    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
    bool _isInvincibilityAction = false;
    Handle<PetObject> _Pet1;
    Handle<PetObject> _Pet2;
    Handle<SubmarineStartBoosterReadyEffectObject> m_Charging;
    std::string _bulletSpriteName;

    // Steering.
    bool _isMove = false;
    bool _isTouchable = true;
    Vec3 currentPosition{0};
    Vec3 newPosition{0};
    Vec3 touchstartposition{0};
    Vec3 touchcurrentposition{0};
    Vec3 touchpreviousposition{0};
    Vec3 submarinetouchedstartposition{0};
    /// Where the next fixed step puts the submarine.
    Vec3 submarinedestinationposition{0};
    /// The finger's start and the submarine's are taken in this hold.
    bool m_Anchored = false;

    // The booster shape.
    SpriteAnimator* tkAnimBooster = nullptr;
    Vec3 v3Original{0};
    /// The x of the booster shape.
    float fltTemp = 0;
    /// The last clip started.
    std::string strAnimName;
    bool boolBoosterWork = false;
};

}  // namespace corvallen
