/*
 * Fights battles against a rival player's fleet, from entry to the saved result. A test prepares
 * the balance or the network, enters with a rival, and then lets the pilot play, waits for a state
 * or sinks ships by hand. Outcomes are read from the game state, the saved document, the win and
 * loss counters and the number of sends. EnterPvp has to come before the helpers that look at the
 * two flagships, because they read the fleets of the current battle.
 */
#include "battle/hud/cut_ins.h"
#include "battle/hud/gui_manager.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "battle/stage/stage_item_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_network.h"
#include "support/battle_test.h"

namespace corvallen {
namespace {

using enum GameState;

class PvpBattle : public BattleTest {
protected:
    static constexpr int kReward = 450;

    /// A player that the server knows, with that fleet.
    UserInfoData Rival(const Fleet& fleet) {
        // Held by reference, so the wait below sees the list fill; a copy would stay empty. If the
        // list already has entries, the wait ends at once.
        const auto& known = PVPDataManager::Instance()->m_PVPRecommendInfoList;
        Managers::DataStream()->PVP_Request_Recommend("Tester", 1);
        m_Driver->WaitUntil([&] { return !known.empty(); });
        UserInfoData rival = OpponentWith(fleet);
        // Only the index comes from the server's list; ships, levels and character stay those the
        // test asked for.
        rival.UserIndex(known.at(0).UserIndex());
        rival.RewardAmount(kReward);
        return rival;
    }

