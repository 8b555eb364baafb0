#pragma once

namespace corvallen {

/// Where a battle stands. `GameTutorial` and `GameFeverMode` are never entered.
enum class GameState {
    GameInitialize,
    GameTutorial,
    GameReady,
    GamePlayMode,
    GameFeverMode,
    GamePlayerDead,
    GamePlayerReviveWait,
    GamePlayerRevive,
    GameClear,
    GameOver,
    GameResult,
    PVP_INIT,
    PVP_READY,
    PVP_PLAY,
    PVP_CLEAR,
    PVP_DEAD,
    PVP_RESULT,
};

}  // namespace corvallen
