/*
 * Checks the stage as a whole: waves, random and item ships, the random draws, off-screen markers,
 * gauges and item drops. A test fills a stage record and the balance tables, calls
 * `InitStageData`, and then lets play ticks bring the ships in. Sinking runs on steps alone, so
 * the stage's timers stand still while ships go down. Timers of 0.99 s are chosen to fall between
 * 49 and 50 steps, which keeps rounding from shifting an arrival by a step.
 */
#include "battle/layers.h"
#include "battle/stage/arena_test.h"
#include "battle/stage/game_stage_enemy_health_displayer.h"
#include "battle/stage/weighted_pick.h"
#include "engine/contacts/collider.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace corvallen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kSkiff = static_cast<int>(EnemyKind::Normal);
constexpr int kCargo = static_cast<int>(EnemyKind::ItemShip);
// No test stores an enemy under this index, so looking it up has to fail.
constexpr int kNoRecord = 77;
// Enough steps for a ship to finish sinking, report its death and leave the active list.
constexpr int kSinkingSteps = 52;

class Stage : public ArenaTest {
protected:
    Stage() {
        for (const EnemyKind kind : {EnemyKind::Normal, EnemyKind::ItemShip}) Balance().SetStageEnemyData(Record(kind));
        m_Stage->WaveIncomingEvent.Add([this] { ++m_Waves; });
    }

    void AddWave(std::vector<int> enemies) {
        StageWaveData wave;
        // Numbers start at 1 and follow the order of the calls.
        wave.Index = static_cast<int>(m_Record.WaveIndexList.size()) + 1;
        wave.EnemyIndexList = std::move(enemies);
        Balance().SetStageWaveData(wave);
        m_Record.WaveIndexList.push_back(wave.Index);
    }
    const std::vector<GameStageEnemyObject*>& Afloat() const { return m_Stage->m_ActiveEnemyList; }
    void SinkAll() {
        // The loop runs over the live list itself, which holds because a ship leaves it only when
        // its sinking ends, not when it is damaged.
        for (auto* enemy : Afloat()) enemy->DoDamage(1000);
        RunSteps(kSinkingSteps);
    }

    StageData m_Record;
    int m_Waves = 0;
};

TEST_F(Stage, EachWaveComesAfterARestAndReusesTheSunkShips) {
    AddWave({kSkiff, kSkiff});
    AddWave({});
    AddWave({kSkiff});
    m_Record.WaveRestTime = 0.99f;
    m_Stage->InitStageData(m_Record);
    int deaths = 0;
    m_Stage->EnemyDeadEvent.Add([&] { ++deaths; });
    EXPECT_EQ(m_Stage->TotalTarget, 3);

    // One step short of the rest, so the first wave has to wait too.
    Play(49);
    EXPECT_THAT(Afloat(), IsEmpty());
    // Far longer than a rest, yet still only two ships: the next wave does not start while this
    // one is afloat.
    Play(200);
    ASSERT_THAT(Afloat(), SizeIs(2));
    const GameStageEnemyObject* first = Afloat()[0];
    SinkAll();
    // Two rests of 50 steps: the empty wave arrives after the first, counts as a wave and is over
    // at once, and the third arrives after the second.
    Play(100);
    EXPECT_EQ(m_Waves, 3);
    ASSERT_THAT(Afloat(), ElementsAre(first));
    // Sinking had switched the collider off, so reuse must restore it along with the target mark.
    EXPECT_TRUE(first->m_Collider->IsShown());
    EXPECT_TRUE(first->m_MarkerSprite->IsActiveSelf());
    EXPECT_FALSE(m_Stage->StageIsDone());

    SinkAll();
    EXPECT_TRUE(m_Stage->StageIsDone());
    EXPECT_EQ(m_Stage->CurTargetDestroyed, 3);
    EXPECT_EQ(deaths, 3);
}

TEST_F(Stage, RandomShipsFillUpToTheMinimumAtOnceAndToTheMaximumByTheTimer) {
    m_Record.SpawnShipIndexList = {kSkiff};
    m_Record.SpawnShipRatioList = {1};
    m_Record.SpawnShipMinNumb = 3;
    m_Record.SpawnShipMaxNumb = 5;
    m_Record.SpawnTimer = 0.99f;
    m_Stage->InitStageData(m_Record);
    std::vector<std::size_t> counts;
    // One ship joins per step until there are 3. Then the timer takes over: 49 steps bring none,
    // the 50th brings the fourth, and 500 more stop at 5.
    for (const int steps : {2, 1, 49, 1, 500}) {
        Play(steps);
        counts.push_back(Afloat().size());
    }
    EXPECT_THAT(counts, ElementsAre(2, 3, 3, 4, 5));
    SinkAll();
    EXPECT_EQ(m_Stage->CurSpawnShipNumb, 0);
    // Random ships are no targets, so sinking them does not advance the stage.
    EXPECT_EQ(m_Stage->CurTargetDestroyed, 0);
}

