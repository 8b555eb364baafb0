// Puts the player's fleet somewhere in the battle, to look at what a player sees there.
#include "battle/effects/camera_follower.h"
#include "battle/game_manager.h"
#include "battle/game_player_manager.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "drive/driver.h"

namespace corvallen {

void Driver::Place(Vec2 place) {
    const Handle<GameManager> game = GameManager::Instance();
    if (!game || !game->m_Player) throw DriveError("there is no battle");
    GamePlayerManager& fleets = *game->m_Fleets;

    const Vec3 shift(place - Vec2(game->m_Player->Position()), 0);
    game->m_Player->SetPosition(game->m_Player->Position() + shift);
    for (PlayerSubShip* escort : fleets.m_SubShipList) escort->SetPosition(escort->Position() + shift);
    if (CameraFollower* camera = fleets.m_GamePlayCamera) camera->SetPosition(camera->Position() + shift);
    // The ships are drawn between their last two steps: one step, and they are drawn where they now are.
    Wait(Time::kFixedStep);
}

}  // namespace corvallen
