#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class SpriteAnimator;
class Submarine;

/// The base of a pet's shot. By itself it neither flies nor hurts, and it never plays.
class PetBulletObject : public Component {
public:
    float m_Damage = 50;
    float m_BulletSpeed = 2;
    Handle<Node> m_PetObject;

    virtual void Process() {}
    virtual void Pause() { m_IsProcessing = false; }
    virtual void Resume() { m_IsProcessing = true; }
    virtual void StartAction() { m_IsProcessing = true; }
    virtual void ResetObject(Node* petObject, float damage);
    virtual float GetHitDamage() const { return 0; }
    virtual float GetContinousDamage() const { return 0; }
    virtual void ApplyHitObject(Node& /*object*/) {}
    virtual bool IsPlaying() const { return m_IsPlaying; }

protected:
    bool m_IsProcessing = false;
    bool m_IsPlaying = false;
};

/// Each names a routine of the pet.
enum class PetState { Idle, Action, Dead };

/// A companion that follows a socket of the submarine. It has no attack of its own: it only holds the permission, which
/// the submarine's states switch, and the values of an attack, for a subclass that has one. Its state stays `Idle`, and
/// its state routines end at once.
class PetObject : public Component {
public:
    /// Set on the template; nothing here reads them.
    SpriteAnimator* m_AnimatedSprite = nullptr;
    int m_Index = 0;
    int m_PetType = 0;
    float m_BulletSpeed = 2;
    float m_BulletDamage = 5;
    float m_BulletDelay = 0.35f;
    float m_EffectDuration = 2;
    float m_ItemDuration = 1.1f;
    std::vector<int> m_ItemSpawnIndexes;
    std::vector<int> m_ItemSpawnProbability;
    Template<PetBulletObject> m_BulletPrefabObject;

    void OnCreate() override { m_ThisTransform = &GetNode(); }
    void OnFirstFrame() override {}
    void OnFixedStep() override { Process(); }
    virtual void Process();
    virtual void Init(Submarine& submarine, Node* follow);
    /// Follows from now on, and runs the routine of `Idle`.
    virtual void StartPet();

protected:
    virtual Routine Idle();
    virtual Routine Action();
    virtual Routine Dead();

public:
    virtual bool DoNotAttackFlag() const { return m_DoNotAttackFlag; }
    /// Also ends whatever routines it runs.
    void DoNotAttack();
    void DoAttack();
    PetState GetState() const { return m_State; }
    Node* ThisTransform() const { return m_ThisTransform; }

protected:
    Handle<Submarine> m_Submarine;
    PetState m_State = PetState::Idle;

private:
    void StartStateRoutine();

    Node* m_ThisTransform = nullptr;
    Handle<Node> m_FollowPosition;
    bool m_Process = true;
    bool m_DoNotAttackFlag = false;
};

}  // namespace corvallen
