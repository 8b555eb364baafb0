/*
 * Checks three ways of finding a course for ships: turn points round circular islands, a plain
 * shortest-path graph, and a grid of blocked cells. The waypoint tests place islands first, then
 * turn points, then ask for the next place to head for. The graph tests mostly go through the
 * manager, but reach into its inner graph where the manager hides a result, and there a source
 * must be set and the calculation run before a way is read. The grid tests size the grid before
 * adding obstacles and follow the result backwards from goal to start.
 */
#include "battle/ships/ai/game_path_manager.h"
#include "battle/ships/ai/game_path_manager2.h"
#include "support/engine_test.h"

namespace corvallen {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pointee;
using testing::SizeIs;

class Waypoints : public EngineTest {
protected:
    void AddIsland(Vec2 centre, float radius) {
        m_Paths.SetObstacle(SceneRoot().AddChild("Island", centre).Add<CircleCollider>(radius));
    }
    // Init comes after the loop because it has to find the new nodes in the scene. It runs even
    // for an empty list, which gives a manager that is set up but has no points.
    void AddTurnPoints(std::initializer_list<Vec2> points) {
        for (const Vec2 point : points) SceneRoot().AddChild("Turn", point).Add<GamePathNode>();
        m_Paths.Init();
    }

    GamePathManager2& m_Paths = Spawn<GamePathManager2>();
};

// A way is blocked when it crosses the rim of the circle, so one that lies wholly inside is free,
// and so is one that only touches it: at x = 2 the distance to the centre equals the radius of 2.
TEST_F(Waypoints, AWayIsBlockedWhenItCrossesAnEdge) {
    AddIsland({0, 0}, 2);
    const struct {
        const char* what;
        Vec2 from, to;
        bool blocked;
    } cases[] = {{"level", {-5, 1}, {5, 1}, true},      {"upright", {1, -5}, {1, 5}, true},
                 {"from inside", {0, 0}, {3, 3}, true}, {"tangent", {2, -5}, {2, 5}, false},
                 {"inside", {-1, 0}, {1, 0}, false},    {"short of it", {-9, 0}, {-3, 0}, false},
                 {"no length", {1, 1}, {1, 1}, false},  {"wide of it", {-5, 0}, {0, 5}, false}};
    for (const auto& [what, from, to, blocked] : cases) {
        // One end has depth 7 and the other 0 to show that depth plays no part. The swapped call
        // below shows that direction does not matter in these cases.
        EXPECT_EQ(m_Paths.CollideWithLine({from, 7}, {to, 0}), blocked) << what;
        EXPECT_EQ(m_Paths.CollideWithLine({to, 7}, {from, 0}), blocked) << what;
    }
    // Leaving the edge outward: the meeting point at the start lies toward the target only when the way heads to
    // lower x and lower y.
    EXPECT_TRUE(m_Paths.CollideWithLine({0, -2, 0}, {-2, -4, 0}));
    EXPECT_FALSE(m_Paths.CollideWithLine({0, 2, 0}, {2, 4, 0}));
}

// From (0, -6) the shortest way runs by (0, -4), (3, 0) and (0, 4). The first leg between points
// passes the centre at 12 / 5 = 2.4, just clear of the radius of 2, while the detour by (-6, 0) is
// longer. (3, 0) is already visible from the start, so (0, -4) is skipped.
TEST_F(Waypoints, HeadsForTheFarthestVisiblePointOfTheShortestWay) {
    AddIsland({0, 0}, 2);
    AddTurnPoints({{0, -4}, {-6, 0}, {3, 0}, {0, 4}});
    EXPECT_EQ(m_Paths.GetTargetPos({0, -6, 7}, {0, 6, 0}), Vec3(3, 0, 7));
    // From (3, 0) the goal itself is in sight and is returned, but with the depth of the start, 7,
    // and not its own 0.
    EXPECT_EQ(m_Paths.GetTargetPos({3, 0, 7}, {0, 6, 0}), Vec3(0, 6, 7));
}

// Three states give the goal back although the island blocks the straight line: no Init by the
// test yet, Init without points, and two points that cannot see each other because the island lies
// between them.
TEST_F(Waypoints, HeadsStraightOnWhenTheGraphKnowsNoWay) {
    const Vec3 start{0, -6, 7};
    const Vec3 goal{0, 6, 7};
    AddIsland({0, 0}, 2);
    EXPECT_EQ(m_Paths.GetTargetPos(start, goal), goal);
    AddTurnPoints({});
    EXPECT_EQ(m_Paths.GetTargetPos(start, goal), goal);
    AddTurnPoints({{0, -4}, {0, 4}});
    EXPECT_EQ(m_Paths.GetTargetPos(start, goal), goal);
}

// An edge can be travelled both ways: {2, 1} also leads from 1 to 2.
struct Edge {
    int from;
    int to;
    float cost;
};

/// Points 0 to `points - 1`, and the edges in the order given, which decides between equally cheap ways.
void Build(DijkstraGraphManager& graph, int points, std::initializer_list<Edge> edges) {
    // Points go in before edges, since an edge to an id that the graph does not know is dropped.
    for (int id = 0; id < points; ++id) graph.AddPoint(id);
    for (const Edge& edge : edges) graph.AddEdge(edge.from, edge.to, edge.cost);
}

TEST(ShortestPath, TakesTheCheapestWayOrNone) {
    DijkstraGraphManager graph;
    Build(graph, 5, {{0, 3, 10}, {0, 1, 1}, {2, 1, 2}, {2, 3, 3}});
    // The detour costs 1 + 2 + 3 = 6 and beats the direct edge of 10.
    EXPECT_THAT(graph.GetPath(0, 3), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(graph.GetPath(3, 1), ElementsAre(3, 2, 1));
    EXPECT_THAT(graph.GetPath(4, 4), ElementsAre(4));
    EXPECT_THAT(graph.GetPath(0, 4), IsEmpty());
    EXPECT_THAT(graph.GetPath(9, 0), IsEmpty());

    // The manager answers an unreachable target with an empty way, but the inner graph returns the
    // target vertex alone. Only an unknown id, such as 9, gives an empty way there.
    auto& vertices = graph.DijkstraGraph;
    vertices.SetSourceVertexIndex(0);
    ASSERT_TRUE(vertices.CalculateShortestPath());
    EXPECT_THAT(vertices.RetrieveShortestPath(4),
                ElementsAre(Pointee(Field(&Dijkstras_Algorithm::Vector2D::_vertexID, 4))))
        << "a point that the source does not reach is the way alone";
    EXPECT_THAT(vertices.RetrieveShortestPath(9), IsEmpty());
}

TEST(ShortestPath, AWayAskedForAgainIsTheCachedOne) {
    DijkstraGraphManager graph;
    Build(graph, 3, {{0, 1, 1}, {1, 2, 1}});
    // The reference is kept across the next call, which adds a second entry, so PathList must not
    // move its entries when it grows. The way back from 2 to 0 is cached as an entry of its own.
    const std::vector<int>& first = graph.GetPath(0, 2);
    graph.GetPath(2, 0);
    EXPECT_EQ(&graph.GetPath(0, 2), &graph.PathList[0].PathIndexes);
    EXPECT_EQ(&first, &graph.PathList[0].PathIndexes);
    EXPECT_THAT(graph.PathList, SizeIs(2));
    graph.GetPath(0, 3);
    EXPECT_THAT(graph.PathList, SizeIs(2)) << "a way that does not exist is not kept";
}

TEST(ShortestPath, TheWayLeadsToTheLastVertexWithTheTargetId) {
    DijkstraGraphManager manager;
    Build(manager, 2, {});
    manager.AddPoint(1);
    manager.AddEdge(0, 1, 1);  // to the last vertex with id 1
    auto& graph = manager.DijkstraGraph;
    graph.SetSourceVertexIndex(0);
    ASSERT_TRUE(graph.CalculateShortestPath());
    // Two vertices share id 1 and only the later one has an edge. Choosing the earlier one would
    // give a way of length 1, the lone unreachable target.
    EXPECT_THAT(graph.RetrieveShortestPath(1), SizeIs(2));
}

TEST(ShortestPath, OfTwoEquallyShortWaysTheOneThroughTheFirstEdgeMetIsTaken) {
    DijkstraGraphManager graph;
    // Both ways cost 2. The edge to 2 is listed before the edge to 1, and that alone decides.
    Build(graph, 4, {{0, 2, 1}, {0, 1, 1}, {1, 3, 1}, {2, 3, 1}});
    EXPECT_THAT(graph.GetPath(0, 3), ElementsAre(0, 2, 3));
}

TEST(ShortestPath, OfTwoEquallyCheapPointsTheOneThatWasCheapFirstIsSettledFirst) {
    DijkstraGraphManager graph;
    // Point 2 costs 5 and point 3 costs 4 from the start; point 2 falls to 4 only once point 1 is settled.
    Build(graph, 5, {{0, 1, 1}, {0, 2, 5}, {0, 3, 4}, {1, 2, 3}, {2, 4, 1}, {3, 4, 1}});
    // Both ways to point 4 cost 4 + 1 = 5. Point 3 is settled first and claims point 4, and an
    // equal cost found later through point 2 does not replace it.
    EXPECT_THAT(graph.GetPath(0, 4), ElementsAre(0, 3, 4));
}

TEST(ShortestPath, AGraphTellsWhatItsSourceReaches) {
    using namespace Dijkstras_Algorithm;
    DijkstraGraphManager manager;
    Graph& graph = manager.DijkstraGraph;
    Graph other;
    // These references are compared by address further down, so AddVertex must leave earlier
    // vertices in place when it adds more.
    const Vector2D& source = graph.AddVertex({0});
    const Vector2D& neighbour = graph.AddVertex({1});
    manager.AddEdge(0, 1, 1);
    // The foreign vertex has the same id, 0, as one in this graph. It is still refused as a
    // source, because membership goes by identity and not by id.
    graph.SetSourceVertex(other.AddVertex({0}));
    EXPECT_FALSE(graph.CalculateShortestPath());

    graph.SetSourceVertex(source);
    EXPECT_TRUE(graph.CalculateShortestPath());
    EXPECT_THAT(graph.GetAListOfVisitedNodes(), ElementsAre(&source, &neighbour));
    EXPECT_FALSE(graph.MoreVisitedNodes());

    const Vector2D& twin = graph.AddVertex({1});
    EXPECT_THAT(graph.GetAListOfVisitedNodes(), IsEmpty()) << "a change to the graph voids the calculation";
    graph.SetSourceVertex(twin);
    EXPECT_EQ(graph.SourceVertex(), &twin) << "any vertex of the graph, even one whose id an earlier one has";
}

TEST(ShortestPath, AnEdgeToAnUnknownPointIsNumberedButNeverFollowed) {
    DijkstraGraphManager manager;
    Build(manager, 2, {});
    // The counter belongs to the class and not to one graph, so the test reads it first and does
    // not assume a starting value. The dropped edge uses up before + 1, which leaves before + 2
    // for the one that is kept.
    const int before = Dijkstras_Algorithm::Edge::EdgeIDSequencer;
    manager.AddEdge(0, 9, 1);
    manager.AddEdge(0, 1, 2);
    auto& graph = manager.DijkstraGraph;
    ASSERT_THAT(graph.GetEdges(), SizeIs(1));
    EXPECT_EQ(graph.GetEdges()[0]->_edgeID, before + 2);
    graph.SetSourceVertexIndex(0);
    EXPECT_TRUE(graph.CalculateShortestPath());
    EXPECT_THAT(graph.RetrieveShortestPath(1), SizeIs(2));
}

class PathGrid : public EngineTest {
protected:
    // A width of 40 gives 20 by 20 cells, each 2 wide. Obstacles are set only after this.
    PathGrid() { m_Grid.InitPath(40); }

    GamePathManager& m_Grid = Spawn<GamePathManager>();
};

TEST_F(PathGrid, GoesRoundASquareOfBlockedCells) {
    m_Grid.SetObstacle(kZero, 2);
    // The centre of this rock lies beyond the edge of the grid, so cells outside it must be
    // skipped without harm.
    m_Grid.SetObstacle({-19, 25, 0}, 6);
    EXPECT_FALSE(m_Grid.IsAvailableCell(9, 11));
    EXPECT_TRUE(m_Grid.IsAvailableCell(8, 10));

    // The goal is the first argument and the start the second. The returned node is the goal, and
    // prev_node leads back to the start, whose own prev_node is null.
    const auto* node = m_Grid.GetPath({8, 0, 0}, {-8, 0, 0});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(m_Grid.ConvertIndexToPos(node->x, node->y), Vec3(8, 0, 0));
    for (; node->prev_node; node = node->prev_node) {
        EXPECT_TRUE(m_Grid.IsAvailableCell(node->x, node->y));
        // The larger of the two index differences is 1 for a straight step and for a diagonal one,
        // so this rules out both jumps and standing still.
        EXPECT_EQ(std::max(std::abs(node->x - node->prev_node->x), std::abs(node->y - node->prev_node->y)), 1);
    }
    EXPECT_EQ(m_Grid.ConvertIndexToPos(node->x, node->y), Vec3(-8, 0, 0));
    EXPECT_NE(m_Grid.GetPath(kZero, {-8, 0, 0}), nullptr) << "a blocked goal gives the last cell tried";
}

TEST_F(PathGrid, TheNextPointIsTwoStepsOnOrTheStart) {
    const Vec3 start{0.5f, -0.5f, 7};
    // The start falls in the cell at (0, 0). Two cells of width 2 further on is (4, 0), with the
    // depth of the start. A goal only one cell away leaves no second step, so the start comes back
    // unrounded.
    EXPECT_EQ(m_Grid.GetTargetPos({12, 0, 0}, start), Vec3(4, 0, 7));
    EXPECT_EQ(m_Grid.GetTargetPos({2, 0, 0}, start), start);
    // With its own cell blocked the ship gets its start back, and the stored path is cleared
    // rather than left over from the earlier call.
    m_Grid.SetObstacle(start, 2);
    EXPECT_EQ(m_Grid.GetTargetPos({12, 0, 0}, start), start);
    EXPECT_EQ(m_Grid.LastestPath, nullptr);
}

TEST_F(PathGrid, TheDebugDrawingShowsEveryCellAndTheLastResult) {
    using Mark = GamePathManager::DebugMark;
    m_Grid.SetObstacle(kZero, 1.9f);
    EXPECT_EQ(m_Grid.GetTargetPos({-4, 0, 0}, {-8, 0, 0}), Vec3(-4, 0, 0));

    std::vector<Vec3> blocked;
    std::vector<Vec3> spheres;
    int cubes = 0;
    for (const Mark& mark : m_Grid.DebugDrawing()) {
        if (mark.shape == Mark::Shape::Sphere) {
            spheres.push_back(mark.at);
            continue;
        }
        ++cubes;
        if (mark.color == kRed) blocked.push_back(mark.at);
    }
    EXPECT_EQ(cubes, 20 * 20);
    EXPECT_THAT(blocked, ElementsAre(kZero)) << "a radius below one cell blocks its own cell alone";
    // The spheres follow the last path from the goal at -4 back to the start at -8.
    EXPECT_THAT(spheres, ElementsAre(Vec3(-4, 0, 0), Vec3(-6, 0, 0), Vec3(-8, 0, 0)));
}

// A radius of 2 also blocks the cells beside each rock, so the four rocks merge into a bay. The
// goal ends at 19 only if a gain on an earlier cell is passed on to the cells already linked
// behind it.
TEST_F(PathGrid, AShorterWayToATriedCellIsHandedOnToThoseBeyondIt) {
    const auto cell = [&](int x, int y) { return m_Grid.ConvertIndexToPos(x, y); };
    for (const Vec3 rock : {cell(13, 6), cell(10, 5), cell(14, 9), cell(14, 10)}) m_Grid.SetObstacle(rock, 2);
    const auto* goal = m_Grid.GetPath(cell(17, 6), cell(3, 6));
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(cell(goal->x, goal->y), cell(17, 6));
    EXPECT_EQ(goal->degree, 19) << "the way out of the bay counts 21 steps when it is first found";
}

}  // namespace
}  // namespace corvallen
