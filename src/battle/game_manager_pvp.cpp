// The battle against another player's saved fleet.
#include <algorithm>
#include <array>

#include "battle/effects/background_manager.h"
#include "battle/game_manager.h"
#include "battle/game_player_manager.h"
#include "battle/hud/gui_manager.h"
#include "battle/ships/ai/game_path_manager2.h"
#include "battle/ships/ai/player_ship_ai.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/ships/flagship/player_ship.h"
#include "battle/stage/enemy_notifiers.h"
#include "data/game_balance_data_manager.h"
#include "foundation/alert/ui_root_alert_view.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "online/player/torpedo_manager.h"
#include "online/player/user_data_manager.h"
#include "online/pvp/pvp_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

struct Fleet {
    PlayerShip& flagship;
    const std::vector<PlayerSubShip*>& escorts;

    /// The flagship first.
    void ForEach(auto visit) const {
        visit(flagship);
        for (PlayerSubShip* escort : escorts) visit(*escort);
    }
};

const UserInfoData& Opponent() {
    return PVPDataManager::Instance()->m_SelectedPVPUserInfo;
}

void SetAgainst(const Fleet& fleet, const Fleet& foes) {
    fleet.ForEach([&](FleetShip& ship) { foes.ForEach([&](FleetShip& foe) { ship.AddTarget(foe.GetNode()); }); });
}

GameShipBuffPtr HealthBuff(float factor) {
    return MakeBuff(GameShipBuffType::HEALTH_INCREASE, GameShipBuffRemainType::INFINITE, factor, factor);
}

}  // namespace

Routine GameManager::PVP_INIT() {
    _guiManager->SetItemUseButtonDisable();
    SpawnFlagship();
    SubscribeToStage();
    SpawnEscorts();
    SpawnOpponentFleet();
    MatchFleets();
    EquipFlagship();
    m_BackgroundManager->SetRandomBackgroundObject();
    m_BackgroundManager->InitLineObstacle(Managers::GameBalanceData()->GamePlayReturnToBattleMaxDistance());
    _guiManager->InitItemButton(HaveShoutItem, HaveSingijeon, HaveInvincible);
    PVPRemainTimer = Managers::GameBalanceData()->PVPPlayTime();
    _guiManager->UpdatePVPUI(m_Fleets->m_OppPlayerShip->IsAlive() ? 1 : 0, 1, Truncate(PVPRemainTimer));
    GamePathManager2::Instance()->Init();

    auto settle = Settle(GameState::PVP_READY);
    co_await settle;
}

/// The fleet comes from another player's device: an escort that this game does not know stays in port.
void GameManager::SpawnOpponentFleet() {
    m_Fleets->OppSpawnPlayer(Opponent().ShipIndex(), Opponent().ShipLevel());
    const std::vector<int> indexes = Opponent().SubShipIndexList();
    const std::vector<int> levels = Opponent().SubShipLevelList();
    // Only the slots that have both an index and a level: a record whose lists differ in length would otherwise be
    // read past the end of the shorter one.
    const int slots = static_cast<int>(std::min(indexes.size(), levels.size()));
    for (int i = 0; i < slots; ++i) {
        if (m_Fleets->KnowsSubShip(indexes[i], levels[i])) m_Fleets->OppSpawnSubShip(indexes[i], levels[i], i + 1);
    }
    PlayerShip& flagship = *m_Fleets->m_OppPlayerShip;
    flagship.SetMarker(true);
    m_OppAI = &flagship.GetNode().Add<PlayerShipAI>();
    m_OppAI->Init(flagship, *m_Player);
}

