#pragma once

#include <optional>
#include <vector>

#include "battle/ships/ai/dijkstra_graph_manager.h"
#include "engine/contacts/collider.h"
#include "engine/scene/scenes.h"

namespace corvallen {

/// Finds the way round the land for the PVP opponent. Turn points and obstacles register themselves and never move;
/// `Init` then links the turn points that can see each other.
class GamePathManager2 : public Component, public SceneSingleton<GamePathManager2> {
public:
    void SetTurnPoint(Node& point) { m_TurnPointList.push_back(&point); }
    /// It counts with its radius as set, round its node: neither scale nor offset applies.
    void SetObstacle(CircleCollider& circle) { m_ColliderList.push_back(&circle); }
    void Init();

    /// The way crosses the edge of an obstacle. One that only touches it, or lies wholly inside, is clear.
    bool CollideWithLine(Vec3 start, Vec3 target) const;
    /// The point to head for, with the start's z: the farthest visible turn point of the shortest way round, or the
    /// target itself when the way is clear or none is known.
    Vec3 GetTargetPos(Vec3 start, Vec3 target);

    /// The turn points of the last way asked for.
    std::vector<int> LastPath;

private:
    Vec3 TurnPoint(int index) const { return m_TurnPointList[index]->Position(); }
    int NearestVisibleTurnPoint(Vec3 from) const;

    std::vector<Node*> m_TurnPointList;
    std::vector<CircleCollider*> m_ColliderList;
    std::optional<DijkstraGraphManager> GraphManager;
};

/// Makes its node a turn point when it is first activated.
class GamePathNode : public Component {
public:
    void OnCreate() override;
};

}  // namespace corvallen