    static PlayerShip& Opponent() { return *Fleets().m_OppPlayerShip; }
    // Damage of the full maximum sinks the ship from whatever health it has left, as long as no
    // armour or buff cuts the loss.
    static void Sink(PlayerShip& ship) { ship.DoDamage(ship.MaxHealth(), Constant::VX730_GAMEPLAY_DAMAGE_TYPE_BULLET); }
    // Reads the saved document, not the player in memory, so a reward that was never written shows
    // up.
    int SavedGold() { return m_Driver->SavedDocument()["GameCoin"].AsInt(); }
};

TEST_F(PvpBattle, ThePilotBeatsAWeakerFleetAndIsPaid) {
    SetFleet({.ship = 3, .level = 5, .escorts = {1, 2}});
    Player().TorpedoCount = 2;
    const int gold = Player().GameCoin();
    EnterPvp(Rival({.escorts = {1}}));
    m_Driver->Pilot(200);
    ASSERT_EQ(Battle().GetGameState(), PVP_CLEAR);

    // The win adds one torpedo to the 2 set above, while the count of cleared games stays at 0.
    Play("await PvpResult\n saved TorpedoCount 3\n saved GameClearCount 0");
    EXPECT_EQ(SavedGold(), gold + kReward);
    EXPECT_EQ(PVPDataManager::Instance()->MyWinCount, 1);
    Play(" tap Ok\n await Ranking");
}

TEST_F(PvpBattle, TheOpponentHuntsDownAnIdleShip) {
    const int gold = Player().GameCoin();
    EnterPvp(Rival({.ship = 4, .level = 10, .escorts = {1, 4}, .escortLevel = 5}));
    AwaitPlay();
    // The button stays held until Release, so the flagship idles during the whole hunt.
    m_Driver->Press("Controls/Stop");
    AwaitState(PVP_DEAD, 90);
    m_Driver->Release();
    EXPECT_FALSE(Flagship().IsAlive());
    // The ship must go down inside the arena, not after drifting over its edge.
    EXPECT_LT(PlaneDistance(Flagship().Position(), kZero), Balance().GamePlayReturnToBattleMaxDistance());

    Play("await PvpResult");
    // The rival carries a reward of 450, but a loss must leave the gold as it was.
    EXPECT_EQ(SavedGold(), gold);
    EXPECT_EQ(PVPDataManager::Instance()->MyLoseCount, 1);
}

TEST_F(PvpBattle, AnOpponentBehindTheReefFindsItsWayBack) {
    const float arena = Balance().GamePlayReturnToBattleMaxDistance();
    for (const float x : {-3.0f, -1.5f, 0.0f, 0.7f, 3.0f}) {
        SCOPED_TRACE(x);
        EnterPvp(Rival({}));
        AwaitPlay();
        // Starts at least 2 beyond the arena's radius and has to get 2 inside it, so it covers 4
        // or more within the time limit. The depth is kept, as only the place in the plane matters
        // here.
        Opponent().SetPosition({x, arena + 2, Opponent().Position().z});
        EXPECT_TRUE(m_Driver->WaitUntil([&] { return PlaneDistance(Opponent().Position(), kZero) < arena - 2; }, 12));
    }
}

TEST_F(PvpBattle, TimeRunningOutLosesAndBothFlagshipsSinkingWins) {
    Balance().PVPPlayTime(1);
    EnterPvp(Rival({}));
    // The limit is longer than the play time of 1 because the lead-in before the play counts too.
    AwaitState(PVP_DEAD, 4.5f);
    EXPECT_TRUE(Flagship().IsAlive());

    EnterPvp(Rival({}));
    AwaitPlay();
    // No frame runs between the two sinkings, so the battle finds both flagships down at once. The
    // player's goes first, yet the result must be a win.
    Sink(Flagship());
    Sink(Opponent());
    AwaitState(PVP_CLEAR, 0.1f);
}

TEST_F(PvpBattle, TheItemButtonsComeOnButTheSpecialsDoNotAct) {
    Equip(Constant::VX730_ITEM_SHOUT);
    EnterPvp(Rival({}));
    AwaitPlay();
    EXPECT_TRUE(Battle().GetGUIManager()->m_ShoutButton->IsEnabled());
    // Calls the action directly, past the enabled button. A refusal must leave both the battle's
    // flag and the stock of 1 untouched.
    Battle().ShootShout();
    m_Driver->Wait(0.5f);
    EXPECT_TRUE(Battle().HaveShoutItem);
    EXPECT_FALSE(Battle().IsPlayingSpecialAction());
    EXPECT_EQ(Player().GetGameItemCount(Constant::VX730_ITEM_SHOUT), 1);
}

TEST_F(PvpBattle, TheGoCutInShowsTheOpponentsCharacterEvenOneThisGameDoesNotKnow) {
    EnterPvp(Rival({.character = 77}));
    AwaitPlay();
    // The sprite name is built from the character's number, so 77 gives its own name instead of
    // falling back to another character.
    EXPECT_EQ(Battle().GetGUIManager()->m_CutInFXAnimation_PVPGO->m_Sprite->SpriteName(), "cutin_go_77");
}

TEST_F(PvpBattle, BothFleetsAreToughenedAndOnlyKnownEscortsSail) {
    Balance().PVPPlayOppHealthIncreaseRatio(2);
    UserInfoData rival = Rival({.character = 77});
    // Indices and levels pair up by position: 99 is no known escort, 2 at level 1 is fine, 1 has
    // the unknown level 500, and 3 has no level at all. One escort is left, the one with index 2.
    rival.SetSubShipIndexList({99, 2, 1, 3});
    rival.SetSubShipLevelList({1, 1, 500});
    EnterPvp(rival);
    AwaitPlay();

    const ShipStatInfo plain = Balance().GetShipStatInfo(1, 1);
    EXPECT_FLOAT_EQ(Flagship().m_CurHealth, plain.Health * Balance().PVPHealthIncreaseRatio());
    // Both flagships have the same plain stats and the shared health ratio, so the opponent's own
    // ratio of 2 is the whole difference.
    EXPECT_FLOAT_EQ(Opponent().m_CurHealth, 2 * Flagship().m_CurHealth);
    EXPECT_FLOAT_EQ(Opponent().AttackDamage(), plain.BulletDamage * Balance().PVPPlayAttackIncreaseRatio());

    ASSERT_EQ(Fleets().m_OppSubShipList.size(), 1u);
    const PlayerSubShip& escort = *Fleets().m_OppSubShipList.front();
    EXPECT_EQ(escort.m_EquipIndex, 2);
    EXPECT_FLOAT_EQ(escort.m_CurHealth, 2 * escort.m_StatInfo.Health * Balance().PVPSubshipHealthIncreaseRatio());
    // The opposing flagship and its single escort.
    EXPECT_EQ(Flagship().m_TargetList.size(), 2u);
}

TEST_F(PvpBattle, OnlyTheCoinsThatThePlayerPicksUpCount) {
    EnterPvp(Rival({}));
    AwaitPlay();
    StageItemData coin;
    coin.ImageIndex = 1;
    coin.EffectType = static_cast<int>(StageItemType::COIN);
    coin.Value1 = 20.0f;
    // Each ship gets a coin of its own team at its own place. Both coins vanish, but the total
    // must be 20; counting the opponent's as well would make it 40.
    for (const PlayerShip* ship : {&Flagship(), &Opponent()}) {
        const StageItem* item = StageItemManager::Instance()->SpawnStageItem(ship->TeamIndex, coin, ship->Position());
        m_Driver->Wait(0.1f);
        EXPECT_FALSE(item->IsActiveSelf());
    }
    EXPECT_EQ(Battle().CoinItemGet, 20);
}

TEST_F(PvpBattle, AnUnknownFlagshipOrLevelIsNotFought) {
    for (const Fleet& fleet : {Fleet{.ship = 9}, Fleet{.level = 999}}) {
        EnterPvp(OpponentWith(fleet));
        // The refusal comes before the player's own ship is launched, so there is no fleet behind
        // the alert.
        EXPECT_EQ(Fleets().m_CurrentPlayerShip, nullptr);
        Play("await AlertBox\n tap Ok\n await Ranking");
    }
}

TEST_F(PvpBattle, AResultThatGetsLostThreeTimesStillSavesTheReward) {
    m_Network.Break(Constant::NETWORK_SENDMODE_PVPSaveResult);
    const int gold = Player().GameCoin();
    EnterPvp(Rival({}));
    AwaitPlay();
    Sink(Opponent());

    // Each failed answer sends the result again at once.
    m_Driver->WaitUntil([&] { return m_Network.TimesSent(Constant::NETWORK_SENDMODE_PVPSaveResult) > 0; });
    // The first send has just been seen; this leaves time for the repeats, and for a fourth if the
    // limit did not hold.
    m_Driver->Wait(0.2f);
    EXPECT_EQ(m_Network.TimesSent(Constant::NETWORK_SENDMODE_PVPSaveResult), 3);
    Play("await AlertBox\n tap Ok\n await PvpResult");
    // Closing the alert must not send the result again, and the reward is saved although no send
    // got through.
    EXPECT_EQ(m_Network.TimesSent(Constant::NETWORK_SENDMODE_PVPSaveResult), 3);
    EXPECT_EQ(SavedGold(), gold + kReward);
}

}  // namespace
}  // namespace corvallen
