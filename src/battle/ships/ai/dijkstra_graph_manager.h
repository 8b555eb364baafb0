#pragma once

#include <map>
#include <utility>
#include <vector>

#include "battle/ships/ai/dijkstra_graph.h"

namespace corvallen {

struct DijkstraPathData {
    std::vector<int> PathIndexes;

    int GetStartIndex() const { return PathIndexes.empty() ? -1 : PathIndexes.front(); }
    int GetEndIndex() const { return PathIndexes.empty() ? -1 : PathIndexes.back(); }
};

/// A graph that remembers every shortest path it was asked for. Finish the graph before the first question.
class DijkstraGraphManager {
public:
    void AddPoint(int id) { DijkstraGraph.AddVertex(id); }
    void AddEdge(int idA, int idB, float cost) { DijkstraGraph.AddEdge(idA, idB, cost); }
    /// The ids from start to end; empty when there is no way.
    const std::vector<int>& GetPath(int start, int end);

private:
    DijkstraPathData FindPath(int start, int end);

    Dijkstras_Algorithm::Graph DijkstraGraph;
    std::map<std::pair<int, int>, DijkstraPathData> PathList;
};

}  // namespace corvallen
