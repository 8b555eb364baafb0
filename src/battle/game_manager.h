#pragma once

#include "battle/battle_values.h"
#include "battle/game_state.h"
#include "battle/mission_progress.h"
#include "engine/scene/scenes.h"

namespace corvallen {

class BackgroundManager;
class Camera;
class FeverEffect;
class GameBulletManager;
class GameEnemyNotifier;
class GamePlayTutorial;
class GameStageEnemyObject;
class GameStageManager;
class GUIManager;
class PlayerController;
class PlayerShip;
class PlayerShipAI;
class QXCameraShake;
class ReadyGoAlertObject;
class ReturnToBattleWarningAnimation;
class ShoutEffect;
class SingijeonEffect;
class StageItem;

/// The controller of a battle, against a stage's waves or another player's fleet. It sets up what the lobby chose,
/// steps everything that fights, keeps the score and pays the rewards. It shares its node with the HUD.
///
/// Each state has a routine of its name, and one of them runs at a time. A state is left by writing `_gameState`:
/// the running routine sees that when it next wakes, and the new state's routine follows at once.
class GameManager : public Component, public BattleValues, public SceneSingleton<GameManager> {
public:
    GameState GetGameState() const { return _gameState; }
    GUIManager* GetGUIManager() const { return _guiManager; }
    /// Whether fixed steps move the fight on: in a play state, with no cut-in or tutorial step holding it.
    bool IsPlayTicking() const;

    // The special actions. They do nothing outside a stage's play, or when the player does not have them.
    void ShootShout();
    void ShootSingijeon();
    void ActivateFever();
    void ActivateCharacterInvincibleBuff();
    bool IsPlayingSpecialAction() const { return m_IsUsingShout || m_IsUsingSingijeon; }

    // What the ships, the HUD and the start alert report.
    void PlayerStageItemGetEvent(PlayerShip& ship, StageItem& stageitem);
    void PlayerCrashWithEnemyEvent() { ++PlayerCrashCount; }
    void GUIManagerGameModeEvent(GUIManager& guiManager, int code);
    void ReadyGoAlertObjectEvent() { _gameState = GameState::GamePlayMode; }

    GameStageManager* _GameStageManager = nullptr;
    BackgroundManager* m_BackgroundManager = nullptr;
    GameBulletManager* m_GameBulletObjectManager = nullptr;
    PlayerController* m_PlayerController = nullptr;
    FeverEffect* m_FeverEffect = nullptr;
    FeverEffect* m_FeverEffect2 = nullptr;
    ShoutEffect* m_ShoutEffect = nullptr;
    SingijeonEffect* m_SingijeonEffect = nullptr;
    GamePlayTutorial* m_TutorialManager = nullptr;
    Camera* m_GamePlayCamera = nullptr;
    QXCameraShake* _cameraShakeScript = nullptr;
    GameEnemyNotifier* m_EnemyNotifier = nullptr;
    ReturnToBattleWarningAnimation* m_ReturnToBattleWarningAnimation = nullptr;
    Template<ReadyGoAlertObject> _readyGoAlertObjectGameObject;

    /// The player's flagship, from the first frame on.
    PlayerShip* m_Player = nullptr;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    GameState _gameState = GameState::GameInitialize;
    GUIManager* _guiManager = nullptr;
    MissionProgress m_Missions;
    bool m_IsUsingShout = false;
    bool m_IsUsingSingijeon = false;
};

}  // namespace corvallen
