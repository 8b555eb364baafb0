// What content/balance promises of the campaign, measured by the pilot.
#include <algorithm>
#include <set>

#include "scenes/battle/enemy_templates.h"
#include "support/battle_test.h"

namespace corvallen {
namespace {

constexpr int kLastStage = 80;
constexpr int kSeeds = 10;

// Each fight starts the game afresh with its own seed, so one test can play many battles in a row,
// and a seed that fails can be fought again by itself.
class Campaign : public BattleTest {
protected:
    struct Outcome {
        GameState end;
        double seconds;
    };

    // The clock is read only after `AwaitPlay`, so logging in and entering the stage don't count
    // towards `seconds`. It is the unscaled clock, which a change of the game's time scale leaves
    // alone.
    Outcome Fight(int stage, const Fleet& fleet, std::uint32_t seed) {
        DriverOptions options;
        options.seed = seed;
        Start(options);
        LogIn();
        SetFleet(fleet);
        EnterStage(stage);
        AwaitPlay();
        const double start = Time::UnscaledNow();
        m_Driver->Pilot(240);
        return {Battle().GetGameState(), Time::UnscaledNow() - start};
    }

    /// Of the roamers and of every wave.
    static std::set<int> EnemyKinds(int number) {
        const StageData stage = Balance().GetStageData(number);
        std::vector<int> enemies = stage.SpawnShipIndexList;
        for (const int wave : stage.WaveIndexList) {
            std::ranges::copy(Balance().GetStageWaveData(wave).EnemyIndexList, std::back_inserter(enemies));
        }
        std::set<int> kinds;
        // Several enemy rows may share one type; the set keeps each type once.
        for (const int enemy : enemies) kinds.insert(Balance().GetStageEnemyData(enemy).EnemyType());
        return kinds;
    }

    // Seeds run from 1 to `seeds`, and each matching end adds one. A battle still undecided when
    // the pilot stops matches neither a win nor a loss.
    int CountEndings(GameState end, int stage, const Fleet& fleet, int seeds) {
        int count = 0;
        for (int seed = 1; seed <= seeds; ++seed) count += Fight(stage, fleet, seed).end == end;
        return count;
    }
};

TEST_F(Campaign, TheStartingShipWinsStageOneInOneToTwoMinutes) {
    int goodWins = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const auto [end, seconds] = Fight(1, {}, seed);
        goodWins += end == GameState::GameClear && seconds >= 60 && seconds <= 120;
    }
    // One seed in ten may miss, whether by losing or by winning outside 60 to 120 seconds.
    EXPECT_GE(goodWins, kSeeds - 1);
}

TEST_F(Campaign, TheStartingFleetIsSunkOnStageTwenty) {
    EXPECT_EQ(CountEndings(GameState::GamePlayerDead, 20, {.escorts = {1}}, kSeeds), kSeeds);
}

TEST_F(Campaign, AFullyUpgradedFleetWinsTheLastStage) {
    const Fleet best{.ship = 8, .level = 20, .escorts = {9, 10, 11, 12}, .escortLevel = 10, .character = 4};
    EXPECT_EQ(CountEndings(GameState::GameClear, kLastStage, best, kSeeds), kSeeds);
}

TEST_F(Campaign, NoStageBringsMoreThanOneNewEnemyKind) {
    std::set<int> met;
    for (int number = 1; number <= kLastStage; ++number) {
        const std::size_t known = met.size();
        // `merge` takes over only kinds not yet in `met`, so the growth in size is the number of
        // new kinds. Stage 1 starts from an empty set and may therefore bring just one.
        met.merge(EnemyKinds(number));
        EXPECT_LE(met.size(), known + 1) << "stage " << number;
    }
    EXPECT_EQ(met.size(), 15u);
}

TEST_F(Campaign, EveryTenthStageAndNoOtherHasABoss) {
    constexpr int kBosses[] = {static_cast<int>(EnemyKind::Boss), static_cast<int>(EnemyKind::Boss2),
                               static_cast<int>(EnemyKind::Boss3)};
    for (int number = 1; number <= kLastStage; ++number) {
        const std::set<int> kinds = EnemyKinds(number);
        const bool boss = std::ranges::any_of(kBosses, [&](int kind) { return kinds.contains(kind); });
        // The comparison works both ways: stage 10 without a boss fails, and so does stage 11 with
        // one.
        EXPECT_EQ(boss, number % 10 == 0) << "stage " << number;
    }
}

}  // namespace
}  // namespace corvallen
