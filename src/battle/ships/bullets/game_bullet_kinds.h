#pragma once

#include <vector>

#include "battle/ships/bullets/game_bullet_object.h"
#include "engine/core/handle.h"

namespace corvallen {

struct GameBulletObject_Player final : GameBulletObject {
    GameBulletObject_Player();
};

struct GameBulletObject_Player_Arrow final : GameBulletObject {
    GameBulletObject_Player_Arrow();
};

struct GameBulletObject_Enemy1 final : GameBulletObject {
    GameBulletObject_Enemy1();
};

struct GameBulletObject_Enemy_Mine final : GameBulletObject {
    GameBulletObject_Enemy_Mine();
};

struct GameBulletObject_Enemy_Gun final : GameBulletObject {
    GameBulletObject_Enemy_Gun();
};

/// It shows its team's colours, ignores obstacles and throws an enemy away from itself.
class GameBulletObject_Player_Mine final : public GameBulletObject {
public:
    GameBulletObject_Player_Mine();

    /// From the template: the picture that shows the team's colours.
    Sprite* m_MineSprite = nullptr;

    void Init(Vec3 position, float damage, Vec3 velocity, float pushForce, float sizeRatio, int teamIndex,
              float lifeTime) override;

private:
    void Strike(GameStageEnemyObject& enemy) override;
    void HitObstacle() override {}
};

/// A puff of flame that grows and thins as it flies, and goes out without a trace.
class GameBulletObject_Player_Fire final : public GameBulletObject {
public:
    GameBulletObject_Player_Fire();

    void Init(Vec3 position, float damage, Vec3 velocity, float pushForce, float sizeRatio, int teamIndex,
              float lifeTime) override;
    /// Flies, grows, and burns every enemy it lists by its damage a second.
    void Process(float dt) override;
    void OnBorderHit() override;
    /// An enemy that it no longer touches stops burning.
    void OnContactExit(Collider& other) override;

    /// Enemies that burn while the flame lasts. A flame leaves at its first enemy, so none is listed yet.
    std::vector<Handle<GameStageEnemyObject>> m_HitEnemyObject;
    /// Seconds since it was fired: the flame grows to full size in the first and thins all the while.
    float m_AnimTimer = 0;

private:
    void Strike(GameStageEnemyObject& enemy) override;
    void HitObstacle() override;
    void Burn(float dt);
};

}  // namespace corvallen