TEST_F(Stage, ItemShipsComeOneAtATimeUpToTheirLimit) {
    m_Record.m_ItemShipIndexList = {kCargo};
    m_Record.m_ItemShipRatioList = {1};
    m_Record.ItemShipSpawnRatio = 100;
    m_Record.ItemShipMaxSpawnNumb = 2;
    m_Stage->InitStageData(m_Record);
    int cutIns = 0;
    m_Stage->ItemShipIncomingEvent.Add([&] { ++cutIns; });
    // Two hundred steps bring no second ship while one is afloat. After two in all the limit is
    // used up, even though both are gone.
    for (const int expected : {1, 1, 0}) {
        Play(200);
        EXPECT_THAT(Afloat(), SizeIs(expected));
        // Item ships are counted along with the random ships.
        EXPECT_EQ(m_Stage->CurSpawnShipNumb, expected);
        SinkAll();
    }
    EXPECT_EQ(cutIns, 2);
}

TEST_F(Stage, UnknownEnemiesAndWavesAreLoggedOnceAndCountedNowhere) {
    int warnings = 0;
    const Log::Capture log([&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; });
    AddWave({kNoRecord, kSkiff});
    m_Record.WaveIndexList.push_back(99);
    m_Record.SpawnShipIndexList = m_Record.m_ItemShipIndexList = {kNoRecord};
    m_Record.SpawnShipMinNumb = m_Record.ItemShipMaxSpawnNumb = 1;
    m_Record.ItemShipSpawnRatio = 100;
    m_Stage->InitStageData(m_Record);
    Play(60);
    SinkAll();
    Play();
    EXPECT_TRUE(m_Stage->StageIsDone());
    // Only the skiff counts. Were the unknown enemy counted as well, the stage could not be
    // finished.
    EXPECT_EQ(m_Stage->TotalTarget, 1);
    EXPECT_EQ(m_Stage->CurSpawnShipNumb, 0);
    // The same index is asked for by the wave and by both spawn lists over 60 ticks, and still
    // gives a single warning.
    EXPECT_EQ(warnings, 1);
}

TEST_F(Stage, ShipsAppearInTheNorthOutOfSightOrElseFarAway) {
    // With a half height of 10, part of the northern area is out of sight. With 100 all of it is
    // visible, and distance from the flagship decides instead.
    for (const auto& [halfHeight, least] : {std::pair{10.0f, 14.0f}, {100.0f, 22.0f}}) {
        m_View->camera.m_HalfHeight = halfHeight;
        // The place is random, so one draw would prove little.
        for (int i = 0; i < 20; ++i) {
            const Vec3 place = m_Stage->SpawnEnemy(Record(EnemyKind::Normal), false)->Position();
            EXPECT_GT(glm::distance(place, m_Flagship->Position()), least);
            EXPECT_TRUE((Rect{{-20, 0}, {20, 20}}.Contains(Vec2(place))));
        }
    }
}

TEST(WeightedPick, ShipsNeedASumBeyondTheDrawAndDropsOneThatReachesIt) {
    const std::vector keys{10, 20, 30};
    const std::vector weights{2.0f, 0.0f, 3.0f};
    // The running sums are 2, 2 and 5. A draw of 2 is not below the first sum, so a ship goes on
    // to 30, while a drop stops at 10. At 5 no sum is greater and the ship falls back to the first
    // key. The key with weight 0 is not drawn.
    for (const auto& [draw, ship, drop] : {std::tuple{0.0f, 10, 10}, {2, 30, 10}, {2.1f, 30, 30}, {5, 10, 30}}) {
        EXPECT_EQ(PickShip(keys, weights, draw), ship) << draw;
        EXPECT_EQ(PickDrop(keys, weights, draw), drop) << draw;
    }
    // 0 stands for no result, whether the keys or the weights are empty.
    EXPECT_EQ(PickShip({}, weights, 1), 0);
    EXPECT_EQ(PickDrop(keys, {}, 0), 0);
}

TEST_F(Stage, MarkersPointAtTargetsAndItemShipsBeyondTheScreen) {
    const auto markers = [&] {
        std::vector<Node*> shown;
        for (const auto& marker : m_Markers->GetNode().Children()) {
            if (marker->IsActiveSelf()) shown.push_back(marker.get());
        }
        return shown;
    };
    auto& east = AddEnemy(Record(EnemyKind::Normal), {9, 0}, true);
    AddEnemy(Record(EnemyKind::Normal), {0, -15}, true);
    AddEnemy(Record(EnemyKind::Normal), {4, 8}, true);
    // Beyond the screen but neither a target nor an item ship, so it gets no marker. The target at
    // (4, 8) gets none because it is in sight.
    AddEnemy(EnemyKind::Normal, {-9, 0});
    AddEnemy(EnemyKind::ItemShip, {0, 15});
    Play();
    ASSERT_THAT(markers(), SizeIs(3));
    // Positions are in canvas units, and each marker lies on the side where its ship is.
    EXPECT_THAT(markers()[0]->Position(), IsAt(Vec2(190, 0)));
    EXPECT_THAT(markers()[1]->Position(), IsAt(Vec2(0, -257)));
    EXPECT_THAT(markers()[1]->Right(), IsAt(kDown));
    EXPECT_THAT(markers()[2]->Position(), IsAt(Vec2(0, 305)));
    EXPECT_EQ(markers()[2]->Name(), "offscreen_item");

    east.SetPosition({4, 0, 0});
    Play();
    // A ship that comes into view gives its marker up, and the others move up in the list.
    ASSERT_THAT(markers(), SizeIs(2));
    EXPECT_THAT(markers()[0]->Position(), IsAt(Vec2(0, -257)));
}