/// Both sides get the health for a long fight, and the opponent a handicap for being steered by the machine.
void GameManager::MatchFleets() {
    const GameBalanceDataManager& balance = *Managers::GameBalanceData();
    const Fleet own{*m_Player, m_Fleets->m_SubShipList};
    const Fleet rival{*m_Fleets->m_OppPlayerShip, m_Fleets->m_OppSubShipList};
    SetAgainst(own, rival);
    SetAgainst(rival, own);
    for (PlayerSubShip* escort : m_Fleets->m_OppSubShipList) escort->SetUseTactic(true);

    // The player's flagship, the player's escorts, then the opponent's in the same order; each ship its own buff.
    const float flagshipRatio = balance.PVPHealthIncreaseRatio();
    const float escortRatio = balance.PVPSubshipHealthIncreaseRatio();
    for (const Fleet& fleet : {own, rival}) {
        fleet.flagship.AddBuff(HealthBuff(flagshipRatio));
        fleet.flagship.Revive();
        for (PlayerSubShip* escort : fleet.escorts) {
            escort->AddBuff(HealthBuff(escortRatio));
            escort->Revive();
        }
    }
    rival.ForEach([&](auto& ship) {
        ship.AddBuff(LastingBuff(GameShipBuffType::ATTACK_DAMAGE_BUFF, balance.PVPPlayAttackIncreaseRatio()));
        ship.AddBuff(HealthBuff(balance.PVPPlayOppHealthIncreaseRatio()));
        ship.Revive();
    });
}

/// The item buttons come on as in a stage's play, although the specials act only there.
Routine GameManager::PVP_PLAY() {
    BeginPlay();
    co_await NextFrame{};

    constexpr float dt = Time::kFixedStep;
    while (_gameState == GameState::PVP_PLAY) {
        _guiManager->DisplayFeverGauge(InTheGameFeverGauge, FeverModeMaxGauge);
        if (!IsPlayHeld()) {
            m_Fleets->Process(dt);
            m_Fleets->ProcessOpp(dt);
            m_OppAI->Process(dt);
            ProcessShots(dt);
            CheckPlayerBound(dt);
            DisplayHealth();
        }
        ProcessPVPPlay(dt);
        co_await NextFixedStep{};
    }
}

void GameManager::ProcessPVPPlay(float timer) {
    PVPRemainTimer -= timer;
    // Sinking the opponent wins, whatever else happened in the step.
    if (m_Fleets->GetOpponentAlive() == 1) {
        if ((!m_Player->IsAlive() || PVPRemainTimer <= 0) && !_isGameOver) EndPlay(GameState::PVP_DEAD);
    } else if (!_isGameOver) {
        EndPlay(GameState::PVP_CLEAR);
    }
    DisplayPVPCounters();
    m_EnemyNotifier->UpdateTargetUI(std::array{&m_Fleets->m_OppPlayerShip->GetNode()});
}

void GameManager::DisplayPVPCounters() {
    _guiManager->UpdatePVPUI(m_Fleets->GetOpponentAlive(), m_Fleets->GetOpponentTotal(), Truncate(PVPRemainTimer));
}

Routine GameManager::PVPEnding(bool won) {
    if (won) {
        _guiManager->PlayWinAnimation();
        _guiManager->SetItemUseButtonDisable();
        Managers::Torpedo()->AddTorpedo(1);
    } else {
        _guiManager->PlayLoseAnimation();
        _guiManager->SetItemUseButtonDisable();
    }
    co_await Seconds{kBannerSeconds};
    PVPResultFlag = won;
    _gameState = GameState::PVP_RESULT;
}

Routine GameManager::PVP_RESULT() {
    m_Missions.CalculateMissionDataWithPlayTime();
    for (float time = 0; _gameState == GameState::PVP_RESULT;) {
        co_await NextFrame{};
        time += Time::Delta();
        if (time <= kPaydayDelay || _isGameOver) continue;
        _isGameOver = true;
        PayPVPRewards();
    }
}

void GameManager::PayPVPRewards() {
    const bool won = PVPResultFlag;
    const int gold = (won ? Opponent().RewardAmount() : 0) + CoinItemGet;
    Managers::UserData()->SetGainGold(gold);

    // The result screen comes even when the server never hears of the battle: its save is what keeps the reward.
    const auto showResult = [this, won, gold](int code, const std::string&) {
        if (code != Constant::NETWORK_RESULTCODE_OK) {
            _guiManager->_uiRootAlertView->LoadUIRootAlertView(AlertForResult(code));
        }
        const PVPDataManager& record = *PVPDataManager::Instance();
        _guiManager->LoadPVPResultUI(won, gold, record.MyWinCount, record.MyLoseCount);
    };
    DataStreamManager* stream = Managers::DataStream();
    const int opponent = Opponent().UserIndex();
    stream->RetryPVP([=] { stream->PVP_Request_SaveBattleResult(opponent, won); }, {*this, showResult},
                     DataStreamManager::Resend::AtOnce);
}

}  // namespace corvallen
