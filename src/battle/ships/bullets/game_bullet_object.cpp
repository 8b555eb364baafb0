/*
 * Carries a pooled bullet from shot to return. `Init` loads the values of one shot, `Process`
 * flies it and counts its life, and contacts are sorted by layer into hits. A hit shows its
 * effect, applies push and damage, and ends in `Leave`, whose event hands the bullet back to the
 * pool. From then on the bullet counts as free and ignores contacts until it is fired again.
 */
#include "battle/ships/bullets/game_bullet_object.h"

#include "battle/effects/game_play_fx_manager.h"
#include "battle/game_manager.h"
#include "battle/layers.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_enemy_object.h"
#include "engine/contacts/collider.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"

namespace corvallen {

using Impact = BulletKind::Impact;

void GameBulletObject::Init(Vec3 position, float damage, Vec3 velocity, float pushForce, float sizeRatio, int teamIndex,
                            float lifeTime) {
    TeamIndex = teamIndex;
    m_MoveSpeed = velocity;
    m_Damage = damage;
    m_PushForce = pushForce;
    m_RemainTimer = lifeTime;
    processedtimer = 0;
    // The caller's depth is dropped, so bullets fly on the effects' depth wherever the muzzle was.
    SetPosition({position.x, position.y, Constant::VX730_ObjectLayer_FX});
    GetNode().SetUp(velocity);
    m_BulletSprite->SetScale(Vec2(sizeRatio));
}

void GameBulletObject::Process(float dt) {
    GetNode().Translate(m_MoveSpeed * dt);
    processedtimer += dt;
    // The limit itself still counts as alive: with a life of 2 and steps of 0.5, the fourth step
    // passes and the fifth ends it.
    if (processedtimer > m_RemainTimer) OnBorderHit();
}

void GameBulletObject::OnBorderHit() {
    if (IsFree()) return;
    Leave();
    if (m_Traits.impact == Impact::Ball) {
        GamePlayFXManager::Instance()->StartAttackFX(GamePlayAttackFX_Type::FX_Attack_Miss, Position());
    } else if (m_Traits.impact == Impact::Dart) {
        GamePlayFXManager::Instance()->StartParticleFX(GamePlayParticleFX_Type::ARROW_MISS_FX, Position());
    }
}

void GameBulletObject::OnContactEnter(Collider& other) {
    // One step can bring several contacts; the first hit frees the bullet, and this keeps the rest
    // from hitting again.
    if (IsFree()) return;
    const std::string_view layer = other.Layer();
    if (layer == Layers::kEnemy) {
        if (auto* enemy = other.Get<GameStageEnemyObject>()) HitEnemy(*enemy);
    } else if (layer == Layers::kPlayer) {
        if (auto* ship = other.Get<PlayerShip>()) HitFlagship(*ship);
    } else if (layer == Layers::kPlayerSub) {
        if (auto* escort = other.Get<PlayerSubShip>()) HitEscort(*escort);
    } else if (layer == Layers::kObstacle) {
        HitObstacle();
    }
}

void GameBulletObject::HitEnemy(GameStageEnemyObject& enemy) {
    if (IsEnemySide()) return;
    ShowHit(enemy.Position(), m_Traits.hitSound);
    Strike(enemy);
    Leave();
}

void GameBulletObject::Strike(GameStageEnemyObject& enemy) {
    // The push has the strength of `m_PushForce` whatever the speed: a velocity of (0, 8) with a
    // force of 3 pushes by (0, 3).
    enemy.AddHitForce(Position(), Push());
    enemy.DoDamage(m_Damage);
}

void GameBulletObject::HitFlagship(PlayerShip& ship) {
    if (!BeginHit(ship)) return;
    ship.DoDamage(m_Damage, Constant::VX730_GAMEPLAY_DAMAGE_TYPE_BULLET);
    // Hits by a rival fleet's bullets are left out of this count.
    if (IsEnemySide()) ++GameManager::Instance()->PlayerHitCount;
    Leave();
}

void GameBulletObject::HitEscort(PlayerSubShip& escort) {
    if (!BeginHit(escort)) return;
    escort.DoDamage(m_Damage);
    Leave();
}

bool GameBulletObject::BeginHit(FleetShip& ship) {
    // A fleet bullet of team 0 passes a ship of team 0 but hits one of team 1. For enemy bullets
    // the team is not looked at. Returning before `Leave` keeps the bullet flying.
    if (!IsEnemySide() && ship.TeamIndex == TeamIndex) return false;
    ShowHit(ship.Position(), m_Traits.fleetHitSound.value_or(m_Traits.hitSound));
    ship.AddHitForce(Position(), Push());
    return true;
}

void GameBulletObject::HitObstacle() {
    ShowHit(Position(), m_Traits.hitSound);
    Leave();
}

void GameBulletObject::ShowHit(Vec3 target, FX_SOUND sound) const {
    // A ball bursts at the target's position, a dart at its own.
    if (m_Traits.impact == Impact::Ball) {
        GamePlayFXManager::Instance()->StartExplosionFX(GamePlayExplosionFX_Type::Explosion3, target);
    } else if (m_Traits.impact == Impact::Dart) {
        GamePlayFXManager::Instance()->StartParticleFX(GamePlayParticleFX_Type::ARROW_HIT_FX, Position());
    }
    PlayFX(sound);
}

}  // namespace corvallen
