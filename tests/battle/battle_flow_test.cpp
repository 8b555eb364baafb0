// A stage battle from the loading screen to the save: the count-down, the two endings and the second life.
#include "battle/game_main_loading_panel.h"
#include "battle/hud/game_play_tutorial.h"
#include "battle/ships/escort/player_sub_ship.h"
#include "engine/render/sprite.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "online/analytics/log_manager.h"
#include "support/battle_test.h"

namespace corvallen {
namespace {

using enum GameState;
using testing::HasSubstr;

class BattleFlow : public BattleTest {
protected:
    // Damage of the full maximum sinks the flagship whatever health it has left.
    static void Sink() { Flagship().DoDamage(Flagship().MaxHealth(), Constant::VX730_GAMEPLAY_DAMAGE_TYPE_BULLET); }

    /// Sinks every enemy as it comes.
    void SinkTheEnemy() {
        // The damage is dealt inside the condition that is waited on, so ships that arrive in
        // later waves are hit as well.
        ASSERT_TRUE(m_Driver->WaitUntil([] {
            for (GameStageEnemyObject* enemy : Stage().m_ActiveEnemyList) enemy->DoDamage(enemy->m_Health);
            return Battle().GetGameState() == GameClear;
        }));
    }

    // Reads the document that was saved and not the player's data in memory, so a value that was
    // changed but not saved fails the test.
    UserDataStruct Saved() { return UserDataStruct::FromJson(m_Driver->SavedDocument().Dump()).value(); }
};

TEST_F(BattleFlow, TheLoadingBarFillsItsFirstHalfInTwoSecondsAndOnlyThenIsTheBattleLoaded) {
    Scenes::Load(Constant::SCENE_GameMainLoadingScene);
    Play("await GameMainLoadingScene");
    const GameMainLoadingPanel& panel = *Scenes::Find<GameMainLoadingPanel>();
    const Sprite& bar = *panel._loadingBarGauge;
    // The timer and its maximum are the panel's own, so the loop ends with the first half of the
    // bar, however long a frame is.
    while (panel.loadtimer < panel.loadmaxtimer) {
        EXPECT_LE(bar.FillAmount(), 0.5f);
        m_Driver->RunFrame();
    }
    // The frame after the first half still shows it; the battle comes at the end of the next.
    m_Driver->RunFrame();
    EXPECT_EQ(Scenes::CurrentName(), Constant::SCENE_GameMainLoadingScene);
    EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.01f);
    m_Driver->RunFrame();
    EXPECT_EQ(Scenes::CurrentName(), Constant::SCENE_GameMain);
}

TEST_F(BattleFlow, ThePilotWinsStageOneAndTheServerHasTheRewards) {
    Player().TorpedoCount = 2;
    const int gold = Player().GameCoin();
    const int crystals = Player().GameJewel();
    // Compared after the battle, to show that sailing with empty escort slots adds no records.
    const std::size_t escortRecords = Player().m_UserSubShipDataList.size();

    Scenes::Load(Constant::SCENE_GameMainLoadingScene);
    Play("await GameMainLoadingScene\n pilot 120");
    ASSERT_EQ(Battle().GetGameState(), GameClear);
    // Taken before the result screen, because the stored best score adds ten points for each point
    // of health left. A score of 3000 with 12.34 health gives 3000 + 123.
    const int battleScore = Battle().InTheGameGetScore;
    Play("await Result");

    const UserDataStruct saved = Saved();
    // The gold for one kill is cut to a whole number before it is multiplied: at 1.9 a kill, ten
    // kills bring 10 and not 19.
    const int killGold = Battle().EnemyKillCount * Truncate(Balance().GamePlayKillGainCoinAmount());
    EXPECT_GE(Battle().EnemyKillCount, Stage().TotalTarget);
    EXPECT_EQ(saved.GameCoin, gold + Balance().GetStageData(1).WinCoinGetAmount() + killGold + Battle().CoinItemGet);
    // The gold picked up in battle is paid out as crystals, not as coins.
    EXPECT_EQ(saved.GameJewel, crystals + Battle().GoldItemGet);
    EXPECT_EQ(saved.TorpedoCount, 3);
    EXPECT_EQ(saved.GamePlayCount, 1);
    EXPECT_EQ(saved._gameMissionGrade1Data.CumulativeNumber, 1);
    // The list counts from 0, so stage 1 is at 0 and the stage that the win opens is at 1.
    EXPECT_TRUE(saved.m_UserStageDataList.at(0).IsClear);
    EXPECT_EQ(saved.m_UserStageDataList.at(0).MaxScore, battleScore + Truncate(Flagship().m_CurHealth * 10));
    EXPECT_TRUE(saved.m_UserStageDataList.at(1).IsOpen);
    EXPECT_EQ(saved.m_UserSubShipDataList.size(), escortRecords) << "an empty slot must not leave a record";
    EXPECT_THAT(LogManager::Instance()->QueueText(), HasSubstr(R"("SUBSHIPINDEX4":0,"SUBSHIPLEVEL4":1)"))
        << "an empty slot is logged as a fresh record";

    Play("tap Ok\n await Ranking");
}

TEST_F(BattleFlow, AnIdleShipLosesAHardStageThroughTheOfferAndTheEndMessage) {
    const int gold = Player().GameCoin();
    const int crystals = Player().GameJewel();
    EnterStage(50);
    Play("await Continue 90\n tap Decline\n wait 2");
    // Declining does not end the battle at once. The state stays at `GamePlayerDead` while the end
    // message is due, and `GameOver` follows it.
    EXPECT_EQ(Battle().GetGameState(), GamePlayerDead);
    Play("await EndMessage 0");
    AwaitState(GameOver, 1);
    Play("await Result");

    const UserDataStruct saved = Saved();
    const int killGold = Battle().EnemyKillCount * Truncate(Balance().GamePlayKillGainCoinAmount());
    EXPECT_EQ(saved.GameCoin, gold + Balance().GetStageData(50).LoseCoinGetAmount() + killGold + Battle().CoinItemGet);
    EXPECT_EQ(saved.GameJewel, crystals + Battle().GoldItemGet);
    // This count is expected after a lost battle too, so it does not stand for wins.
    EXPECT_EQ(saved.GameClearCount, 1);
    EXPECT_FALSE(Player().GetUserStageData(50).IsClear);
    // A loss records no best score, whatever was scored on the way.
    EXPECT_EQ(Player().GetUserStageData(50).MaxScore, 0);
}

TEST_F(BattleFlow, NothingMovesDuringTheCountDownTheTutorialOrAPause) {
    EnterStage(1);
    const Vec3 start = Flagship().Position();
    // Just short of the end of the count-down; the second that follows carries the battle past it.
    m_Driver->Wait(2.9f);
    EXPECT_EQ(Battle().GetGameState(), GameReady);
    m_Driver->Wait(1);
    EXPECT_EQ(Battle().GetGameState(), GamePlayMode);
    ASSERT_TRUE(Battle().m_TutorialManager->m_TutorialPlaying);
    // The state is already `GamePlayMode` here, so it is the tutorial that holds the flagship
    // still.
    EXPECT_EQ(Flagship().Position(), start);

    while (Battle().m_TutorialManager->m_TutorialPlaying) m_Driver->Tap("Tutorial/Overlay");
    Play("wait 1\n key back");
    const Vec3 paused = Flagship().Position();
    // Shows that the ship was under way before the pause; otherwise the equal positions below
    // would prove nothing.
    EXPECT_GT(paused.y, start.y + 1);
    m_Driver->Wait(1);
    EXPECT_EQ(Flagship().Position(), paused);
    Play("tap Resume\n wait 0.2");
    EXPECT_GT(Flagship().Position().y, paused.y);
}

TEST_F(BattleFlow, ABoughtContinueRevivesTheFleetOnce) {
    SetFleet({.escorts = {1}});
    const int crystals = Player().GameJewel();
    EnterStage(2);
    AwaitPlay();
    PlayerSubShip& escort = *Fleets().m_SubShipList.at(0);
    // The escort is sunk before the flagship, so that the revival has a ship of each kind to bring
    // back.
    escort.DoDamage(escort.MaxHealth());
    Sink();
    Play("await Continue\n tap Accept");

    EXPECT_EQ(Battle().GetGameState(), GamePlayMode);
    EXPECT_EQ(Player().GameJewel(), crystals - Balance().CrystalExpendForContinue());
    EXPECT_EQ(Flagship().m_CurHealth, Flagship().MaxHealth());
    EXPECT_TRUE(escort.IsAlive() && escort.IsActiveSelf());

    // The second sinking has to reach `GameOver` with no answer given, as an offer would wait for
    // one.
    Sink();
    AwaitState(GameOver, 3);
}

TEST_F(BattleFlow, AContinueThatCannotBePaidForAtTheAnswerIsDeclined) {
    EnterStage(2);
    AwaitPlay();
    Sink();
    Play("await Continue");
    // The offer was made while the player could pay. The crystals drop to one below the price
    // while it is up, so the price has to be checked again at the answer: at a price of 10 the
    // player keeps 9.
    Player().SetGameJewel(Balance().CrystalExpendForContinue() - 1);
    Play("tap Accept");

    EXPECT_EQ(Player().GameJewel(), Balance().CrystalExpendForContinue() - 1);
    AwaitState(GameOver, 3);
}

TEST_F(BattleFlow, TheReviveItemTakesThePlaceOfTheOffer) {
    // Two in stock, so that the second sinking shows the limit of one revival a battle and not an
    // empty stock.
    Equip(Constant::VX730_ITEM_REVIVE, 2);
    EnterStage(2);
    AwaitPlay();
    Sink();
    AwaitState(GamePlayerRevive, 0.2f);
    AwaitState(GamePlayMode, 1.2f);
    EXPECT_TRUE(Flagship().IsAlive());

    Sink();
    AwaitState(GameOver, 3);
    // The first sinking used one of the two, and the second left the other alone.
    EXPECT_EQ(Player().GetGameItemCount(Constant::VX730_ITEM_REVIVE), 1);
}

TEST_F(BattleFlow, NoContinueIsOfferedToAPlayerWhoCannotPay) {
    // One crystal short from the start, so the battle has to end without an answer to an offer.
    Player().SetGameJewel(Balance().CrystalExpendForContinue() - 1);
    EnterStage(2);
    AwaitPlay();
    Sink();
    AwaitState(GameOver, 3);
}

TEST_F(BattleFlow, AClearBeatsADeathInTheSameStep) {
    StageData empty = Balance().GetStageData(2);
    // Without waves there is nothing left to sink, so the stage counts as cleared as soon as play
    // begins.
    empty.WaveIndexList.clear();
    Balance().SetStageData(empty);
    EnterStage(2);
    // Sunk without `AwaitPlay`, so that the death and the clear are both due when play starts.
    Sink();
    AwaitState(GameClear, 4);
}

TEST_F(BattleFlow, TheMerchantDoublesOnlyTheKillGoldAndALesserScoreKeepsTheBest) {
    constexpr int kBest = 1'000'000;
    UserStageData record = NewStage(2, true);
    // Far above what the stage yields, so the battle's own score must not replace it.
    record.MaxScore = kBest;
    Player().SetUserStageData(record);
    SetFleet({.character = 4});
    const int gold = Player().GameCoin();

    EnterStage(2);
    // Some picked-up coins are needed to tell the two sums apart: with 30 gold from kills the
    // player gains 60 + 7, where doubling everything would give 74.
    Battle().CoinItemGet = 7;
    SinkTheEnemy();
    Play("await Result");

    const int killGold = Battle().EnemyKillCount * Truncate(Balance().GamePlayKillGainCoinAmount());
    EXPECT_EQ(Player().GameCoin(),
              gold + Balance().GetStageData(2).WinCoinGetAmount() + Battle().CoinItemGet + 2 * killGold);
    EXPECT_EQ(Player().GetUserStageData(2).MaxScore, kBest);
}

TEST_F(BattleFlow, AStageWithoutARecordLeadsBackToTheLobbyAndCostsNoItem) {
    Equip(Constant::VX730_ITEM_POWERUP);
    // No such stage exists. The equipped item must still be there afterwards, so it may not be
    // used up before the stage is found.
    EnterStage(9999);
    Play("await AlertBox\n tap Ok\n await Ranking");
    EXPECT_EQ(Player().GetGameItemCount(Constant::VX730_ITEM_POWERUP), 1);
}

}  // namespace
}  // namespace corvallen
