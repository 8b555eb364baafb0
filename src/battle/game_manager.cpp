// The controller's life and its state machine, with the count-down and a stage's play.
#include "battle/game_manager.h"

#include "battle/effects/special_attack_effects.h"
#include "battle/game_player_manager.h"
#include "battle/hud/banners.h"
#include "battle/hud/battle_alerts.h"
#include "battle/hud/game_play_tutorial.h"
#include "battle/hud/gui_manager.h"
#include "battle/ships/bullets/game_bullet_manager.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_manager.h"
#include "data/game_balance_data_manager.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "foundation/pools/pool_manager.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

constexpr float kGoCutInAt = 1;
constexpr float kPlayStartsAt = 3;
constexpr int kTutorialStage = 1;

/// The two pieces take turns from battle to battle.
BGM_SOUND BattleMusic() {
    return Managers::UserData()->GamePlayCount % 2 == 0 ? BGM_SOUND::BGM_GAMEPLAY1 : BGM_SOUND::BGM_GAMEPLAY2;
}

}  // namespace

void GameManager::OnCreate() {
    StopBGM();
    UserDataManager& player = *Managers::UserData();
    // A battle that cannot take place must not cost the player's items nor count as played.
    GameStage = player.SelectedStageIndex;
    const bool enterable = CanEnter();
    if (enterable) ++player.GamePlayCount;
    boosterBgSprite->SetActive(false);
    _objBoosterTime_Effect->SetActive(false);
    Time::SetScale(1);
    PoolManager::instance()->InitPrefabPools();
    if (enterable) SyncUserData();
    GameStage = player.SelectedStageIndex;
    _guiManager = GetNode().Get<GUIManager>();
    _guiManager->GUIManagerGameModeEvent.Set(*this, &GameManager::GUIManagerGameModeEvent);
    _isGameOver = !enterable;

    _readyGoAlertObject = &Instantiate(_readyGoAlertObjectGameObject, m_GamePlayCamera->GetNode());
    _readyGoAlertObject->ReadyGoAlertObjectEvent.Set(*this, &GameManager::ReadyGoAlertObjectEvent);
    _readyGoAlertObject->GetNode().SetLocalPosition({0, 0, 0});
    _readyGoAlertObject->InitReadyGoAction();
    if (enterable) PlayFX(FX_SOUND::FX_START_GAME);
}

void GameManager::OnFirstFrame() {
    UserDataManager& player = *Managers::UserData();
    _GameStageManager->InitStageData(Managers::GameBalanceData()->GetStageData(GameStage));
    if (player.SelectedGameType == Constant::VX730_GAMEMODE_STAGE_NORMAL) _gameState = GameState::GameInitialize;
    if (player.SelectedGameType == Constant::VX730_GAMEMODE_PVP) _gameState = GameState::PVP_INIT;
    StartRoutine(_isGameOver ? TurnBack() : RunStates());
    _guiManager->InitUI(player.SelectedGameType);
}

void GameManager::OnFrame() {
    if (m_Player) DisplayHealth();
}

/// Runs the routine of the current state and then that of each next one. It ends with a result state, or when
/// a state waits for an answer of the HUD, whose handler starts it again.
Routine GameManager::RunStates() {
    for (bool last = false; !last;) {
        last = _gameState == GameState::GameResult || _gameState == GameState::PVP_RESULT;
        auto state = RoutineOf(_gameState);
        co_await state;
        if (m_IsAwaitingContinueAnswer) co_return;
    }
}

