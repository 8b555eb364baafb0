#pragma once

#include <string>

#include "engine/scene/component.h"

// The effects on the submarine and its sub-weapons that are not made of cells.
namespace corvallen {

class ParticleSystem;
class SpriteAnimator;

/// The shield: the sprite on its node, shown while either shield is on and with a second look while both are. A
/// `ClipPlayer` beside it plays meanwhile.
class SubmarineShieldEffectObject : public Component {
public:
    void SetActiveSpriteObject(bool active) { SetActive(active); }
    bool IsActiveSpriteObject() const { return IsActiveSelf(); }
    void InitializeEffectObject(bool haveCharacterShield, bool haveItemShield) {
        ChangeStateSubmarineShieldEffect(haveCharacterShield, haveItemShield);
    }
    void ChangeStateSubmarineShieldEffect(bool haveCharacterShield, bool haveItemShield);
};

/// An effect that its owner switches: hidden after its set-up, shown and playing between start and stop.
class SubmarineEffectObject : public Component {
public:
    void InitializeEffectObject() { SetActive(false); }
    void InitializeEffectObject(Vec3 createPosition);
    void StartEffectObject();
    void StopEffectObject();
    bool IsActiveEffectObject() const { return IsActiveSelf(); }

    virtual void EffectPlay() {}
    virtual void EffectStop() {}
    virtual void EffectResume() {}
    virtual void EffectPause() {}
};

/// Plays the default clip of the `ClipPlayer` on its node. A resume starts the clip afresh.
class SubmarineAnimationEffectObject : public SubmarineEffectObject {
public:
    void EffectPlay() override;
    void EffectStop() override;
    void EffectResume() override { EffectPlay(); }
    void EffectPause() override { EffectStop(); }
};

/// Plays the particle system on its node. A pause holds the particles where they are.
class SubmarineParticleEffectObject : public SubmarineEffectObject {
public:
    void EffectPlay() override;
    void EffectStop() override;
    void EffectResume() override;
    void EffectPause() override;

protected:
    ParticleSystem& Particles() const;
};

class SubMarineDeadBubEffectObject : public SubmarineParticleEffectObject {
public:
    void ChangeStateSubmarineDeadBubEffect(bool deadMode) { deadMode ? StartEffectObject() : StopEffectObject(); }
};

/// Smoke that rises and drifts left at the run's speed, whatever velocity its particle system gives it.
class SubMarineDeadSmokeEffectObject : public SubmarineParticleEffectObject {
public:
    void EffectPlay() override;
    /// Ends the emission and the steering; the node stays shown.
    void EffectStop() override;
    void ChangeEffectPerSpeed(float gameSpeed);

private:
    Routine ChangeEffectSpeed();

    float _currentGameSpeed = 0;
};

/// The mark of a sub-weapon's grade: a clip of the `SpriteAnimator` on its node.
class SubweaponEffectObject : public SubmarineEffectObject {
public:
    std::string _animationName;

    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }

    void OnCreate() override;

    void EffectPlay() override;
    void EffectStop() override;
    void EffectResume() override;
    void EffectPause() override;

private:
    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
    SpriteAnimator* _thisAnimatedSprite = nullptr;
};

}  // namespace corvallen
