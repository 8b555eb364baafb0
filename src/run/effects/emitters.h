#pragma once

#include "engine/anim/clip_player.h"
#include "engine/contacts/collider.h"
#include "run/effects/cell_emitter.h"

namespace corvallen {

/// The magnet. Its node lies directly under the submarine's and carries the pull field, a `SphereCollider` whose
/// radius is the sum of the areas of the magnets that are on.
class SubmarineMagnetEffectObject : public CellEmitter {
public:
    SubmarineMagnetEffectObject() : CellEmitter({.interval = 0.8f, .pinsCells = true}) {}

    void InitializeEffectObject(bool haveCharacterMagnet, float magnetAreaCharacter, float magnetAreaDropItem);
    void ChangeStateSubmarineMagnetEffect(bool haveCharacterMagnet, bool getItemMagnet);

    void OnCreate() override;

private:
    /// The pull field on the emitter's own node, taken when it is created.
    SphereCollider* _sphereCollider = nullptr;
    float _magnetAreaCharacter = 0;
    float _magnetAreaDropItem = 0;
};

/// The stream of a booster. Its node carries the ram field, and may carry a `ClipPlayer`, which plays while it is on.
class SubmarineBoosterEffectObject : public SwitchedEmitter {
public:
    SubmarineBoosterEffectObject() : SwitchedEmitter({.interval = 0.05f}) {}

    void ChangeStateSubmarineBoosterEffect(bool getItemBooster);

    void OnCreate() override;

private:
    /// The clip player on the emitter's own node, taken when it is created; it may be missing.
    ClipPlayer* _animation = nullptr;
};

class SubmarineFeverModeEffectObject : public SwitchedEmitter {
public:
    SubmarineFeverModeEffectObject() : SwitchedEmitter({.interval = 0.1f}) {}

    void ChangeStateSubmarineFeverModeEffect(bool feverMode) { Switch(feverMode); }
};

class SubmarinePowerShotEffectObject : public SwitchedEmitter {
public:
    SubmarinePowerShotEffectObject() : SwitchedEmitter({.interval = 0.1f}) {}

    void ChangeStateSubmarinePowerShotEffect(bool getItemPowerShot) { Switch(getItemPowerShot); }
};

class SubmarineDoubleScoreEffectObject : public SwitchedEmitter {
public:
    SubmarineDoubleScoreEffectObject() : SwitchedEmitter({.interval = 0.4f, .pinsCells = true}) {}

    void ChangeStateSubmarineDoubleScoreEffect(bool getItemDoubleScore);
};

class SubmarineDeadReadyEffectObject : public SwitchedEmitter {
public:
    SubmarineDeadReadyEffectObject() : SwitchedEmitter({.interval = 0.3f}) {}

    void InitialzieEffectObject() { InitializeEffectObject(); }
    void ChangeStateSubmarineDeadReadyEffect(bool deadReadyMode) { Switch(deadReadyMode); }

    /// A speed like the wake's; nothing sets or reads it.
    float _currentGameSpeed = 0;
};

/// The submarine's wake: bubbles that are as fast as the run. It runs from its set-up on, and never hides itself; the
/// set-up starts a launcher beside any that runs, as a placed twinkle does.
class SubmarineDrivingEffect : public CellEmitter {
public:
    SubmarineDrivingEffect() : CellEmitter({.interval = 0.05f, .launcher = "ChangeEffectSpeed"}) {}

    void InitialzieEffectObject();
    void InitialzieEffectObject(Vec3 createPosition);
    void EffectPlay() { RestartLauncher(); }
    /// Bubbles that are out go on.
    void EffectStop() { StopLauncher(); }
    void ChangeEffectPerSpeed(float gameSpeed);

private:
    void Launch(EffectCell& cell) override;

    float _currentGameSpeed = 0;
};

/// Scatters sparkles over its owner's sprite. Each start adds a launcher, which lasts until the owner is hidden.
class CommonEffectObjectTwinkle : public CellEmitter {
public:
    CommonEffectObjectTwinkle() : CellEmitter({.interval = 0.2f, .startsEmpty = true}) {}

    void ResetEffectObject() {}
    /// The size is in half extents.
    void ResetEffectObject(Vec3 createPosition, Vec2 baseObjectSpriteSize);
    void StartAction() { StartLauncher(); }

    void OnCreate() override {
        CellEmitter::OnCreate();
        MakeCells();
    }

private:
    void Launch(EffectCell& cell) override;

    Vec2 _baseObjectSpriteSize{0};
};

}  // namespace corvallen
