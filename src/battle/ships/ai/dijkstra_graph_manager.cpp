#include "battle/ships/ai/dijkstra_graph_manager.h"

namespace corvallen {

const std::vector<int>& DijkstraGraphManager::GetPath(int start, int end) {
    const auto [entry, isNew] = PathList.try_emplace({start, end});
    if (isNew) entry->second = FindPath(start, end);
    return entry->second.PathIndexes;
}

DijkstraPathData DijkstraGraphManager::FindPath(int start, int end) {
    DijkstraGraph.SetSourceVertexIndex(start);
    if (DijkstraGraph.SourceVertexIndex() != start || !DijkstraGraph.CalculateShortestPath()) return {};
    DijkstraPathData path;
    for (const auto* vertex : DijkstraGraph.RetrieveShortestPath(end)) path.PathIndexes.push_back(vertex->_vertexID);
    return path;
}

}  // namespace corvallen
