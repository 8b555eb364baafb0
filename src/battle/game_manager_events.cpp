// The rules for what happens during play: pick-ups, kills, the arena's bound and the HUD's codes.
#include <algorithm>

#include "battle/effects/game_play_fx_manager.h"
#include "battle/effects/special_attack_effects.h"
#include "battle/game_manager.h"
#include "battle/game_player_manager.h"
#include "battle/hud/banners.h"
#include "battle/hud/gui_manager.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/game_stage_enemy_object.h"
#include "battle/stage/stage_item_manager.h"
#include "data/game_balance_data_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

constexpr Color kTreasureYellow{1, 0.92f, 0.016f};

// The caller picks the kind of buff; how long it lasts and its three values come from the item's
// own record, so two items of one type can differ in strength and duration.
GameShipBuffPtr BuffOf(const StageItem& item, GameShipBuffType type) {
    const StageItemData& data = item.m_StageItemData;
    return MakeBuff(type, GameShipBuffRemainType{data.DurationType()}, data.Value1(), data.Value2(), data.Value3());
}

}  // namespace

// Buffs go to whichever ship picked the item up, the opponent's flagship included, while the
// purses belong to the player alone.
void GameManager::PlayerStageItemGetEvent(PlayerShip& ship, StageItem& stageitem) {
    PlayFX(FX_SOUND::FX_Gain_Item);

    GamePlayFXManager& effects = *GamePlayFXManager::Instance();
    const Vec3 place = ship.Position();
    const auto sparkle = [&] { effects.StartParticleFX(GamePlayParticleFX_Type::HEAL_FX, place); };
    // The amount is made a whole number once, so the purse and the floating number agree. The
    // number, icon and sparkle appear for either side, even when nothing is paid.
    const auto collect = [&](Scrambled<int>& purse, GamePlayFXObject_Type icon) {
        const int amount = Truncate(stageitem.m_StageItemData.Value1());
        // Only the player's own pick-ups pay out: the PVP opponent's flagship takes what its own supply escorts drop,
        // and that is not the player's gold.
        if (ship.TeamIndex == kTeamPlayer) purse += amount;
        effects.StartFontFX(kTreasureYellow, place, fmt::format("+{}", amount));
        effects.StartFX(icon, place);
        sparkle();
    };

    switch (stageitem.m_StageItemType) {
        case StageItemType::HEAL:
            ship.AddBuff(BuffOf(stageitem, GameShipBuffType::HEAL));
            effects.StartFX(GamePlayFXObject_Type::GAIN_HEALTH, place);
            break;
        case StageItemType::ATTACK_POWER:
            ship.AddBuff(BuffOf(stageitem, GameShipBuffType::ATTACK_DAMAGE_BUFF));
            effects.StartFX(GamePlayFXObject_Type::GAIN_ATTACK, place);
            sparkle();
            break;
        case StageItemType::COIN: collect(CoinItemGet, GamePlayFXObject_Type::GAIN_COIN); break;
        // Gold bars have a purse of their own because PayStageRewards adds CoinItemGet to the gold
        // but pays GoldItemGet out as jewels.
        case StageItemType::GOLD_BAR: collect(GoldItemGet, GamePlayFXObject_Type::GAIN_GOLD); break;
        case StageItemType::INVINCIBLE:
            ship.AddBuff(BuffOf(stageitem, GameShipBuffType::INVINCIBLE));
            sparkle();
            break;
        default: break;
    }
    // This comes last because the cases above still read the item's data. An item of a type
    // without a case is handed back too, with no effect beyond the sound.
    StageItemManager::Instance()->ReturnStageItem(stageitem);
}

// The escort list is read at each spawn, so escorts that join after SubscribeToStage still get the
// target. m_Player must be set before the first enemy appears.
void GameManager::EnemySpawnEvent(GameStageEnemyObject& enemy) {
    m_Player->AddTarget(enemy.GetNode());
    for (PlayerSubShip* escort : m_Fleets->m_SubShipList) escort->AddTarget(enemy.GetNode());
}

