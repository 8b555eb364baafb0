#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Submarine;

/// A companion that follows a socket of the submarine. It has no attack of its own: it only holds the permission, which
/// the submarine's states switch, for a subclass that has one.
class PetObject : public Component {
public:
    virtual void Init(Submarine& submarine, Node* follow);
    virtual void StartPet() { m_Process = true; }
    /// Also ends whatever routines it runs.
    void DoNotAttack();
    void DoAttack() { m_DoNotAttackFlag = false; }
    bool DoNotAttackFlag() const { return m_DoNotAttackFlag; }

    void OnFixedStep() override { Process(); }

protected:
    virtual void Process();

    Handle<Submarine> m_Submarine;

private:
    Handle<Node> m_FollowPosition;
    bool m_Process = true;
    bool m_DoNotAttackFlag = false;
};

/// The base of a pet's shot. By itself it neither flies nor hurts.
class PetBulletObject : public Component {
public:
    float m_Damage = 50;
    float m_BulletSpeed = 2;
    Handle<Node> m_PetObject;

    virtual void ResetObject(Node* petObject, float damage);
    virtual void StartAction() { m_IsProcessing = true; }
    virtual void Pause() { m_IsProcessing = false; }
    virtual void Resume() { m_IsProcessing = true; }
    virtual void Process() {}
    virtual void ApplyHitObject(Node& /*object*/) {}
    virtual float GetHitDamage() const { return 0; }
    virtual float GetContinousDamage() const { return 0; }
    virtual bool IsPlaying() const { return false; }

protected:
    bool m_IsProcessing = false;
};

}  // namespace corvallen
