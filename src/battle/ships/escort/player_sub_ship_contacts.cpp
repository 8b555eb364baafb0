/*
 * Turns an escort's contacts into pushes, damage and a collision flag, chosen by the layer of the
 * other collider. First contact goes to the crash handlers and lasting contact to the drag
 * handlers, while an obstacle pushes the escort itself in both cases. `m_Colllided` gathers solid
 * contacts until `HoldFormation` reads and clears it.
 */
#include "battle/layers.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_enemy_object.h"
#include "engine/contacts/collider.h"

namespace corvallen {
namespace {

bool IsSolid(std::string_view layer) {
    using namespace Layers;
    return layer == kEnemy || layer == kObstacle || layer == kPlayer || layer == kPlayerSub;
}

}  // namespace

void PlayerSubShip::OnContactEnter(Collider& other) {
    const std::string_view layer = other.Layer();
    m_Colllided |= IsSolid(layer);
    if (layer == Layers::kEnemy) {
        CrashEnemyShip(*other.Get<GameStageEnemyObject>());
    } else if (layer == Layers::kObstacle) {
        AddCrashForce(other.Position());
    } else if (layer == Layers::kPlayer) {
        // A collider on the player layer may have no `PlayerShip`, hence the test. The enemy and
        // escort branches dereference at once, so colliders on those layers must carry their
        // component.
        if (auto* ship = other.Get<PlayerShip>()) CrashPlayerShip(*ship);
    } else if (layer == Layers::kPlayerSub) {
        CrashPlayerSubShip(*other.Get<PlayerSubShip>());
    }
}

void PlayerSubShip::OnContactStay(Collider& other) {
    const std::string_view layer = other.Layer();
    m_Colllided |= IsSolid(layer);
    // The flag is set before this test, so a lasting contact still counts for formation steering
    // when the tick is not running.
    if (!m_PlayTick.IsRunning()) return;
    if (layer == Layers::kEnemy) {
        DragEnemyShip(*other.Get<GameStageEnemyObject>());
    } else if (layer == Layers::kObstacle) {
        AddCrashForce(other.Position());
    } else if (layer == Layers::kPlayer) {
        if (auto* ship = other.Get<PlayerShip>()) DragPlayerShip(*ship);
    } else if (layer == Layers::kPlayerSub) {
        DragPlayerSubShip(*other.Get<PlayerSubShip>());
    }
}

void PlayerSubShip::CrashEnemyShip(GameStageEnemyObject& enemy) {
    enemy.AddHitForce(Position(), m_LookingVector * RamStrength(MaxMoveSpeed(), m_StatInfo.PushForce));
    enemy.DoDamage(m_StatInfo.PushDamage);
}

void PlayerSubShip::DragEnemyShip(GameStageEnemyObject& enemy) {
    Drag(enemy);
}

void PlayerSubShip::DragPlayerSubShip(PlayerSubShip& other) {
    Drag(other);
}

void PlayerSubShip::CrashPlayerSubShip(PlayerSubShip& other) {
    // The push follows the escort's course, not its bow, because in formation the two can differ.
    // No damage is dealt.
    other.AddHitForce(Position(), Normalized(m_MoveSpeed) * RamStrength(MaxMoveSpeed(), m_StatInfo.PushForce));
}

}  // namespace corvallen