// An enemy reported here with health left gives no score, kill, gauge or item. The kill count is
// also money: PayStageRewards multiplies it by the gold per kill, so 12 kills at 3 gold add 36, or
// 72 with the double gold character.
void GameManager::EnemyDeadEvent(GameStageEnemyObject& enemy) {
    const bool sunk = enemy.m_Health <= 0;
    if (!sunk) return;

    const StageEnemyData& record = enemy.m_StageEnemyData;
    CalculateGetGameScore(record.Score());
    GamePlayFXManager::Instance()->StartFontFX(kWhite, enemy.Position(), fmt::to_string(record.Score()));
    ++EnemyKillCount;
    // The second effect has to be tested here, since CalculateGetFeverGauge looks only at the
    // first.
    if (!m_FeverEffect->m_IsPlaying && !m_FeverEffect2->m_IsPlaying) CalculateGetFeverGauge(1);
    StageItemManager::Instance()->TrySpawnItem(m_Player->TeamIndex, record.ItemSpawnIndex(), enemy.Position());
}

void GameManager::CalculateGetGameScore(int gainScore) {
    InTheGameGetScore += gainScore;
    _guiManager->DisplayGameScore(InTheGameGetScore);
}

void GameManager::CalculateGetFeverGauge(float gainFeverGauge) {
    if (m_FeverEffect->m_IsPlaying) return;
    // Whatever exceeds the maximum is lost: with a maximum of 10, a gauge of 9.5 that gains 1
    // stops at 10.
    InTheGameFeverGauge = std::min(InTheGameFeverGauge + gainFeverGauge, FeverModeMaxGauge.Get());
}

// Expects the seconds since the last call and must run at every step of play, as it does the
// counting itself.
void GameManager::CheckPlayerBound(float timer) {
    ReturnToBattleWarningAnimation& warning = *m_ReturnToBattleWarningAnimation;
    // The distance is measured from the arena's centre at the origin, and a ship exactly on the
    // limit is still inside.
    if (PlaneDistance(kZero, m_Player->Position()) <=
        Managers::GameBalanceData()->GamePlayReturnToBattleMaxDistance()) {
        // Coming back refills the whole allowance, so short trips outside do not add up.
        ReturnToBattleTimer = ReturnToBattleMaxTime.Get();
        warning.StopAnimation();
        return;
    }

    ReturnToBattleTimer -= timer;
    warning.StartAnimation();
    // With 3 seconds allowed and steps of 0.5, the sixth step outside shows 0 and does no harm;
    // the seventh reaches -0.5 and deals damage equal to the full health.
    warning.UpdateTimer(ReturnToBattleTimer);
    // Again at every step, so that invincibility only puts it off.
    if (ReturnToBattleTimer < 0) {
        m_Player->DoDamage(m_Player->MaxHealth(), Constant::VX730_GAMEPLAY_DAMAGE_TYPE_NORETURN);
    }
}

// Codes that only write _gameState rely on a running state routine to notice the change, as
// GamePlayerDead does on its next frame.
void GameManager::GUIManagerGameModeEvent(GUIManager& guiManager, int code) {
    switch (code) {
        case HudCode::kRevive:
            // Without the player's data no revive item can be charged, so the battle ends instead.
            if (!Managers::UserData()) {
                _gameState = GameState::GameOver;
                break;
            }
            Managers::UserData()->SetUseGameItem(Constant::VX730_ITEM_REVIVE, 1);
            m_Missions.CalculateMissionDataWithUseItem(MissionProgress::kUseRevive);
            _gameState = GameState::GamePlayerRevive;
            break;
        case HudCode::kGiveUp: _gameState = GameState::GameOver; break;
        case HudCode::kPause:
            // GameResult and PVP_RESULT set this flag just before they pay out, so the result
            // screen cannot be paused.
            if (!_isGameOver) guiManager.PauseModule();
            break;
        // Both answers go through AnswerContinue, not a plain state change, because GamePlayerDead
        // ended when it made the offer and RunStates has to be started again.
        case HudCode::kContinueDeclined: AnswerContinue(false); break;
        case HudCode::kContinueBought: AnswerContinue(true); break;
        case HudCode::kTutorialDone:
            if (Managers::UserData()) Managers::UserData()->SetTutorlalState(true);
            guiManager.RemoveGamePlaySceneTutorialView();
            break;
        default: break;
    }
}

}  // namespace corvallen
