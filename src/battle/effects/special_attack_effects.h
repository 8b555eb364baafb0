#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Camera;
class GameStageEnemyObject;
class ColliderNotifier;
class ParticleSystem;
class SingijeonBullet;
class Sprite;

/// The shout: for half a second a ring throws the enemies that it touches outward, the farther ones harder.
class ShoutEffect : public Component {
public:
    void Init(float pushforce);
    void PlayEffect(Vec3 position);

    Collider* m_Collider = nullptr;
    /// The ring's picture, which stays hidden: the shock wave is drawn by its particles.
    Sprite* m_Sprite = nullptr;
    float PushForce = 0;

    void OnContactEnter(Collider& other) override;

private:
    Routine Shout();
};

/// The rocket volley: the missiles below its node land one after another on a circle round the view's centre. An enemy
/// is damaged once in a volley, however many blasts touch it.
class SingijeonEffect : public Component {
public:
    /// Once, before the first volley.
    void Init(float damage);
    /// Cuts short a volley that is still in flight. The delay is not used.
    void Play(float delaytime);
    /// The damage for an object that this volley has not hit yet, which it then has; 0 otherwise.
    float GetDamage(const Node& object);

    Camera* m_GamePlayCamera = nullptr;
    bool IsPlaying = false;
    float AttackDamage = 0;

private:
    Routine ProcessSpecialAttack();
    void OnEnemyEnter(Collider& other);
    void HideMissiles();

    /// The relays of the missiles' blasts, and the missiles, gathered from the children by `Init`.
    std::vector<ColliderNotifier*> m_ColliderList;
    std::vector<SingijeonBullet*> m_Missiles;
    std::vector<const Node*> m_HitObjects;
};

/// A whirlpool of the fever attack: it swirls and grinds the enemies inside it. Its time passes only in `Process`.
class FeverEffect : public Component {
public:
    void Init(float durationtime);
    void PlayFever(Vec3 worldpos);
    void Process(float dt);

    ParticleSystem* m_ParticleSystem = nullptr;
    Collider* m_Collider = nullptr;
    bool m_IsPlaying = false;
    float m_FeverTime = 0;
    float FeverDurationTime = 5;

    void OnCreate() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

private:
    void Stop();

    std::vector<GameStageEnemyObject*> m_EnemyList;
};

}  // namespace corvallen
