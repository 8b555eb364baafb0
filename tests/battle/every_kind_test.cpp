// Every flagship, escort and enemy kind in a real fight.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "battle/ships/escort/player_sub_ship.h"
#include "support/battle_test.h"

namespace corvallen {
namespace {

constexpr int kFlagshipKinds = 8;
constexpr int kEscortKinds = 12;
constexpr int kEnemyKinds[] = {
#define CORVALLEN_ENEMY_KIND(name, type, gauge) type,
#include "scenes/battle/enemy_kinds.inc"
#undef CORVALLEN_ENEMY_KIND
};
/// Codes in a run that one battle fights.
constexpr int kKindsPerBattle = 2;
constexpr int kStage = 2;
constexpr int kLevel = 10;
constexpr float kVolleysToSink = 25;

/// The battle, counted from one, that fights the kind of this code. It goes by the code, in runs of
/// `kKindsPerBattle` codes dealt to the battles in turn, and not by the kind's place in the list or the list's length:
/// a kind added anywhere in the list joins one battle and leaves every other battle as it was.
constexpr int BattleOf(int kind) {
    return (kind - 1) / kKindsPerBattle % kFlagshipKinds + 1;
}

/// The kinds of `kinds` that the battle fights, in the list's order.
std::vector<int> KindsOf(int battle, std::span<const int> kinds) {
    std::vector<int> share;
    std::ranges::copy_if(kinds, std::back_inserter(share), [battle](int kind) { return BattleOf(kind) == battle; });
    return share;
}

/// Notes the kinds of the escorts that have fought: spent their special or, for the rammer, come alongside an enemy.
class EscortWatch : public Component {
public:
    std::set<int> m_Fought;

    void OnLateFrame() override {
        const auto& escorts = GamePlayerManager::Instance()->m_SubShipList;
        m_Gauges.resize(escorts.size(), 0);
        for (std::size_t i = 0; i < escorts.size(); ++i) {
            const PlayerSubShip& escort = *escorts[i];
            if (escort.m_AttackTimer < m_Gauges[i] || Rams(escort))
                m_Fought.insert(static_cast<int>(escort.m_ShipType));
            m_Gauges[i] = escort.m_AttackTimer;
        }
    }

private:
    static constexpr float kAlongside = 1.5f;

    static bool Rams(const PlayerSubShip& escort) {
        if (escort.m_ShipType != GamePlayerSubShipType::BODY_CRASH || !escort.IsAlive()) return false;
        return std::ranges::any_of(escort.m_TargetList, [&](const Node* target) {
            return target && target->IsActiveInHierarchy() &&
                   PlaneDistance(target->Position(), escort.Position()) < kAlongside;
        });
    }

    std::vector<float> m_Gauges;
};

/// The parameter is the flagship. Between them the battles hold all escorts and all enemies.
class EveryKind : public BattleTest, public testing::WithParamInterface<int> {
protected:
    static std::vector<int> Escorts() {
        std::vector<int> escorts;
        for (int slot = 0; slot < 4; ++slot) escorts.push_back((GetParam() * 4 + slot) % kEscortKinds + 1);
        return escorts;
    }

    /// Makes the stage one wave of this battle's share of the enemy kinds, tough enough to get their shots in.
    static void SendKinds() {
        std::map<int, StageEnemyData> rows;
        for (const StageEnemyData& row : Balance()._stageEnemyDataList) rows.emplace(row.EnemyType(), row);

        const float volley = Balance().GetShipStatInfo(GetParam(), kLevel).BulletDamage;
        StageWaveData wave;
        wave.Index(1'000'000);
        for (const int kind : KindsOf(GetParam(), kEnemyKinds)) {
            const auto row = rows.find(kind);
            ASSERT_NE(row, rows.end()) << "the balance has no enemy of kind " << kind;
            StageEnemyData& record = row->second;
            record.Health(Truncate(kVolleysToSink * volley));
            Balance().SetStageEnemyData(record);
            wave.EnemyIndexList.push_back(record.Index());
        }
        Balance().SetStageWaveData(wave);

        StageData stage = Balance().GetStageData(kStage);
        stage.WaveIndexList = {wave.Index()};
        Balance().SetStageData(stage);
    }
};

TEST_P(EveryKind, FightsAStageToAWin) {
    SetFleet({.ship = GetParam(), .level = kLevel, .escorts = Escorts(), .character = 4});
    SendKinds();
    EnterStage(kStage);
    ASSERT_EQ(Fleets().m_SubShipList.size(), 4u);
    int volleys = 0;
    Flagship().ShootEvent.Add([&] { ++volleys; });
    int enemyShots = 0;
    Stage().EnemyShootEvent.Add([&] { ++enemyShots; });

    const EscortWatch& watch = SceneRoot().AddChild("Watch").Add<EscortWatch>();
    m_Driver->Pilot(180);
    EXPECT_EQ(Battle().GetGameState(), GameState::GameClear);
    EXPECT_THAT(watch.m_Fought, testing::UnorderedElementsAreArray(Escorts()));
    EXPECT_GT(volleys, 0);
    EXPECT_GT(enemyShots, 0);
}

TEST_P(EveryKind, FightsItsOwnLikeInPvp) {
    const Fleet fleet{.ship = GetParam(), .escorts = Escorts(), .character = 4};
    SetFleet(fleet);
    EnterPvp(OpponentWith(fleet));
    int hitsTaken = 0;
    int hitsDealt = 0;
    Flagship().DamagedEvent.Add([&] { ++hitsTaken; });
    Fleets().m_OppPlayerShip->DamagedEvent.Add([&] { ++hitsDealt; });

    m_Driver->Pilot(40);
    EXPECT_GT(hitsTaken, 0);
    EXPECT_GT(hitsDealt, 0);
}

TEST(EveryKindShare, AKindAddedAnywhereJoinsOneBattleAndLeavesTheOthersAlone) {
    const int added = std::ranges::max(kEnemyKinds) + 1;
    for (std::size_t place = 0; place <= std::size(kEnemyKinds); ++place) {
        std::vector<int> grown(std::begin(kEnemyKinds), std::end(kEnemyKinds));
        grown.insert(grown.begin() + static_cast<std::ptrdiff_t>(place), added);
        for (int battle = 1; battle <= kFlagshipKinds; ++battle) {
            std::vector<int> share = KindsOf(battle, grown);
            std::erase(share, added);
            EXPECT_EQ(share, KindsOf(battle, kEnemyKinds)) << "battle " << battle << ", added at " << place;
        }
    }
}

TEST(EveryKindShare, EveryBattleFightsSomeKind) {
    for (int battle = 1; battle <= kFlagshipKinds; ++battle)
        EXPECT_FALSE(KindsOf(battle, kEnemyKinds).empty()) << battle;
}

INSTANTIATE_TEST_SUITE_P(Flagships, EveryKind, testing::Range(1, kFlagshipKinds + 1));

}  // namespace
}  // namespace corvallen