Routine GameManager::RoutineOf(GameState state) {
    using enum GameState;
    switch (state) {
        case GameInitialize: return this->GameInitialize();
        case GameReady: return this->GameReady();
        case GamePlayMode: return this->GamePlayMode();
        case GamePlayerDead: return this->GamePlayerDead();
        case GamePlayerReviveWait: return this->GamePlayerReviveWait();
        case GamePlayerRevive: return this->GamePlayerRevive();
        case GameClear: return this->GameClear();
        case GameOver: return this->GameOver();
        case GameResult: return this->GameResult();
        case PVP_INIT: return this->PVP_INIT();
        case PVP_READY: return this->PVP_READY();
        case PVP_PLAY: return this->PVP_PLAY();
        case PVP_CLEAR: return this->PVP_CLEAR();
        case PVP_DEAD: return this->PVP_DEAD();
        case PVP_RESULT: return this->PVP_RESULT();
        case GameTutorial:
        case GameFeverMode: break;
    }
    throw std::logic_error("the battle entered a state that has no routine");
}

/// Gives what has just been spawned two frames before the next state begins.
Routine GameManager::Settle(GameState next) {
    const GameState own = _gameState;
    co_await NextFrame{};
    if (_gameState != own) co_return;
    _gameState = next;
    co_await NextFrame{};
}

Routine GameManager::CountDown(GameState play) {
    const GameState own = _gameState;
    _guiManager->SetItemUseButtonDisable();
    co_await NextFrame{};

    bool shownGo = false;
    for (float time = 0; _gameState == own;) {
        time += Time::Delta();
        if (!shownGo && time > kGoCutInAt) {
            shownGo = true;
            PlayGoCutIn();
        } else if (time > kPlayStartsAt) {
            _gameState = play;
            if (Managers::UserData()) PlayBGM(BattleMusic());
        }
        co_await NextFixedStep{};
    }
}

Routine GameManager::GamePlayMode() {
    BeginPlay();
    co_await NextFrame{};
    if (GameStage == kTutorialStage) m_TutorialManager->StartTutorial();

    while (_gameState == GameState::GamePlayMode) {
        ProcessStagePlay(Time::kFixedStep);
        co_await NextFixedStep{};
    }
}

void GameManager::ProcessStagePlay(float dt) {
    _guiManager->DisplayFeverGauge(InTheGameFeverGauge, FeverModeMaxGauge);
    if (!IsPlayHeld()) {
        m_Fleets->Process(dt);
        ProcessShots(dt);
        _GameStageManager->Process(dt);
        CheckPlayerBound(dt);
        DisplayHealth();
    }

    // A clear beats a death in the same step.
    if (_GameStageManager->StageIsDone() && !_isGameOver) {
        EndPlay(GameState::GameClear);
    } else if (!m_Player->IsAlive() && !_isGameOver) {
        EndPlay(GameState::GamePlayerDead);
    }
}

void GameManager::ProcessShots(float dt) {
    m_GameBulletObjectManager->Process(dt);
    m_FeverEffect->Process(dt);
    m_FeverEffect2->Process(dt);
}

void GameManager::BeginPlay() {
    _guiManager->GameUIAllButtonEnable();
    _guiManager->SetItemUseButtonEnable(HaveShoutItem, HaveSingijeon, HaveInvincible);
    ReturnToBattleTimer = ReturnToBattleMaxTime.Get();
}

void GameManager::EndPlay(GameState next) {
    _guiManager->GameUIAllButtonDisable();
    // Only a play step's bound check stops the warning, and none follows the end of play: a flagship sunk outside the
    // arena would leave the ring, its arrow and the count at 0 pulsing over the banner, the continue offer and the
    // result, calling the player back to a battle that is over.
    m_ReturnToBattleWarningAnimation->StopAnimation();
    _gameState = next;
}

bool GameManager::IsPlayHeld() const {
    return _guiManager->IsPlayingCutInAnimation() || m_TutorialManager->m_TutorialPlaying;
}

bool GameManager::IsPlayTicking() const {
    return (_gameState == GameState::GamePlayMode || _gameState == GameState::PVP_PLAY) && !IsPlayHeld();
}

void GameManager::DisplayHealth() {
    _guiManager->DisplayHealthGauge(m_Player->m_CurHealth, m_Player->MaxHealth());
}

}  // namespace corvallen
