#include "run/weapons/pet_object.h"

#include "run/submarine/submarine.h"

namespace corvallen {
namespace {

constexpr float kFollowingRate = 7;

}  // namespace

void PetObject::Init(Submarine& submarine, Node* follow) {
    m_Submarine = submarine;
    m_FollowPosition = follow;
}

void PetObject::DoNotAttack() {
    m_DoNotAttackFlag = true;
    StopAllRoutines();
}

void PetObject::Process() {
    if (!m_Process || !m_FollowPosition) return;
    SetPosition(Lerp(Position(), m_FollowPosition->Position(), kFollowingRate * Time::Delta()));
}

void PetBulletObject::ResetObject(Node* petObject, float damage) {
    m_PetObject = petObject;
    m_Damage = damage;
}

}  // namespace corvallen
