#pragma once

#include "foundation/pools/qx_pool_objects.h"

namespace corvallen {

/// The pooled particle burst of an all-kill. It starts whenever it is shown, and hands itself back.
class AllKillEffectObject : public QXPoolGameObject {
public:
    float DestoryTime = 1;
    ParticleSystem* m_Particle = nullptr;

    void OnShow() override;

private:
    Routine DestroyEffect();
};

/// The pooled stars behind fever mode. They play as their template sets them, until they are handed back.
class FeverBgStarEffectObject : public QXPoolGameObject {
public:
    void ResetEffectObject(Vec3 createPosition) { SetPosition(createPosition); }
    void DestroyEffectObject(int destroyType);

    void OnCreate() override;

private:
    /// The particle system on its own node, taken when it is created.
    ParticleSystem* _particleSystem = nullptr;
};

/// The pooled blast of a used item. It hands itself back in the frame after its duration.
class ItemUseBoomEffectObject : public QXPoolGameObject {
public:
    void ResetEffectObject(Vec3 createPosition, float durationTIme);
    void DestroyEffectObject(int destroyType);

private:
    Routine WorkingEffect(float durationTIme);
};

class ItemUseBrakeEffectObject : public QXEffectObject {};

}  // namespace corvallen
