// How a stage battle ends: sinking, the second life, the banners and the rewards.
#include <algorithm>
#include <array>

#include "battle/effects/qx_camera_shake.h"
#include "battle/game_manager.h"
#include "battle/game_player_manager.h"
#include "battle/hud/gui_manager.h"
#include "battle/ships/flagship/player_ship.h"
#include "data/game_balance_data_manager.h"
#include "engine/storage/prefs.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "online/ranking/world_rank_manager.h"

namespace corvallen {
namespace {

constexpr float kSinkShake = 0.1f;
constexpr float kSinkShakeDecay = 0.004f;
constexpr float kOfferDelay = 1;
constexpr float kReviveDelay = 1;
constexpr float kEndMessageSeconds = 2.5f;
constexpr float kScorePerHealth = 10;

/// Nothing without the balance data.
int ContinuePrice() {
    const GameBalanceDataManager* balance = Managers::GameBalanceData();
    return balance ? balance->CrystalExpendForContinue() : 0;
}

/// A fresh record of escort 0 for an empty slot, as a lookup would give; looking it up would put it into the save.
UserSubShipData EscortIn(int slot) {
    UserDataManager& player = *Managers::UserData();
    const int index = player.GetEquipedSubShipIndex(slot);
    return index == 0 ? NewSubShip(0) : player.GetUserSubShipData(index);
}

}  // namespace

Routine GameManager::GamePlayerDead() {
    _guiManager->SetItemUseButtonDisable();
    _cameraShakeScript->DoCameraShake(kSinkShake, kSinkShakeDecay);
    isGameOverState = false;

    if (HaveItemRevive) {
        if (UserDataManager* player = Managers::UserData()) {
            VX730KLogManager::Instance()->SaveGameItemUse(Constant::VX730_ITEM_REVIVE);
            player->SetUseGameItem(Constant::VX730_ITEM_REVIVE, 1);
        }
        HaveItemRevive = false;
        _gameState = GameState::GamePlayerReviveWait;
        m_IsRevivedByItem = true;
    } else if (!m_IsRevivedByItem && !boolShownContinuePopupView &&
               Managers::UserData()->GameJewel() >= ContinuePrice()) {
        co_await Seconds{kOfferDelay};
        _guiManager->Load_Continue_PopupView();
        // The HUD's answer starts the next state.
        m_IsAwaitingContinueAnswer = true;
        co_return;
    } else {
        _guiManager->EndEnterAni();
        isGameOverState = true;
    }

    for (float time = 0;;) {
        co_await NextFrame{};
        if (_gameState != GameState::GamePlayerDead) co_return;
        if (!isGameOverState) continue;
        time += Time::Delta();
        if (time < kEndMessageSeconds) continue;
        _guiManager->EndOutAni();
        // The next frame finds the new state and ends the routine, which stops the count.
        _gameState = GameState::GameOver;
    }
}

/// The continue offer's answer. A declined offer runs `GamePlayerDead` again, which then goes on to the end message.
void GameManager::AnswerContinue(bool accepted) {
    // One answer to one offer: a second would start a second state routine beside the first.
    if (!m_IsAwaitingContinueAnswer) return;
    m_IsAwaitingContinueAnswer = false;
    if (!accepted) {
        isGameOverState = true;
        boolShownContinuePopupView = true;
        StartRoutine(RunStates());
        return;
    }
    if (UserDataManager* player = Managers::UserData()) {
        // A continue that cannot be paid for is declined: the offer is shown only to a player who has the crystals,
        // so a spend that fails here must not give the second life for nothing.
        if (!player->SetSpendJewel(ContinuePrice())) {
            m_IsAwaitingContinueAnswer = true;
            return AnswerContinue(false);
        }
        VX730KLogManager::Instance()->SaveShopSpendCrystal("CONTINUE_INGAME", ContinuePrice());
    }
    _gameState = GameState::GamePlayerRevive;
    boolShownContinuePopupView = true;
    StartRoutine(RunStates());
}

Routine GameManager::GamePlayerReviveWait() {
    _guiManager->SetItemUseButtonDisable();
    _gameState = GameState::GamePlayerRevive;
    co_await Seconds{kReviveDelay};
    co_await NextFrame{};
}

Routine GameManager::GamePlayerRevive() {
    m_Fleets->ReviveAll();
    _guiManager->SetItemUseButtonDisable();
    _gameState = GameState::GamePlayMode;
    co_return;
}

Routine GameManager::GameEnding(bool cleared) {
    if (cleared) {
        _guiManager->PlayWinAnimation();
        _guiManager->SetItemUseButtonDisable();
        Managers::Torpedo()->AddTorpedo(1);
        Managers::UserData()->SetUserStageDataClear(Managers::UserData()->SelectedStageIndex);
    } else {
        _guiManager->PlayLoseAnimation();
        _guiManager->SetItemUseButtonDisable();
    }
    co_await Seconds{kBannerSeconds};
    GameClearFlag = cleared;
    _gameState = GameState::GameResult;
}

Routine GameManager::GameResult() {
    // It counts finished battles, lost ones too.
    if (Prefs::GetInt(Constant::PREFKEY_ExperiencePopup_Mode_INT) == Constant::INT_False) {
        ++Managers::UserData()->GameClearCount;
    }
    m_Missions.CalculateMissionDataWithPlayTime();
    LogGameEnd();

    for (float time = 0;;) {
        co_await NextFrame{};
        // A state written while it waited ends it before it counts the frame.
        if (_gameState != GameState::GameResult) co_return;
        time += Time::Delta();
        if (time <= kPaydayDelay || _isGameOver) continue;
        _isGameOver = true;
        PayStageRewards();
    }
}

void GameManager::LogGameEnd() const {
    const UserShipData ship = Managers::UserData()->GetCurrentUserShipData();
    const std::array escorts{EscortIn(1), EscortIn(2), EscortIn(3), EscortIn(4)};
    VX730KLogManager::Instance()->SaveGameEnd(
        GameStage, ship.IndexNumber, ship.Level, escorts[0].IndexNumber, escorts[0].Level, escorts[1].IndexNumber,
        escorts[1].Level, escorts[2].IndexNumber, escorts[2].Level, escorts[3].IndexNumber, escorts[3].Level,
        CharacterNum, PlayerHitCount, EnemyKillCount, PlayerCrashCount);
}

/// True when the score beats the stage's best.
bool GameManager::RecordBestScore() {
    UserStageData record = Managers::UserData()->GetUserStageData(GameStage);
    if (record.MaxScore >= InTheGameGetScore) return false;
    record.MaxScore = InTheGameGetScore;
    Managers::UserData()->SetUserStageData(record);
    return true;
}

void GameManager::PayStageRewards() {
    InTheGameGetScore += std::max(0, Truncate(m_Player->m_CurHealth * kScorePerHealth));
    const bool newBest = GameClearFlag && RecordBestScore();

    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    const StageData stage = balance.GetStageData(GameStage);
    const int goldPerKill =
        Truncate(balance.GamePlayKillGainCoinAmount()) * (CharacterNum == kDoubleGoldCharacter ? 2 : 1);
    const int gold = (GameClearFlag ? stage.WinCoinGetAmount() : stage.LoseCoinGetAmount()) + CoinItemGet +
                     EnemyKillCount * goldPerKill;
    Managers::UserData()->SetGainGold(gold);
    Managers::UserData()->SetGainJewel(GoldItemGet);

    _guiManager->LoadResultGameUI(EnemyKillCount, gold, GoldItemGet, InTheGameGetScore, newBest);
    const UserDataManager& player = *Managers::UserData();
    WorldRankManager::Instance()->SaveWorldRanking(player.UserID, player.UserNickName, player.GetTotalStageScore(),
                                                   player.GetUserMaxClearStage(),
                                                   fmt::to_string(player.GetCurrentGameCharacter().IndexNumber.Get()));
}

}  // namespace corvallen
