#include "battle/ships/ai/dijkstra_graph_manager.h"

#include <algorithm>

namespace corvallen {

// A vertex with the first id is end A, else one with the second is end B; the last match wins. An end that no vertex
// has stays empty, and the edge is still added, though nothing follows it.
void DijkstraGraphManager::AddEdge(int idA, int idB, float cost) {
    Dijkstras_Algorithm::Vector2D* a = nullptr;
    Dijkstras_Algorithm::Vector2D* b = nullptr;
    for (Dijkstras_Algorithm::Vector2D& vertex : DijkstraGraph.ListOfNodes()) {
        if (vertex._vertexID == idA) {
            a = &vertex;
        } else if (vertex._vertexID == idB) {
            b = &vertex;
        }
    }
    DijkstraGraph.AddEdge(Dijkstras_Algorithm::Edge(a, b, cost));
}

const std::vector<int>& DijkstraGraphManager::GetPath(int start, int end) {
    if (const auto* cached = FindCached(start, end)) return cached->PathIndexes;
    FindPath(start, end);
    if (const auto* cached = FindCached(start, end)) return cached->PathIndexes;
    // No way from start to end (what was found is the end alone, or nothing): it is not kept, so that asking every
    // step does not fill the cache.
    PathList.pop_back();
    static const std::vector<int> kNoWay;
    return kNoWay;
}

void DijkstraGraphManager::FindPath(int start, int end) {
    DijkstraPathData& path = PathList.emplace_back();
    DijkstraGraph.SetSourceVertexIndex(start);
    if (DijkstraGraph.SourceVertexIndex() != start || !DijkstraGraph.CalculateShortestPath()) return;
    for (const auto* vertex : DijkstraGraph.RetrieveShortestPath(end)) path.PathIndexes.push_back(vertex->_vertexID);
}

const DijkstraPathData* DijkstraGraphManager::FindCached(int start, int end) const {
    const auto found = std::ranges::find_if(PathList, [&](const DijkstraPathData& path) {
        return path.GetStartIndex() == start && path.GetEndIndex() == end;
    });
    return found == PathList.end() ? nullptr : &*found;
}

}  // namespace corvallen
