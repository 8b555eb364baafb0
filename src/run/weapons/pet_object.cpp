/*
 * Eases a pet toward the node handed to Init on each fixed step, independently of its attack
 * permission and state routines: DoNotAttack resets the state and stops the routines, yet the pet
 * keeps following.
 */
#include "run/weapons/pet_object.h"

#include <algorithm>

#include "run/submarine/submarine.h"

namespace corvallen {
namespace {

constexpr float kFollowingRate = 7;

}  // namespace

void PetObject::Init(Submarine& submarine, Node* follow) {
    m_Submarine = submarine;
    m_FollowPosition = follow;
}

void PetObject::StartPet() {
    m_State = PetState::Idle;
    m_Process = true;
    StartStateRoutine();
}

void PetObject::DoNotAttack() {
    m_DoNotAttackFlag = true;
    m_State = PetState::Idle;
    StopAllRoutines();
}

void PetObject::DoAttack() {
    m_DoNotAttackFlag = false;
    StartStateRoutine();
}

void PetObject::StartStateRoutine() {
    switch (m_State) {
        case PetState::Idle: StartRoutine(Idle(), "Idle"); return;
        case PetState::Action: StartRoutine(Action(), "Action"); return;
        case PetState::Dead: StartRoutine(Dead(), "Dead"); return;
    }
}

Routine PetObject::Idle() {
    co_return;
}

Routine PetObject::Action() {
    co_return;
}

Routine PetObject::Dead() {
    co_return;
}

void PetObject::Process() {
    if (!m_Process || !m_FollowPosition) return;
    // A step of 0.02 s closes 7 * 0.02 = 0.14 of the remaining gap. The cap at 1 makes a step
    // longer than 1/7 s land on the target instead of passing it.
    SetPosition(Lerp(Position(), m_FollowPosition->Position(), std::min(kFollowingRate * Time::Delta(), 1.f)));
}

void PetBulletObject::ResetObject(Node* petObject, float damage) {
    m_PetObject = petObject;
    m_Damage = damage;
}

}  // namespace corvallen
