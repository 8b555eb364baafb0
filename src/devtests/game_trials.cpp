/*
 * Small scene behaviours that each drive one part of the game by hand: path finding, ship
 * previews, enemy movement and effects. Some act when Try is called, others on each frame or fixed
 * step, and they rely on the scene to supply the objects they drive.
 */
#include "devtests/game_trials.h"

#include "battle/ships/animation/game_play_range_displayer.h"
#include "battle/stage/game_stage_enemy_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "lobby/select/ship_attack_preview.h"
#include "run/effects/bursts.h"
#include "run/effects/random_picks.h"

namespace corvallen {
namespace {

constexpr float kGridSize = 40;
constexpr int kObstacles = 30;
constexpr float kSmallestObstacle = 1;
constexpr float kLargestObstacle = 3;
constexpr float kDeathDepth = -5;

constexpr int kGraphPoints = 7;
// From 0 to 6 the cheapest way is 0, 1, 4, 3, 6, at 10 + 15 + 5 + 5 = 35; going straight from 1 to
// 3 or from 4 to 6 costs 45.
constexpr struct {
    int from, to;
    float cost;
} kGraphEdges[] = {{0, 1, 10}, {1, 2, 10}, {1, 3, 30}, {1, 4, 15}, {2, 5, 20},
                   {3, 6, 5},  {4, 3, 5},  {4, 6, 20}, {5, 6, 20}, {6, 4, 20}};

}  // namespace

void PathTest::Try() {
    GamePathManager& grid = *GamePathManager::Instance();
    // Cleared before the grid is set up again, so that PathMarks cannot follow nodes of the
    // earlier one.
    Path = nullptr;
    grid.InitPath(kGridSize);
    for (int placed = 0; placed < kObstacles; ++placed) {
        const Vec2 place = RandomPoint(Vec2(-kGridSize / 2), Vec2(kGridSize / 2));
        grid.SetObstacle({place, 0}, Random::Range(kSmallestObstacle, kLargestObstacle));
    }
}

std::vector<Vec3> PathTest::PathMarks() const {
    std::vector<Vec3> marks;
    // Walks back along prev_node, so the marks start at Path's own node; a null Path gives an
    // empty list.
    for (const auto* node = Path; node; node = node->prev_node) {
        marks.push_back(GamePathManager::Instance()->ConvertIndexToPos(node->x, node->y));
    }
    return marks;
}

void dijkstra_test_code::OnCreate() {
    for (int point = 0; point < kGraphPoints; ++point) m_Graph.AddPoint(point);
    for (const auto& edge : kGraphEdges) m_Graph.AddEdge(edge.from, edge.to, edge.cost);
}

void dijkstra_test_code::Try() {
    std::string line = "start: ";
    for (const int point : m_Graph.GetPath(StartIndex, EndIndex)) line += fmt::format("{} to ", point);
    Log::Debug("{}", line);
}

void efefefefefef::Try() {
    asdasd->SetActiveSpriteObject(true);
    asdasd->StartAction();
}

void enemyforcecreator::OnFrame() {
    if (!Input::PointerDown()) return;
    const Vec3 point = m_Camera->ScreenToWorld(Input::PointerPosition());
    // Points from the pointer towards the enemy, so the hit pushes it away.
    m_Enemy->AddHitForce(point, Normalized(Flat(m_Enemy->Position() - point)));
}

void testmover::OnFirstFrame() {
    m_Enemy = GetNode().Get<GameStageEnemyObject>();
}

void testmover::OnFixedStep() {
    m_Enemy->Process(Time::kFixedStep);
}

void rangedisplayertest::OnFrame() {
    Range->Init(m_TargetRange);
}

void shipattackdisplaytester::OnFrame() {
    displaytimer += Time::Delta();
    if (displaytimer <= displaytime) return;
    // Drops the overshoot: with a displaytime of 1 and frames of 0.4, shots come at 1.2 and 2.4.
    displaytimer = 0;
    m_Displayer->Shoot();
}

void EnemyDeadEffectObjectTest::ResetEffectObject(Vec3 createPosition) {
    // Keeps x and y but replaces the depth given.
    SetPosition({Vec2(createPosition), kDeathDepth});
}

void EnemyDeadEffectObjectTest::StartAction() {
    m_Particle->Play();
    OneShotEffect::StartAction();
}

void EnemyDeadEffectObjectTest::TimeUp() {
    m_Particle->Stop();
    OneShotEffect::TimeUp();
}

}  // namespace corvallen