TEST_F(Stage, AGaugeShowsItsShareAndHidesWhenEmpty) {
    GameStageEnemyHealthDisplayer& bar = *AddEnemy(EnemyKind::Normal, {5, 5}).m_HealthDisplayer;
    const Rect& clip = bar.m_HealthSprite->m_Clip;
    // The share is not limited to 1, so 150 of 100 gives 1.5. A maximum of 0 gives a full bar
    // instead of a division by zero.
    for (const auto& [value, maximum, width] : {std::tuple{25.0f, 100.0f, 0.25f}, {150, 100, 1.5f}, {25, 0, 1}}) {
        bar.UpdateHealth(value, maximum);
        EXPECT_EQ(clip.min, Vec2(0)) << value << " of " << maximum;
        EXPECT_EQ(clip.max, Vec2(width, 1)) << value << " of " << maximum;
    }
    EXPECT_THAT(ShownBelow<Sprite>(bar), SizeIs(3));
    bar.UpdateHealth(0, 100);
    // At zero all three sprites of the bar go, not just the filled part.
    EXPECT_THAT(ShownBelow<Sprite>(bar), IsEmpty());
}

class Drops : public ArenaTest {
protected:
    /// A drop table with this key that always draws the item of the same key.
    static void AddTable(int key, int image, StageItemType effect) {
        StageItemData item;
        item.Index = key;
        item.ImageIndex = image;
        item.EffectType = static_cast<int>(effect);
        Balance().SetStageItemData(item);
        StageItemSpawnData table;
        table.Index = key;
        // A single entry with weight 1, so the random draw has only one possible outcome.
        table.StageItemIndexList = {key};
        table.StageItemRatioList = {1};
        Balance().SetStageItemSpawnData(table);
    }
    std::vector<StageItem*> Afloat() const { return ShownBelow<StageItem>(*m_Items); }
};

TEST_F(Drops, AReusedItemCarriesItsNewRecordAndWhatIsMissingDropsNothing) {
    AddTable(1, 1, StageItemType::HEAL);
    AddTable(2, 1, StageItemType::INVINCIBLE);
    AddTable(3, 66, StageItemType::HEAL);
    // Table 0 and table 99 do not exist, and table 3 leads to an item with an image that has no
    // art. Only the last call drops something.
    for (const int table : {0, 3, 99, 1}) m_Items->TrySpawnItem(kTeamPlayer, table, {5, 5, 0});
    ASSERT_THAT(Afloat(), SizeIs(1));
    StageItem* item = Afloat()[0];

    m_Items->ReturnStageItem(*item);
    m_Items->TrySpawnItem(kTeamOpponent, 2, {7, 3, 8});
    // The returned object is taken again, so its effect, team and place must all come from the
    // second call.
    EXPECT_THAT(Afloat(), ElementsAre(item));
    EXPECT_EQ(item->Position().z, 8) << "it floats where it was dropped";
    EXPECT_EQ(item->m_StageItemType, StageItemType::INVINCIBLE);
    EXPECT_EQ(item->TeamIndex, kTeamOpponent);
    EXPECT_THAT(item->Position(), IsAt(Vec2(7, 3)));
}

TEST_F(Drops, AnItemSlidesOffAnIsland) {
    Node& island = SceneRoot().AddChild("Island", Vec2{5, 5});
    island.SetLayer(Layers::kObstacle);
    island.Add<CircleCollider>(2.0f);
    AddTable(1, 1, StageItemType::HEAL);
    m_Items->TrySpawnItem(kTeamPlayer, 1, {5.5f, 5, 0});
    RunSteps(11);
    // It is pushed straight away from the island's centre at a steady pace and has covered one
    // unit so far, rather than jumping clear at once.
    EXPECT_THAT(Afloat()[0]->Position(), IsAt(Vec2(6.5f, 5)));
    RunSteps(100);
    // Comes to rest beyond the island's edge at 5 + 2 = 7, where the two no longer touch.
    EXPECT_NEAR(Afloat()[0]->Position().x, 7.5f, 0.1f);
}

}  // namespace
}  // namespace corvallen
