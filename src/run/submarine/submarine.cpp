#include "run/submarine/submarine.h"

#include <fmt/format.h>

#include "data/game_balance_data_manager.h"
#include "foundation/pools/pool_manager.h"
#include "run/weapons/pet_object.h"

namespace corvallen {
namespace {

constexpr int kBulletsAhead = 20;
constexpr int kHitEffectsAhead = 10;

enum Switch { kKeep, kOn, kOff };

/// What entering a state does to the pets, the bubble trail and the hull's clip.
struct StateLook {
    Switch petsShown, petsAttack, trail, clip;
};

constexpr StateLook LookOf(CharacterState state) {
    using enum CharacterState;
    switch (state) {
        case Idle:
        case Ready: return {kKeep, kOff, kOn, kKeep};
        case StartBoosterReady: return {kKeep, kOff, kOff, kKeep};
        case StartBooster:
        case Booster:
        case LastBooster: return {kOff, kOff, kOn, kKeep};
        case Play: return {kOn, kOn, kOn, kOn};
        case Fever: return {kOn, kOff, kOn, kKeep};
        case Dead:
        case GameOver: return {kOff, kOff, kOff, kOff};
        case ReviveWait: return {kKeep, kOff, kOff, kOff};
        case Revive: return {kKeep, kKeep, kOn, kOn};
        case LastBoosterReady: return {kOff, kOff, kOff, kOn};
    }
    return {};
}

}  // namespace

void Submarine::OnCreate() {
    _submarineBody->OnTriggerEnterEx.Set(*this, &Submarine::OnTriggerEnterEx);
    _submarineBody->OnTriggerStayEx.Set(*this, &Submarine::OnTriggerStayEx);
    _submarineBody->InvincibilityActionDone.Set(*this, &Submarine::InvincibilityActionDone);
    PoolManager::CreatePrefabPool(_submarineBulletObject, kBulletsAhead);
    PoolManager::CreatePrefabPool(_bulletEffectObject, kHitEffectsAhead);
    GetItemPowerShot = false;
    _shootEffect->SetActive(false);
}

void Submarine::Initialize() {
    SetSubweapon();
    SetSubmarineBullet();
    InitializeTrails();
    StartState(CharacterState::Idle);
}

void Submarine::SetSubweapon() {
    MakePet(_Pet1, Pet1Num, *_subweapon1Sp);
    MakePet(_Pet2, Pet2Num, *_subweapon2Sp);
}

void Submarine::MakePet(Handle<PetObject>& pet, int number, Node& socket) {
    if (pet) pet->GetNode().Destroy();
    const auto found = m_PetTemplates.find(fmt::format("Prefab/Pet/Pet{}", number));
    if (number <= 0 || found == m_PetTemplates.end()) return;
    pet = Instantiate(found->second);
    pet->SetPosition(socket.Position());
    pet->GetNode().SetAngle(0);
    pet->Init(*this, &socket);
    pet->StartPet();
}

void Submarine::SetSubmarineBullet() {
    _bulletSpriteName = GameBalanceDataManager::GetMainBulletName(SubmarineNum, BulletLevel);
}

void Submarine::SetSubmarineStateRevive() {
    _Health = kMaxHealth;
    SetState(CharacterState::Revive);
}

void Submarine::EnterState(CharacterState state) {
    using enum CharacterState;
    ApplyLook(state);
    if (state == StartBooster || state == Booster || state == LastBooster) ShowBoosterBurst();
    switch (state) {
        case StartBoosterReady:
        case LastBoosterReady: return BeginCharging();
        case StartBooster: return ChangeStateSubmarineStartBoosterEffect(true);
        case Booster: return ChangeStateSubmarineBoosterEffect(true);
        case LastBooster: return ChangeStateSubmarineLastBoosterEffect(true);
        case Play: return StartFireBullet();
        case Fever: _submarineBody->SetCollider(m_NormalColliderSize); return InvincibilityActionStop();
        case Revive: return SetState(Booster);
        case GameOver:
            ShowDeath();
            RemoveSubmarineAllEffect();
            return SetActive(false);
        default: return;
    }
}

void Submarine::ExitState(CharacterState state) {
    using enum CharacterState;
    switch (state) {
        case StartBoosterReady:
        case LastBoosterReady: return EndCharging();
        case StartBooster: return ChangeStateSubmarineStartBoosterEffect(false);
        case Booster: return ChangeStateSubmarineBoosterEffect(false);
        case LastBooster: return ChangeStateSubmarineLastBoosterEffect(false);
        case Play: return StopFireBullet();
        default: return;
    }
}

void Submarine::ApplyLook(CharacterState state) {
    const StateLook look = LookOf(state);
    _shootEffect->SetActive(false);
    for (PetObject* pet : {_Pet1.Get(), _Pet2.Get()}) {
        if (!pet) continue;
        if (look.petsShown != kKeep) pet->SetActive(look.petsShown == kOn);
        if (look.petsAttack == kOn) pet->DoAttack();
        if (look.petsAttack == kOff) pet->DoNotAttack();
    }
    if (look.trail == kOn) PlaySubmarineDrivingEffect();
    if (look.trail == kOff) StopSubmarineDrivingEffect();
    if (look.clip == kOn) _submarineBody->AnimationResume();
    if (look.clip == kOff) _submarineBody->AnimationPause();
}

}  // namespace corvallen
