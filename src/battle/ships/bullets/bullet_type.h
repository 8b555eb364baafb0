#pragma once

namespace corvallen {

/// `PLAYER_` bullets pass through ships of their own team; `ENEMY_` bullets hit both fleets and pass through enemies.
enum class GamePlayBulletType {
    PLAYER_BULLET = 1,
    ENEMY_BULLET,
    PLAYER_MINE,
    PLAYER_ARROW,
    PLAYER_FIRE,
    ENEMY_MINE,
    ENEMY_GUN,
};

}  // namespace corvallen
