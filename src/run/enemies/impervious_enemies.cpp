#include "run/enemies/impervious_enemies.h"

#include "foundation/audio/audio_manager.h"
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
    if (attacker != Attacker::Bullet && attacker != Attacker::Blast) return;
    PlayOnlyOneFX(FX_SOUND::FX_Enemy_Damaged);
    TakeShot(other);
}

void EnemyMineObject::UpdateState(EnemyState state) {
    if (state == EnemyState::Idle) GetNode().SetAngle(GetNode().Angle() + kMineDegreesPerFrame * Time::Scale());
}

const char* EnemyMineObject::DeathEffect() const {
    return EffectName::kMineDead;
}

void EnemyMeteorObject::OnCreate() {
    EnemyObject::OnCreate();
    m_Flight = MeteorFlight(GetNode(), SpriteSize().x);
}

void EnemyMeteorObject::ResetPatternObject(float /*settingValue*/, float weightLevel) {
    Revive(weightLevel);
    SetState(EnemyState::Idle);
}

void EnemyMeteorObject::StartPatternObject(const Node* target, float /*speed*/) {
    m_Flight.PlaceAtEntry(target ? target->Position().y : Position().y);
    StartState(EnemyState::Idle);
}

void EnemyMeteorObject::EnterState(EnemyState state) {
    m_Flight.EndWarning();
    m_Step = Step::Unannounced;
    if (state != EnemyState::Dead) return EnemyObject::EnterState(state);
    ShowOneShot(DeathEffect(), Position());
    SetState(EnemyState::Gone);
}

void EnemyMeteorObject::UpdateState(EnemyState state) {
    if (state != EnemyState::Idle) return;
    switch (m_Step) {
        case Step::Unannounced:
            m_Flight.BeginWarning();
            m_Step = Step::Warning;
            return;
        case Step::Warning:
            if (!m_Flight.StepWarning()) return;
            m_Flight.EndWarning();
            m_Step = Step::Flying;
            return;
        case Step::Flying:
            PlayClip(_thisAnimatedSprite, "MeteorBullet_idle2");
            if (m_Flight.Fly(kMeteorSpeed)) SetState(EnemyState::Gone);
            return;
    }
}

}  // namespace corvallen
