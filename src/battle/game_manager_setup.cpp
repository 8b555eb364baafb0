// What the player brings into a battle, and the set-up that both modes share.
#include "battle/effects/background_manager.h"
#include "battle/effects/special_attack_effects.h"
#include "battle/game_manager.h"
#include "battle/game_player_manager.h"
#include "battle/hud/gui_manager.h"
#include "battle/ships/ai/game_path_manager2.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/ships/input/player_controller.h"
#include "battle/stage/game_stage_manager.h"
#include "data/game_balance_data_manager.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "online/analytics/vx730k_log_manager.h"
#include "online/player/user_data_manager.h"
#include "online/pvp/pvp_data_manager.h"

namespace corvallen {
namespace {

constexpr float kShoutPush = 20;

/// The buffs of the character and the start items, for the whole battle.
GameShipBuffPtr StartBuff(GameShipBuffType type, float factor) {
    return MakeBuff(type, GameShipBuffRemainType::INFINITE, 1, factor, 1, 1, 1);
}
/// In shots of the flagship's gun.
constexpr float kSingijeonDamage = 2;

}  // namespace

bool GameManager::CanEnter() const {
    const UserShipData own = Managers::UserData()->GetCurrentUserShipData();
    if (!m_Fleets->KnowsShip(own.IndexNumber, own.Level)) return false;
    if (Managers::UserData()->SelectedGameType != Constant::VX730_GAMEMODE_PVP)
        return Managers::GameBalanceData()->GetStageData(GameStage).Index != 0;

    const UserInfoData& opponent = PVPDataManager::Instance()->m_SelectedPVPUserInfo;
    return m_Fleets->KnowsShip(opponent.ShipIndex(), opponent.ShipLevel());
}

Routine GameManager::TurnBack() {
    _guiManager->GameUIAllButtonDisable();
    UIRootAlertView& alert = *_guiManager->_uiRootAlertView;
    alert.LoadUIRootAlertView(Constant::VX730_POPUP_MESSAGE_INCORRECTDATA);
    while (alert.IsActiveSelf()) co_await NextFrame{};
    Scenes::Load(Constant::SCENE_Ranking);
}

void GameManager::SyncUserData() {
    if (UserDataManager* player = Managers::UserData()) {
        CharacterNum = player->GetCurrentGameCharacter().IndexNumber.Get();
        player->BeforeGameStart();
        HaveShoutItem = player->GetGameItemEquip(Constant::VX730_ITEM_SHOUT);
        HaveSingijeon = player->GetGameItemEquip(Constant::VX730_ITEM_SINGIJEON);
        HaveItemRevive = player->GetGameItemEquip(Constant::VX730_ITEM_REVIVE);
        HavePowerUpItem = TakeStartItem(Constant::VX730_ITEM_POWERUP);
        HaveHealthUpItem = TakeStartItem(Constant::VX730_ITEM_HEALTHUP);
        m_Missions.Load();
        HaveCharacterStartBooster = CharacterNum == 2;
        HaveCharacterMagnet = CharacterNum == 3;
        HaveCharacterRevive = CharacterNum == 4;
        HaveCharacterDoubleCoin = CharacterNum == 5;
    }
    if (const GameBalanceDataManager* balance = Managers::GameBalanceData()) {
        ReturnToBattleMaxTime = balance->GamePlayReturnToBattleMaxTime();
        FeverModeMaxGauge = balance->FeverModeMaxGauge();
        CopyRunValues(*balance);
    }
    BossLevel = 1;
    BossGroupLevel = 1;
}

void GameManager::CopyRunValues(const GameBalanceDataManager& balance) {
#define CORVALLEN_RUN_VALUE(type, name) name = balance.name();
#include "battle/run_mode_values.inc"
#undef CORVALLEN_RUN_VALUE
    const float hitDamage =
        balance.GetGameSubmarineEnergyInfoBalance(SubmarineNum, SubmarineEnergyLevel).HitDamageAmount.Get();
    InitEnergyDecreaseByHit = hitDamage;
    EnergyDecreaseByHit = hitDamage;
}

/// An item stays equipped after its last one has gone, and only the way through the item shop buys more: a duel,
/// which starts without it, would otherwise give the boost of an item that the player no longer has.
bool GameManager::TakeStartItem(int item) {
    const UserDataManager& player = *Managers::UserData();
    if (!player.GetGameItemEquip(item) || player.GetGameItemCount(item) <= 0) return false;
    UseItem(item);
    return true;
}

void GameManager::UseItem(int item) {
    Managers::UserData()->SetUseGameItem(item, 1);
    VX730KLogManager::Instance()->SaveGameItemUse(item);
}

Routine GameManager::GameInitialize() {
    _guiManager->SetItemUseButtonDisable();
    SpawnFlagship();
    SubscribeToStage();
    SpawnEscorts();
    EquipFlagship();
    m_BackgroundManager->SetBackgroundObject(_GameStageManager->m_StageData.BackgroundType);
    FinishSetUp();

    auto settle = Settle(GameState::GameReady);
    co_await settle;
}

void GameManager::SpawnFlagship() {
    m_Fleets->SpawnPlayer(Managers::UserData()->GetCurrentUserShipData());
    m_Player = m_Fleets->m_CurrentPlayerShip;
    m_Player->ShootEvent.Add(*this, &GameManager::PlayerShootEvent);
    m_Player->DamagedEvent.Add(*this, &GameManager::PlayerDamagedEvent);
}

void GameManager::SpawnEscorts() {
    UserDataManager& player = *Managers::UserData();
    // The equip positions in ascending order, the filled ones only: a balance document may allow as many positions
    // as an int holds, and visiting each of them would stall the start of the battle.
    for (const int index :
         player.GetEquipedSubShipIndexes(Managers::GameBalanceData()->SubShipEquipAvailableMaxCount())) {
        const UserSubShipData escort = player.GetUserSubShipData(index);
        // An escort saved on another version of the game that this one does not know stays in port.
        if (m_Fleets->KnowsSubShip(index, escort.Level)) m_Fleets->SpawnSubShip(escort);
    }
    m_PlayerController->Init(*m_Player);
}

void GameManager::SubscribeToStage() {
    GameStageManager& stage = *_GameStageManager;
    stage.SetFleet(*m_Player, m_Fleets->m_SubShipList);
    stage.EnemySpawnEvent.Add(*this, &GameManager::EnemySpawnEvent);
    stage.EnemyShootEvent.Add(*this, &GameManager::EnemyShootEvent);
    stage.DefendLinePassEvent.Add(*this, &GameManager::EnemyDefendLinePassEvent);
    stage.EnemyDeadEvent.Add(*this, &GameManager::EnemyDeadEvent);
    stage.WaveIncomingEvent.Add(*_guiManager, &GUIManager::PlayCutInFxAnimation_Incoming);
    stage.ItemShipIncomingEvent.Add(*_guiManager, &GUIManager::PlayItemShipIncomingAnimation);
}

void GameManager::EquipFlagship() {
    m_ShoutEffect->Init(kShoutPush);
    m_SingijeonEffect->Init(kSingijeonDamage * m_Player->m_ShipStatInfo.BulletDamage);
    if (const UserDataManager* player = Managers::UserData())
        CharacterNum = player->GetCurrentGameCharacter().IndexNumber.Get();
    if (CharacterNum == kInvincibleCharacter) HaveInvincible = true;

    using enum GameShipBuffType;
    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    if (CharacterNum == kGunnerCharacter) {
        m_Player->AddBuff(StartBuff(ATTACK_DAMAGE_BUFF, balance.GamePlayCharacter2DamageIncreaseRatio()));
        m_Player->AddBuff(StartBuff(ATTACK_SPEED_BUFF, balance.GamePlayCharacter2AttackSpeedIncreaseRatio()));
    }
    if (HaveHealthUpItem) {
        m_Player->AddBuff(StartBuff(HEALTH_INCREASE, balance.HealthItemIncreaseRatio()));
        m_Player->m_CurHealth = m_Player->MaxHealth();
    }
    if (HavePowerUpItem) m_Player->AddBuff(StartBuff(ATTACK_DAMAGE_BUFF, balance.AttackItemDamageIncreaseRatio()));
}

/// The decoration set must be shown by now: its islands are what the way finder plans round.
void GameManager::FinishSetUp() {
    m_BackgroundManager->InitLineObstacle(Managers::GameBalanceData()->GamePlayReturnToBattleMaxDistance());
    _guiManager->InitItemButton(HaveShoutItem, HaveSingijeon, HaveInvincible);
    GamePathManager2::Instance()->Init();
}

void GameManager::PlayGoCutIn() {
    if (!Managers::UserData()) return;
    if (_gameState == GameState::GameReady) return _guiManager->PlayCutInFxAnimation_GO(CharacterNum);
    _guiManager->PlayCutInFxAnimation_PvpGo(PVPDataManager::Instance()->m_SelectedPVPUserInfo.CharacterIndex());
}

}  // namespace corvallen
