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
constexpr float kBannerSeconds = 2;
constexpr float kPaydayDelay = 1.5f;
constexpr float kScorePerHealth = 10;

int ContinuePrice() {
    return Managers::GameBalanceData()->CrystalExpendForContinue;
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

    if (HaveItemRevive) {
        UseItem(Constant::VX730_ITEM_REVIVE);
        HaveItemRevive = false;
        m_IsRevivedByItem = true;
        _gameState = GameState::GamePlayerReviveWait;
        co_return;
    }

    const bool mayContinue =
        !m_IsRevivedByItem && !boolShownContinuePopupView && Managers::UserData()->GameJewel() >= ContinuePrice();
    auto next = mayContinue ? OfferContinue() : ShowEndMessage();
    co_await next;
}

/// A declined offer leaves the state as it is, so `GamePlayerDead` runs again and goes on to the end message.
Routine GameManager::OfferContinue() {
    co_await Seconds{kOfferDelay};
    if (_gameState != GameState::GamePlayerDead) co_return;
    _guiManager->Load_Continue_PopupView();
    while (_gameState == GameState::GamePlayerDead && !boolShownContinuePopupView) co_await NextFrame{};
}

void GameManager::AnswerContinue(bool accepted) {
    if (_gameState != GameState::GamePlayerDead || boolShownContinuePopupView) return;
    boolShownContinuePopupView = true;
    if (!accepted || !Managers::UserData()->SetSpendJewel(ContinuePrice())) return;
    VX730KLogManager::Instance()->SaveShopSpendCrystal("CONTINUE_INGAME", ContinuePrice());
    _gameState = GameState::GamePlayerRevive;
}

Routine GameManager::ShowEndMessage() {
    _guiManager->EndEnterAni();
    for (float time = 0; time < kEndMessageSeconds && _gameState == GameState::GamePlayerDead; time += Time::Delta()) {
        co_await NextFrame{};
    }
    _guiManager->EndOutAni();
    if (_gameState == GameState::GamePlayerDead) _gameState = GameState::GameOver;
}

Routine GameManager::GamePlayerReviveWait() {
    _gameState = GameState::GamePlayerRevive;
    co_await Seconds{kReviveDelay};
    co_await NextFrame{};
}

Routine GameManager::GamePlayerRevive() {
    m_Fleets->ReviveAll();
    _gameState = GameState::GamePlayMode;
    co_return;
}

/// A win gives a torpedo in either mode.
Routine GameManager::ShowOutcome(bool won) {
    _guiManager->SetItemUseButtonDisable();
    if (won) {
        _guiManager->PlayWinAnimation();
        Managers::Torpedo()->AddTorpedo(1);
    } else {
        _guiManager->PlayLoseAnimation();
    }
    co_await Seconds{kBannerSeconds};
}

Routine GameManager::GameEnding(bool cleared) {
    if (cleared) Managers::UserData()->SetUserStageDataClear(GameStage);
    auto outcome = ShowOutcome(cleared);
    co_await outcome;
    GameClearFlag = cleared;
    _gameState = GameState::GameResult;
}

Routine GameManager::AwaitPayday() {
    m_Missions.CalculateMissionDataWithPlayTime();
    co_await Seconds{kPaydayDelay};
    _isGameOver = true;
}

Routine GameManager::GameResult() {
    // It counts finished battles, lost ones too.
    if (Prefs::GetInt(Constant::PREFKEY_ExperiencePopup_Mode_INT) == Constant::INT_False) {
        ++Managers::UserData()->GameClearCount;
    }
    LogGameEnd();
    auto payday = AwaitPayday();
    co_await payday;
    PayStageRewards();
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
        Truncate(balance.GamePlayKillGainCoinAmount) * (CharacterNum == kDoubleGoldCharacter ? 2 : 1);
    const int gold =
        (GameClearFlag ? stage.WinCoinGetAmount : stage.LoseCoinGetAmount) + CoinItemGet + EnemyKillCount * goldPerKill;
    Managers::UserData()->SetGainGold(gold);
    Managers::UserData()->SetGainJewel(GoldItemGet);

    _guiManager->LoadResultGameUI(EnemyKillCount, gold, GoldItemGet, InTheGameGetScore, newBest);
    WorldRankManager::Instance()->SaveWorldRanking();
}

}  // namespace corvallen
