/*
 * Applies what a flagship does to the things it touches, chosen by the layer of the other
 * collider. Crash handlers run once as a contact begins, and drag handlers run while it lasts and
 * the play tick is running. The handlers for ships and enemies act on the other side only, so what
 * this ship suffers in return comes from the other one's own handler. Obstacles are the exception:
 * they push this ship.
 */
#include "battle/effects/game_play_fx_manager.h"
#include "battle/game_manager.h"
#include "battle/layers.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_enemy_object.h"
#include "battle/stage/stage_item.h"
#include "engine/contacts/collider.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"

namespace corvallen {
namespace {

void ShowSplinters(Vec3 position) {
    GamePlayFXManager::Instance()->StartParticleFX(GamePlayParticleFX_Type::ARROW_HIT_FX, position);
}

}  // namespace

void PlayerShip::OnContactEnter(Collider& other) {
    const std::string_view layer = other.Layer();
    if (layer == Layers::kEnemy) {
        CrashEnemyShip(*other.Get<GameStageEnemyObject>());
    } else if (layer == Layers::kObstacle) {
        AddCrashForce(other.Position());
    } else if (layer == Layers::kPlayerSub) {
        CrashPlayerSubShip(*other.Get<PlayerSubShip>());
    } else if (layer == Layers::kStageItem) {
        // Items are handled on entry alone; `OnContactStay` has no branch for them, so lying on an
        // item does not collect it repeatedly.
        OnStageItemEnter(*other.Get<StageItem>());
    } else if (layer == Layers::kPlayer) {
        // Some colliders on this layer may have no `PlayerShip`, so the result is tested here,
        // unlike in the branches above.
        if (auto* ship = other.Get<PlayerShip>()) CrashPlayerShip(*ship);
    }
}

void PlayerShip::OnContactStay(Collider& other) {
    if (!m_PlayTick.IsRunning()) return;
    const std::string_view layer = other.Layer();
    if (layer == Layers::kEnemy) {
        DragEnemyShip(*other.Get<GameStageEnemyObject>());
    } else if (layer == Layers::kObstacle) {
        AddCrashForce(other.Position());
    } else if (layer == Layers::kPlayerSub) {
        DragPlayerSubShip(*other.Get<PlayerSubShip>());
    } else if (layer == Layers::kPlayer) {
        if (auto* ship = other.Get<PlayerShip>()) DragPlayerShip(*ship);
    }
}

Vec3 PlayerShip::RamPush() const {
    return m_LookingVector * RamStrength(MaxMoveSpeed(), m_ShipStatInfo.PushForce);
}

void PlayerShip::CrashEnemyShip(GameStageEnemyObject& enemy) {
    ShowSplinters(enemy.Position());
    PlayFX(FX_SOUND::FX_ARROW_HIT);
    enemy.AddHitForce(Position(), RamPush());
    enemy.DoDamage(m_ShipStatInfo.PushDamage);
    GameManager::Instance()->PlayerCrashWithEnemyEvent();
}

void PlayerShip::CrashPlayerShip(PlayerShip& other) {
    ShowSplinters(other.Position());
    PlayFX(FX_SOUND::FX_ARROW_HIT);
    other.AddHitForce(Position(), RamPush());
    // The crash type matters to the receiver: `PlayerShip_Panokseon5` loses only part of such
    // damage.
    other.DoDamage(m_ShipStatInfo.PushDamage, Constant::VX730_GAMEPLAY_DAMAGE_TYPE_CRASH);
}

void PlayerShip::CrashPlayerSubShip(PlayerSubShip& escort) {
    ShowSplinters((Position() + escort.Position()) * 0.5f);
    // The force has length 1 whatever the ship's push stat, and no damage follows. `AddHitForce`
    // subtracts the escort's own speed: an escort dead ahead and at rest is pushed by 1, one
    // coming head-on at speed 2 by 3.
    escort.AddHitForce(Position(), Normalized(m_LookingVector));
}

void PlayerShip::DragEnemyShip(GameStageEnemyObject& enemy) {
    Drag(enemy);
}

void PlayerShip::DragPlayerShip(PlayerShip& other) {
    Drag(other);
}

void PlayerShip::DragPlayerSubShip(PlayerSubShip& escort) {
    Drag(escort);
}

void PlayerShip::OnStageItemEnter(StageItem& item) {
    // An item of the other team is left alone.
    if (item.TeamIndex == TeamIndex) GameManager::Instance()->PlayerStageItemGetEvent(*this, item);
}

}  // namespace corvallen
