#pragma once

#include <string>

#include "engine/scene/component.h"

// The effects on the submarine and its sub-weapons that are not made of cells.
namespace corvallen {

class ClipPlayer;
class ParticleSystem;
class Sprite;
class SpriteAnimator;

/// The shield: the sprite on its node, shown while either shield is on and with a second look while both are. A
/// `ClipPlayer` beside it plays meanwhile.
class SubmarineShieldEffectObject : public Component {
public:
    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }
    void SetActiveSpriteObject(bool active) { SetActive(active); }
    bool IsActiveSpriteObject() const { return IsActiveSelf(); }
    void InitializeEffectObject(bool haveCharacterShield, bool haveItemShield) {
        ChangeStateSubmarineShieldEffect(haveCharacterShield, haveItemShield);
    }
    void ChangeStateSubmarineShieldEffect(bool haveCharacterShield, bool haveItemShield);

    void OnCreate() override;

private:
    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
    Sprite* _thisSprite = nullptr;
    ClipPlayer* _animation = nullptr;
};

/// An effect that its owner switches: hidden after its set-up, shown and playing between start and stop.
class SubmarineEffectObject : public Component {
public:
    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }

    void OnCreate() override { _thisGameObject = _thisTransform = &GetNode(); }
    virtual void InitializeEffectObject() { SetActive(false); }
    virtual void InitializeEffectObject(Vec3 createPosition);
    virtual void StartEffectObject();
    virtual void StopEffectObject();
    virtual void EffectPlay() {}
    virtual void EffectStop() {}
    virtual void EffectResume() {}
    virtual void EffectPause() {}
    virtual bool IsActiveEffectObject() const { return IsActiveSelf(); }

private:
    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
};

/// Plays the default clip of the `ClipPlayer` on its node. A resume starts the clip afresh.
class SubmarineAnimationEffectObject : public SubmarineEffectObject {
public:
    void EffectPlay() override;
    void EffectStop() override;
    void EffectResume() override { EffectPlay(); }
    void EffectPause() override { EffectStop(); }

    void OnCreate() override;

private:
    ClipPlayer* _animation = nullptr;
};

/// Plays the particle system on its node. A pause holds the particles where they are.
class SubmarineParticleEffectObject : public SubmarineEffectObject {
public:
    void EffectPlay() override;
    void EffectStop() override;
    void EffectResume() override;
    void EffectPause() override;

    void OnCreate() override;

private:
    ParticleSystem& Particles() const { return *_particleSystem; }
    bool HasParticles() const { return _particleSystem != nullptr; }

    /// The particle system on its node, taken when it is created.
    ParticleSystem* _particleSystem = nullptr;
};

class SubMarineDeadBubEffectObject : public SubmarineParticleEffectObject {
public:
    virtual void ChangeStateSubmarineDeadBubEffect(bool deadMode) {
        deadMode ? StartEffectObject() : StopEffectObject();
    }
};

/// Smoke that rises and drifts left at the run's speed, whatever velocity its particle system gives it. It is not one
/// of the switched effects above: it has no pause, and a stop ends the emission but leaves it shown.
class SubMarineDeadSmokeEffectObject : public Component {
public:
    Node* ThisGameObject() const { return _thisGameObject; }
    Node* ThisTransform() const { return _thisTransform; }

    void OnCreate() override;
    virtual void InitializeEffectObject() { SetActive(false); }
    virtual void InitializeEffectObject(Vec3 createPosition);
    virtual void StartEffectObject();
    /// Only a stopped system starts, with its steering; a paused one stays held. These two work whether it is shown
    /// or not.
    void EffectPlay();
    /// Ends the emission and the steering; the node stays shown.
    void EffectStop();
    void ChangeEffectPerSpeed(float gameSpeed);

private:
    Routine ChangeEffectSpeed();

    Node* _thisGameObject = nullptr;
    Node* _thisTransform = nullptr;
    /// The particle system on its node, taken when it is created.
    ParticleSystem* _particleSystem = nullptr;
    float _currentGameSpeed = 0;
};

/// The mark of a sub-weapon's grade: a clip of the `SpriteAnimator` on its node.
class SubweaponEffectObject : public SubmarineEffectObject {
public:
    std::string _animationName;

    void OnCreate() override;

    void EffectPlay() override;
    void EffectStop() override;
    void EffectResume() override;
    void EffectPause() override;

private:
    SpriteAnimator* _thisAnimatedSprite = nullptr;
};

}  // namespace corvallen
