#pragma once

#include <deque>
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
    void AddPoint(int id) { DijkstraGraph.AddVertex({._vertexID = id, ._deadend = false}); }
    /// For `idA` equal to `idB`, or an id that no vertex has, the edge lacks that end.
    void AddEdge(int idA, int idB, float cost);
    /// The ids from start to end, the cached list itself; empty when there is no way.
    const std::vector<int>& GetPath(int start, int end);
    /// Computes the way from start to end and appends it to `PathList`.
    void FindPath(int start, int end);

    Dijkstras_Algorithm::Graph DijkstraGraph;
    /// The ways computed, in the order they were computed; never emptied. A way handed out stays where it is.
    std::deque<DijkstraPathData> PathList;

private:
    const DijkstraPathData* FindCached(int start, int end) const;
};

}  // namespace corvallen
