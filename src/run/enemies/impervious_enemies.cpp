/*
 * Runs the enemies that shots cannot wear down: a spinning mine and a meteor launched from
 * outside. Only the booster and a special attack set them Dead, whatever their health. The
 * meteor's warning and flight both take place within Idle, told apart by two flags that are
 * cleared on entering a state.
 */
#include "run/enemies/impervious_enemies.h"

#include "foundation/audio/audio_manager.h"
#include "run/common/run_screen.h"
#include "run/common/sprite_play.h"
#include "run/effects/one_shot_effect.h"

namespace corvallen {
namespace {

constexpr float kMineDegreesPerFrame = 5;
constexpr float kMeteorSpeed = 4;

}  // namespace

void ImperviousEnemy::AnimationPause() {
    EnemyObject::AnimationPause();
    if (GetState() == EnemyState::Idle) SetState(EnemyState::Pause);
}

void ImperviousEnemy::AnimationResume() {
    EnemyObject::AnimationResume();
    if (GetState() == EnemyState::Pause) SetState(EnemyState::Idle);
}

void ImperviousEnemy::OnAttacked(Attacker attacker, Collider& other) {
    if (attacker == Attacker::Booster || attacker == Attacker::SpecialAttack) return SetState(EnemyState::Dead);
    // A touch of the submarine ends here and leaves the enemy as it was.
    if (attacker != Attacker::Bullet && attacker != Attacker::Blast) return;
    PlayOnlyOneFX(FX_SOUND::FX_Enemy_Damaged);
    // The damage it returns is dropped, since no health is counted here.
    TakeShot(other, this);
}

void EnemyMineObject::UpdateState(EnemyState state) {
    // The step counts frames, not seconds: at 60 frames a second and a time scale of 1 the mine
    // turns 300 degrees a second.
    if (state == EnemyState::Idle) GetNode().SetAngle(GetNode().Angle() + kMineDegreesPerFrame * Time::Scale());
}

const char* EnemyMineObject::DeathEffect() const {
    return EffectName::kMineDead;
}

void EnemyMeteorObject::OnCreate() {
    EnemyObject::OnCreate();
    const Vec2 view = ViewSize();
    _screenSizeHeight = view.y;
    _screenSizeWidth = view.x;
    m_Flight = MeteorFlight(GetNode(), SpriteSize().x);
}

void EnemyMeteorObject::ResetPatternObject(float /*settingValue*/, float weightLevel) {
    Revive(weightLevel);
    // The base reset uses StartState here; for the meteor that call is left to StartPatternObject.
    SetState(EnemyState::Idle);
}

void EnemyMeteorObject::StartPatternObject(Node* target, float speed) {
    _TargetObject = target;
    m_Flight.PlaceAtEntry(target ? target->Position().y : Position().y);
    _bulletCurrentMoveSpeed = speed;
    StartState(EnemyState::Idle);
}

void EnemyMeteorObject::EnterState(EnemyState state) {
    // Clearing the warning and both flags on each entry is what makes a return from Pause begin
    // with a new warning.
    m_Flight.EndWarning();
    move = warningcreated = false;
    // Dead is kept from the base, whose Die would play the sound and report a kill; Gone does go
    // there, for the removal.
    if (state != EnemyState::Dead) return EnemyObject::EnterState(state);
    ShowOneShot(DeathEffect(), Position());
    SetState(EnemyState::Gone);
}

void EnemyMeteorObject::UpdateState(EnemyState state) {
    if (state != EnemyState::Idle) return;
    if (move) {
        PlayClip(_thisAnimatedSprite, "MeteorBullet_idle2");
        if (m_Flight.Fly(kMeteorSpeed)) SetState(EnemyState::Gone);
    } else if (warningcreated) {
        // The warning outlasts the second: a meteor bullet's ends at it.
        if (m_Flight.StepWarning() <= MeteorFlight::kWarningSeconds) return;
        // Read in the next update, so the flight starts one frame after the warning ends.
        move = true;
        m_Flight.EndWarning();
    } else {
        m_Flight.BeginWarning();
        warningcreated = true;
    }
}

}  // namespace corvallen
