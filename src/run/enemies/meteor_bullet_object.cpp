/*
 * Takes a pooled meteor from its launch back to the pool. MeteorBulletAction places it and starts
 * it in Warning or Idle, and UpdateState leads from the warning to the flight and from the
 * flight's end to Gone. Contacts can divert it to Dead or Clash, which both go on to Gone.
 * Entering Gone calls DestroySpriteObject with kRemove, which returns the meteor and sends the
 * last event.
 */
#include "run/enemies/meteor_bullet_object.h"

#include "engine/anim/sprite_animator.h"
#include "foundation/audio/audio_manager.h"
#include "run/common/destroy_type.h"
#include "run/common/run_screen.h"
#include "run/common/sprite_play.h"
#include "run/effects/one_shot_effect.h"
#include "run/enemies/attackers.h"

namespace corvallen {

using State = EnemyBulletState;

void MeteorBulletObject::OnCreate() {
    QXPoolSpriteObject::OnCreate();
    _thisAnimatedSprite = GetNode().Get<SpriteAnimator>();
    m_Flight = MeteorFlight(GetNode(), SpriteSize().x);
}

void MeteorBulletObject::MeteorBulletAction(float createPositionY, float moveSpeed, bool isMomently) {
    m_Flight.EndWarning();
    m_Flight.PlaceAtEntry(createPositionY);
    // With the base speed of 2, a moveSpeed of 1.5 gives 3.5.
    MeteorBulletChangeSpeed(moveSpeed);
    StartState(isMomently ? State::Idle : State::Warning);
}

void MeteorBulletObject::MeteorBulletMomentlyAction() {
    // The test keeps a meteor that is already bursting or leaving from being sent back into
    // flight.
    if (GetState() == State::Warning) SetState(State::Idle);
}

void MeteorBulletObject::DestroySpriteObject(int destroyType) {
    // A kill on its way out changes nothing: written over Gone, Dead would either match the routine that has just
    // died, which would then wait for ever and never return the meteor, or follow a burst with a second death.
    if (destroyType == DestroyType::kKill && GetState() != State::Gone) SetState(State::Dead);
    // A kill stops here; the return to the pool follows when Gone calls this again with kRemove.
    if (destroyType != DestroyType::kRemove) return;
    ReturnToPool();
    // Listeners are told after the return, so the meteor they receive has already been handed
    // back.
    MeteorBulletObjectEvent(*this, kReturned);
}

void MeteorBulletObject::OnContactEnter(Collider& other) {
    if (GetState() == State::Dead || GetState() == State::Gone || !IsInCollisionScope(Position(), _collisionScope)) {
        return;
    }
    switch (AttackerOf(other)) {
        case Attacker::Booster: SetState(State::Dead); break;
        case Attacker::Submarine: SetState(State::Clash); break;
        // The result of TakeShot is not used: the meteor has no health to lose.
        case Attacker::Bullet: TakeShot(other); break;
        case Attacker::Blast: PlayOnlyOneFX(FX_SOUND::FX_Enemy_Damaged); break;
        default: break;
    }
}

void MeteorBulletObject::EnterState(State state) {
    switch (state) {
        case State::Warning: return m_Flight.BeginWarning();
        case State::Idle: return FlyIn();
        case State::Clash: return Burst();
        case State::Dead:
            PlayOnlyOneFX(FX_SOUND::FX_Enemy_Dead);
            ShowOneShot(EffectName::kEnemyDead, Position());
            // A destroyed meteor sends two events, this one first and kReturned once Gone has been
            // entered.
            MeteorBulletObjectEvent(*this, kDestroyed);
            return SetState(State::Gone);
        case State::Gone: return DestroySpriteObject(DestroyType::kRemove);
        case State::Ready: return;
    }
}

void MeteorBulletObject::UpdateState(State state) {
    // `state` is the value passed in, so when the warning ends here the test below still sees
    // Warning and the flight begins with a later update.
    if (state == State::Warning && m_Flight.StepWarning() >= MeteorFlight::kWarningSeconds) SetState(State::Idle);
    if (state == State::Idle && m_Flight.Fly(_bulletCurrentMoveSpeed)) SetState(State::Gone);
}

void MeteorBulletObject::FlyIn() {
    PlayClip(_thisAnimatedSprite, "MeteorBullet_idle");
    // The animator is reused with the meteor, so a listener left from earlier would be called by
    // this clip.
    if (_thisAnimatedSprite) _thisAnimatedSprite->Completed.Clear();
}

void MeteorBulletObject::Burst() {
    // Sends no kDestroyed and plays no sound, so after a clash listeners hear only kReturned.
    ShowOneShot(EffectName::kEnemyDead, Position());
    SetState(State::Gone);
}

}  // namespace corvallen
