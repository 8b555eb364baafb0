/*
 * Sets the submarine up and does the entry and exit work of its states. OnCreate finds the parts,
 * connects the hull's reports and makes the pools; Initialize then arms it from the record and
 * starts the state machine in Idle. After that a change of state is a write to the field, which
 * the running routine notices at its next step, calling ExitState for the old state and EnterState
 * for the new. An entry sets only what its state cares about, so the rest carries over from the
 * one before.
 */
#include "run/submarine/submarine.h"

#include <fmt/format.h>

#include "data/game_balance_data_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pools/pool_manager.h"
#include "run/common/run_screen.h"
#include "run/effects/attached_effects.h"
#include "run/effects/emitters.h"
#include "run/weapons/pet_object.h"

namespace corvallen {
namespace {

constexpr int kBulletsAhead = 20;
constexpr int kHitEffectsAhead = 10;

/// The component on an object set by the template; what the template handed is kept when it sets no object.
template <class T>
void FindOn(Node* object, T*& component) {
    if (object && object->Get<T>()) component = object->Get<T>();
}

}  // namespace

void Submarine::OnCreate() {
    _MaxHealth = _Health = kMaxHealth;
    _thisGameObject = _thisTransform = &GetNode();
    const Vec2 view = ViewSize();
    screenSizeHeight = view.y;
    screenSizeWidth = view.x;
    // The body is used on the very next line without a check, so the template must supply it, by
    // object or directly.
    FindParts();
    _submarineBody->OnTriggerEnterEx().Set(*this, &Submarine::OnTriggerEnterEx);
    _submarineBody->OnTriggerStayEx().Set(*this, &Submarine::OnTriggerStayEx);
    _submarineBody->InvincibilityActionDone().Set(*this, &Submarine::InvincibilityActionDone);
    PoolManager::instance()->CreatePrefabPool(_submarineBulletObject, kBulletsAhead);
    PoolManager::instance()->CreatePrefabPool(_bulletEffectObject, kHitEffectsAhead);
    GetItemPowerShot(false);
    HideFlash();
}

void Submarine::FindParts() {
    FindOn(_submarineBodyObject, _submarineBody);
    FindOn(_submarineDrivingEffectObject, _submarineDrivingEffect);
    FindOn(_submarineShieldEffectObject, _submarineShieldEffect);
    FindOn(_submarineMagnetEffectObject, _submarineMagnetEffect);
    FindOn(_submarineDoubleScoreEffectObject, _submarineDoubleScoreEffect);
    FindOn(_submarinePowerShotEffectObject, _submarinePowerShotEffect);
    FindOn(_submarineBoosterEffectObject, _submarineBoosterEffect);
    FindOn(_submarineStartBoosterEffectObject, _submarineStartBoosterEffect);
    FindOn(_submarineLastBoosterEffectObject, _submarineLastBoosterEffect);
    FindOn(_submarineFeverModeEffectObject, _submarineFeverModeEffect);
    FindOn(_submarineDeadReadyEffectObject, _submarineDeadReadyEffect);
}

void Submarine::Initialize() {
    SetSubweapon();
    SetSubmarineBullet();
    InitializeTrails();
    // StartState, not SetState: after GameOver has hidden the node, no routine is left to notice a
    // changed field. Idle's entry runs within this call and already addresses the pets, so they
    // are made first.
    StartState(CharacterState::Idle);
}

void Submarine::SetSubweapon() {
    MakePet(_Pet1, Pet1Num(), *_subweapon1Sp);
    MakePet(_Pet2, Pet2Num(), *_subweapon2Sp);
}

void Submarine::MakePet(Handle<PetObject>& pet, int number, Node& socket) {
    // A second set-up, after a game over, replaces the socket's pet: a new one beside the old would leave the old
    // one following the socket with nothing left to reach it.
    if (pet) pet->GetNode().Destroy();
    const auto found = m_PetTemplates.find(fmt::format("Prefab/Pet/Pet{}", number));
    // The old pet is gone by now, so a number of 0, or one without a template, leaves the socket
    // empty. Number 3 looks up "Prefab/Pet/Pet3".
    if (number <= 0 || found == m_PetTemplates.end()) return;
    pet = Instantiate(found->second);
    pet->SetPosition(socket.Position());
    pet->GetNode().SetAngle(0);
    pet->Init(*this, &socket);
    pet->StartPet();
}

void Submarine::SetSubmarineBullet() {
    _bulletSpriteName = GameBalanceDataManager::GetMainBulletName(SubmarineNum(), BulletLevel());
}

void Submarine::SetSubmarineStateRevive() {
    _Health = _MaxHealth;
    SetState(CharacterState::Revive);
}

void Submarine::EnterState(CharacterState state) {
    using enum CharacterState;
    switch (state) {
        case Idle:
        case Ready:
            HideFlash();
            PetsAttack(false);
            return PlaySubmarineDrivingEffect();
        case StartBoosterReady:
            HideFlash();
            PetsAttack(false);
            StopSubmarineDrivingEffect();
            return BeginCharging();
        case StartBooster: return EnterBooster(&Submarine::ChangeStateSubmarineStartBoosterEffect);
        case Booster: return EnterBooster(&Submarine::ChangeStateSubmarineBoosterEffect);
        case LastBooster: return EnterBooster(&Submarine::ChangeStateSubmarineLastBoosterEffect);
        case Play:
            // Of the entries, only Play and Fever show the pets again after a booster, Dead or
            // LastBoosterReady has hidden them.
            ShowPets(true);
            PetsAttack(true);
            PlaySubmarineDrivingEffect();
            _submarineBody->AnimationResume();
            return StartFireBullet();
        case Fever:
            HideFlash();
            // The booster shape widens the collider and can leave it so, hence Fever sets the
            // normal size itself.
            _submarineBody->SetCollider(m_NormalColliderSize);
            InvincibilityActionStop();
            ShowPets(true);
            PetsAttack(false);
            return PlaySubmarineDrivingEffect();
        case Dead:
            HideFlash();
            ShowPets(false);
            PetsAttack(false);
            StopSubmarineDrivingEffect();
            // The pause outlasts the state. Among the entries, Play, Revive and LastBoosterReady
            // are the ones that resume the clip.
            return _submarineBody->AnimationPause();
        case ReviveWait:
            HideFlash();
            PetsAttack(false);
            StopSubmarineDrivingEffect();
            return _submarineBody->AnimationPause();
        case Revive:
            HideFlash();
            PlaySubmarineDrivingEffect();
            _submarineBody->AnimationResume();
            // This only writes the field, as the entry is still running. The routine waits a
            // frame, finds Booster instead of Revive and moves on, so Revive lasts one frame.
            return SetState(Booster);
        case LastBoosterReady:
            HideFlash();
            ShowPets(false);
            PetsAttack(false);
            StopSubmarineDrivingEffect();
            _submarineBody->AnimationResume();
            return BeginCharging();
        case GameOver:
            HideFlash();
            ShowPets(false);
            PetsAttack(false);
            ShowDeath();
            StopSubmarineDrivingEffect();
            RemoveSubmarineAllEffect();
            _submarineBody->AnimationPause();
            // Last, since hiding the node ends the state routine: there is no exit, and a later
            // SetState changes nothing but the field until Initialize starts the machine again.
            return SetActive(false);
    }
}

// The switch is passed in because the entries of the three boosters differ in their emitter alone.
// ExitState has to turn off the same one, by the same method.
void Submarine::EnterBooster(void (Submarine::*emitterSwitch)(bool)) {
    HideFlash();
    ShowPets(false);
    PetsAttack(false);
    ShowBoosterBurst();
    PlaySubmarineDrivingEffect();
    (this->*emitterSwitch)(true);
}

// Runs before the next state's entry, so charging or firing has been ended when that begins. Pets
// and flash are not restored here; they are left to the next entry.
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

void Submarine::ShowPets(bool shown) {
    for (PetObject* pet : {_Pet1.Get(), _Pet2.Get()}) {
        if (pet) pet->SetActive(shown);
    }
}

void Submarine::PetsAttack(bool attack) {
    for (PetObject* pet : {_Pet1.Get(), _Pet2.Get()}) {
        if (!pet) continue;
        if (attack) {
            pet->DoAttack();
        } else {
            pet->DoNotAttack();
        }
    }
}

}  // namespace corvallen
