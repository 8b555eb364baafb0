/*
 * Times how long pooled effects live and hands them back: the all-kill burst counts from being
 * shown, the blast from its reset, and the stars wait for `DestroyEffectObject`.
 */
#include "run/effects/item_effects.h"

#include "engine/render/particles.h"

namespace corvallen {

void AllKillEffectObject::OnShow() {
    StartRoutine(DestroyEffect(), "DestroyEffect");
    m_Particle->SetActive(true);
    m_Particle->Play();
}

Routine AllKillEffectObject::DestroyEffect() {
    co_await Seconds{DestoryTime};
    ReturnToPool();
}

void FeverBgStarEffectObject::OnCreate() {
    QXPoolGameObject::OnCreate();
    _particleSystem = GetNode().Get<ParticleSystem>();
}

void FeverBgStarEffectObject::DestroyEffectObject(int destroyType) {
    if (destroyType == kReturnToPool) DetachAndReturnToPool();
}

// Nothing else would hand the blast back: its reset starts the count of its duration.
void ItemUseBoomEffectObject::ResetEffectObject(Vec3 createPosition, float durationTIme) {
    SetPosition(createPosition);
    // Without this, a count from an earlier reset would go on and end the blast early: reset 1.5
    // seconds into 2, it would last only 0.5 more.
    StopAllRoutines();
    StartRoutine(WorkingEffect(durationTIme));
}

void ItemUseBoomEffectObject::DestroyEffectObject(int destroyType) {
    if (destroyType == kReturnToPool) DetachAndReturnToPool();
}

Routine ItemUseBoomEffectObject::WorkingEffect(float durationTIme) {
    co_await Seconds{durationTIme};
    co_await NextFrame{};
    DestroyEffectObject(kReturnToPool);
}

}  // namespace corvallen
