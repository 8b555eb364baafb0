#pragma once

#include <memory>

#include "battle/battle_values.h"
#include "battle/game_state.h"
#include "battle/mission_progress.h"
#include "engine/scene/scenes.h"

namespace corvallen {

class BackgroundManager;
class Camera;
class FeverEffect;
class GameBalanceDataManager;
class GameBulletManager;
class GameEnemyNotifier;
class GamePlayerManager;
class GamePlayTutorial;
class GameStageEnemyObject;
class GameStageManager;
class GUIManager;
class PlayerController;
class PlayerShip;
class PlayerShipAI;
class PlayerSubShip;
class QXCameraShake;
class ReadyGoAlertObject;
class ReturnToBattleWarningAnimation;
class ShoutEffect;
class SingijeonEffect;
class StageItem;
class SubmarineSpecialAttackLaserObject;
class SubmarineSpecialAttackMissileObject;
struct GameShipBuff;
using GameShipBuffPtr = std::shared_ptr<GameShipBuff>;

/// The controller of a battle, against a stage's waves or another player's fleet. It sets up what the lobby chose,
/// steps everything that fights, keeps the score and pays the rewards. It shares its node with the HUD.
///
/// Each state has a routine, and one of them runs at a time. A state is left by writing `_gameState`:
/// the running routine sees that when it next wakes, and the new state's routine follows at once.
class GameManager : public Component, public BattleValues, public SceneSingleton<GameManager> {
public:
    GameState GetGameState() const { return _gameState; }
    /// The HUD. A member named after its own type would hide the type in this class, so it goes by this name.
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
    // What the fleet and the stage report that a battle does not act on.
    void PlayerShootEvent(PlayerShip& /*ship*/) {}
    void PlayerDamagedEvent(PlayerShip& /*ship*/, float /*value*/) {}
    void PlayerSubShipSpawnEvent(PlayerSubShip& /*subship*/) {}
    void EnemyShootEvent(GameStageEnemyObject& /*enemy*/) {}
    void EnemyDefendLinePassEvent(GameStageEnemyObject& /*enemy*/) {}

    GamePlayerManager* m_Fleets = nullptr;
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
    /// The alert cloned from that template, on the play camera.
    ReadyGoAlertObject* _readyGoAlertObject = nullptr;
    /// Hidden when the battle is created; the first again when a Singijeon ends.
    Node* boosterBgSprite = nullptr;
    Node* _objBoosterTime_Effect = nullptr;
    /// The submarine run's special attacks, kept for that run; a battle neither sets nor plays them.
    SubmarineSpecialAttackMissileObject* m_SpecialAttackMissile = nullptr;
    SubmarineSpecialAttackLaserObject* m_SpecialAttackLaser = nullptr;

    /// The player's flagship, from the first frame on.
    PlayerShip* m_Player = nullptr;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // Set-up.
    bool CanEnter() const;
    Routine TurnBack();
    void SyncUserData();
    void CopyRunValues(const GameBalanceDataManager& balance);
    void SpawnFlagship();
    void SpawnEscorts();
    void SubscribeToStage();
    void EquipFlagship();
    void FinishSetUp();
    void SpawnOpponentFleet();
    void MatchFleets();

    // The states, and what those of the two modes share.
    Routine RunStates();
    Routine RoutineOf(GameState state);
    Routine GameInitialize();
    Routine GameReady() { return CountDown(GameState::GamePlayMode); }
    Routine GamePlayMode();
    Routine GamePlayerDead();
    Routine GamePlayerReviveWait();
    Routine GamePlayerRevive();
    Routine GameClear() { return GameEnding(true); }
    Routine GameOver() { return GameEnding(false); }
    Routine GameEnding(bool cleared);
    Routine GameResult();
    Routine PVP_INIT();
    Routine PVP_READY() { return CountDown(GameState::PVP_PLAY); }
    Routine PVP_PLAY();
    Routine PVP_CLEAR() { return PVPEnding(true); }
    Routine PVP_DEAD() { return PVPEnding(false); }
    Routine PVPEnding(bool won);
    Routine PVP_RESULT();
    Routine Settle(GameState next);
    Routine CountDown(GameState play);

    // Play.
    void PlayGoCutIn();
    bool IsPlayHeld() const;
    void BeginPlay();
    void EndPlay(GameState next);
    void ProcessStagePlay(float dt);
    void ProcessShots(float dt);
    void ProcessPVPPlay(float timer);
    void CheckPlayerBound(float timer);
    void DisplayHealth();
    void DisplayPVPCounters();
    void EnemySpawnEvent(GameStageEnemyObject& enemy);
    void EnemyDeadEvent(GameStageEnemyObject& enemy);
    void CalculateGetGameScore(int gainScore);
    void CalculateGetFeverGauge(float gainFeverGauge);

    // Items and specials.
    void UseItem(int item);
    bool TakeStartItem(int item);
    bool MaySpecial(bool have) const;
    void TakeSpecial(Scrambled<bool>& have);
    void RefreshItemButtons();
    Routine ShoutRoutine();
    Routine SingijeonRoutine();
    Routine IEInvincibleEffect(GameShipBuffPtr buff);

    // The end.
    void AnswerContinue(bool accepted);
    void LogGameEnd() const;
    bool RecordBestScore();
    void PayStageRewards();
    void PayPVPRewards();

    /// How long the win and lose banners stand before the result, and how long the result waits to pay.
    static constexpr float kBannerSeconds = 2;
    static constexpr float kPaydayDelay = 1.5f;

    GameState _gameState = GameState::GameInitialize;
    GUIManager* _guiManager = nullptr;
    PlayerShipAI* m_OppAI = nullptr;
    MissionProgress m_Missions;
    /// The rewards have been worked out, or the battle was never entered.
    bool _isGameOver = false;
    /// A battle has one second life at most, from the item or from the continue offer.
    bool m_IsRevivedByItem = false;
    /// The continue offer has been answered; a battle shows it once at most.
    bool boolShownContinuePopupView = false;
    /// The end message shows, and the count to `GameOver` runs.
    bool isGameOverState = false;
    /// The continue offer is open and no state routine runs.
    bool m_IsAwaitingContinueAnswer = false;
    bool m_IsUsingShout = false;
    bool m_IsUsingSingijeon = false;
};

}  // namespace corvallen
