/*
 * Turns the shared bullet class into concrete kinds by handing it a set of traits: side, impact
 * style and sounds. The plain shots add nothing more. The mine also picks its picture and its push
 * by itself, while the flame keeps its own age, look and list of burning enemies on top of the
 * shared flight.
 */
#include "battle/ships/bullets/game_bullet_kinds.h"

#include "battle/layers.h"
#include "battle/stage/game_stage_enemy_object.h"
#include "engine/contacts/collider.h"
#include "engine/render/sprite.h"
#include "foundation/images/image_resource_manager.h"

namespace corvallen {
namespace {

using enum BulletKind::Impact;
using enum GamePlayBulletType;

constexpr bool kPlayerSide = false;
constexpr bool kEnemySide = true;
constexpr FX_SOUND kBoom = FX_SOUND::FX_BULLET_HIT_SOUND;
constexpr FX_SOUND kThud = FX_SOUND::FX_ARROW_HIT;

constexpr float kFireStartScale = 0.3f;
/// Alpha a second.
constexpr float kFireFade = 0.25f;

}  // namespace

GameBulletObject_Player::GameBulletObject_Player() : GameBulletObject({PLAYER_BULLET, kPlayerSide, Ball, kBoom}) {}
GameBulletObject_Player_Arrow::GameBulletObject_Player_Arrow()
    : GameBulletObject({PLAYER_ARROW, kPlayerSide, Dart, kThud}) {}
// The last trait swaps the boom for a thud on flagships and escorts; enemies still get the boom.
GameBulletObject_Player_Mine::GameBulletObject_Player_Mine()
    : GameBulletObject({PLAYER_MINE, kPlayerSide, Ball, kBoom, kThud}) {}
// Without an impact style neither a hit nor a miss starts an effect, so a struck ship gives only
// the thud.
GameBulletObject_Player_Fire::GameBulletObject_Player_Fire()
    : GameBulletObject({PLAYER_FIRE, kPlayerSide, None, kThud}) {}
GameBulletObject_Enemy1::GameBulletObject_Enemy1() : GameBulletObject({ENEMY_BULLET, kEnemySide, Ball, kBoom}) {}
GameBulletObject_Enemy_Mine::GameBulletObject_Enemy_Mine() : GameBulletObject({ENEMY_MINE, kEnemySide, Ball, kBoom}) {}
GameBulletObject_Enemy_Gun::GameBulletObject_Enemy_Gun() : GameBulletObject({ENEMY_GUN, kEnemySide, Dart, kThud}) {}

void GameBulletObject_Player_Mine::Init(Vec3 position, float damage, Vec3 velocity, float pushForce, float sizeRatio,
                                        int teamIndex, float lifeTime) {
    GameBulletObject::Init(position, damage, velocity, pushForce, sizeRatio, teamIndex, lifeTime);
    // Chosen at every shot, since a reused mine may have served another team before.
    m_MineSprite->SetSprite(ImageResourceManager::GetGamePlayMineSpriteName(teamIndex));
}

// The line to the enemy is taken in the plane: the mine lies on the effects' depth, many units above the ships, and a
// line through that depth would leave the enemy almost none of the push that throws it away from the mine.
void GameBulletObject_Player_Mine::Strike(GameStageEnemyObject& enemy) {
    // The push follows the line from mine to enemy, not the flight. With a push force of 5 and an
    // enemy 3 across and 4 up, it is (3, 4); distance does not weaken it.
    enemy.AddHitForce(Position(), Normalized(Flat(enemy.Position() - Position())) * m_PushForce);
    enemy.DoDamage(m_Damage);
}

void GameBulletObject_Player_Fire::Init(Vec3 position, float damage, Vec3 velocity, float pushForce, float sizeRatio,
                                        int teamIndex, float lifeTime) {
    GameBulletObject::Init(position, damage, velocity, pushForce, sizeRatio, teamIndex, lifeTime);
    // A reused flame would otherwise start at the size and thinness of its last flight.
    m_AnimTimer = 0;
}

void GameBulletObject_Player_Fire::Process(float dt) {
    GameBulletObject::Process(dt);
    m_AnimTimer += dt;
    // Replaces the size ratio given to `Init`. At half a second the scale is 0.65 and the alpha
    // 0.875.
    m_BulletSprite->SetScale(Vec2(Lerp(kFireStartScale, 1.0f, m_AnimTimer)));
    m_BulletSprite->SetAlpha(1 - kFireFade * m_AnimTimer);
    Burn(dt);
}

// A copy, since an enemy that sinks may take itself out of the play meanwhile.
void GameBulletObject_Player_Fire::Burn(float dt) {
    const std::vector<Handle<GameStageEnemyObject>> burning = m_HitEnemyObject;
    for (GameStageEnemyObject* enemy : burning) {
        if (enemy) enemy->DoDamage(m_Damage * dt);
    }
}

void GameBulletObject_Player_Fire::OnBorderHit() {
    // Emptied before the flame leaves: when its life runs out inside `Process`, the `Burn` later
    // in that step finds nobody listed.
    m_HitEnemyObject.clear();
    GameBulletObject::OnBorderHit();
}

void GameBulletObject_Player_Fire::HitObstacle() {
    m_HitEnemyObject.clear();
    Leave();
}

void GameBulletObject_Player_Fire::OnContactExit(Collider& other) {
    if (other.Layer() != Layers::kEnemy) return;
    const GameStageEnemyObject* enemy = other.Get<GameStageEnemyObject>();
    std::erase_if(m_HitEnemyObject, [enemy](const Handle<GameStageEnemyObject>& listed) { return listed == enemy; });
}

void GameBulletObject_Player_Fire::Strike(GameStageEnemyObject& enemy) {
    // Taken whole at the touch, whereas `Burn` reads the same value as damage a second.
    enemy.DoDamage(m_Damage);
    enemy.AddHitForce(Position(), Push());
}

}  // namespace corvallen
