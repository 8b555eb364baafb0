#pragma once

#include "foundation/pools/prefab_pool.h"
#include "run/state_routines.h"

namespace corvallen {

class SpriteAnimator;
class SubweaponEffectObject;

enum class SubweaponState {
    Idle,
    PlayAndAttack,
    PlayAndNonAttack,
    AttackTogether,
    AttackTogetherAfterGone,
    AttackTogetherDone,
    Dead,
    ReviveWait,
    Revive,
    GameOver,
};
/// Each value names the routine that runs it.
inline constexpr std::array kSubweaponStateNames{
    "Idle", "PlayAndAttack", "PlayAndNonAttack", "AttackTogether", "AttackTogetherAfterGone", "AttackTogetherDone",
    "Dead", "ReviveWait",    "Revive",           "GameOver",
};
constexpr std::string_view StateName(SubweaponState state) {
    return NameIn<SubweaponState::GameOver>(kSubweaponStateNames, state);
}

/// An armed companion that trails a socket of the submarine and fires to the right. Its owner sets the values, and
/// calls `Initialize` after each activation; from then on a state setter takes effect in the next frame.
class SubweaponObject : public StateRoutines<SubweaponState> {
public:
    using CharacterState = SubweaponState;

    SubweaponObject() : StateRoutines(_characterState) {}

    Node* _bulletLuncherSp = nullptr;
    /// May be null. Its effect is found on it when the sub-weapon is created; a template may also hand the effect.
    Node* _subweaponGradeEffectObject = nullptr;
    SubweaponEffectObject* _subweaponGradeEffect = nullptr;
    /// They get their pools when the sub-weapon is created.
    Prefab _subweaponBulletObject;
    Prefab _subweaponBulletEffectObject;

    // Its values, which the owner sets. The first three are kept for the owner only.
    int SubWeaponNum() const { return _subWeaponNum; }
    void SubWeaponNum(int value) { _subWeaponNum = value; }
    int SubWeaponGrade() const { return _subWeaponGrade; }
    void SubWeaponGrade(int value) { _subWeaponGrade = value; }
    int SubWeaponType() const { return _subWeaponType; }
    void SubWeaponType(int value) { _subWeaponType = value; }
    /// Picks the bullet's sprite, when the firing starts.
    int BulletType() const { return _bulletType; }
    void BulletType(int value) { _bulletType = value; }
    float BulletDamage() const { return _bulletDamage; }
    void BulletDamage(float value) { _bulletDamage = value; }
    /// Seconds between two shots.
    float BulletDelayTime() const { return _bulletDelayTime; }
    void BulletDelayTime(float value) { _bulletDelayTime = value; }
    float BulletSpeed() const { return _bulletSpeed; }
    void BulletSpeed(float value) { _bulletSpeed = value; }
    /// The slot on the submarine that it trails.
    void SubmarineSubweaponSp(Node* slot) { _submarineSubweaponSp = slot; }

    void Initialize();
    void SetSubweaponStateIdle() { SetState(CharacterState::Idle); }
    void SetSubweaponStatePlayAndAttack() { SetState(CharacterState::PlayAndAttack); }
    void SetSubweaponStatePlayAndNonAttack() { SetState(CharacterState::PlayAndNonAttack); }
    void SetSubweaponStateAttackTogether() { SetState(CharacterState::AttackTogether); }
    void SetSubweaponStateAttackTogetherAfterGone() { SetState(CharacterState::AttackTogetherAfterGone); }
    void SetSubweaponStateAttackTogetherDone() { SetState(CharacterState::AttackTogetherDone); }
    void SetSubweaponStateDead() { SetState(CharacterState::Dead); }
    void SetSubweaponStateReviveWait() { SetState(CharacterState::ReviveWait); }
    void SetSubweaponStateRevive() { SetState(CharacterState::Revive); }
    void SetSubweaponStateGameOver() { SetState(CharacterState::GameOver); }

    void PauseSubweaponObject();
    void ResumeSubweaponObject();
    void StartSubweaponGradeEffect();
    void StopSubweaponGradeEffect();
    void PauseSubweaponGradeEffect();
    void ResumeSubweaponGradeEffect();

    void setSubWeaponActive_True() { SetActive(true); }
    void setSubWeaponActive_False() { SetActive(false); }
    void destroy_Subweapon() { GetNode().Destroy(); }

    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }
    SpriteAnimator* ThisAnimatedSprite() const { return _thisAnimatedSprite; }

    void OnCreate() override;

private:
    void EnterState(CharacterState state) override;
    void UpdateState(CharacterState state) override;
    void ExitState(CharacterState state) override;
    void PauseLooks();
    void ResumeLooks();
    void EndRun();
    Routine FireBullet();

    CharacterState _characterState = CharacterState::Idle;
    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
    SpriteAnimator* _thisAnimatedSprite = nullptr;
    int _subWeaponNum = 0;
    int _subWeaponGrade = 0;
    int _subWeaponType = 0;
    int _bulletType = 0;
    float _bulletDamage = 0;
    float _bulletDelayTime = 0;
    float _bulletSpeed = 0;
    Handle<Node> _submarineSubweaponSp;
};

}  // namespace corvallen
