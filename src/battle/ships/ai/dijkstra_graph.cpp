#include "battle/ships/ai/dijkstra_graph.h"

#include <algorithm>

#include <fmt/core.h>

namespace corvallen::Dijkstras_Algorithm {

std::string Vector2D::ToString() const {
    return fmt::format("Vertex ID: {}", _vertexID);
}

Vector2D* Edge::GetTheOtherVertex(const Vector2D& vertex) const {
    if (&vertex == _pointA) return _pointB;
    return &vertex == _pointB ? _pointA : nullptr;
}

std::string Edge::ToString() const {
    return fmt::format("Edge ID: {}; Connected to vertices {} and {} at a cost of {}", _edgeID, _pointA->_vertexID,
                       _pointB->_vertexID, _cost);
}

void Graph::AddVertex(int id) {
    _listOfNodes.push_back({id});
}

void Graph::AddEdge(int idA, int idB, float cost) {
    Vector2D* a = FindVertex(idA);
    Vector2D* b = FindVertex(idB);
    if (!a || !b || a == b) return;
    _listOfEdges.push_back({a, b, cost, static_cast<int>(_listOfEdges.size()) + 1});
    a->_edges.push_back(&_listOfEdges.back());
    b->_edges.push_back(&_listOfEdges.back());
}

void Graph::SetSourceVertexIndex(int id) {
    if (Vector2D* vertex = FindVertex(id)) _sourceNode = vertex;
}

bool Graph::CalculateShortestPath() {
    if (!_sourceNode) return false;
    for (Vector2D& vertex : _listOfNodes) {
        vertex._visited = false;
        vertex._aggregateCost = Vector2D::kInfinity;
        vertex._edgeWithLowestCost = nullptr;
    }
    _sourceNode->_aggregateCost = 0;
    for (Vector2D* next = _sourceNode; next; next = CheapestUnvisited()) Visit(*next);
    return true;
}

std::vector<const Vector2D*> Graph::RetrieveShortestPath(int targetId) {
    const Vector2D* target = FindVertex(targetId);
    if (!target || !target->_visited) return {};
    std::vector<const Vector2D*> path{target};
    while (const Edge* edge = path.back()->_edgeWithLowestCost) path.push_back(edge->GetTheOtherVertex(*path.back()));
    std::ranges::reverse(path);
    return path;
}

Vector2D* Graph::FindVertex(int id) {
    const auto found = std::ranges::find(_listOfNodes, id, &Vector2D::_vertexID);
    return found == _listOfNodes.end() ? nullptr : &*found;
}

void Graph::Visit(Vector2D& vertex) {
    vertex._visited = true;
    for (const Edge* edge : vertex._edges) {
        Vector2D& next = *edge->GetTheOtherVertex(vertex);
        const float cost = vertex._aggregateCost + edge->_cost;
        if (next._visited || (next.IsReached() && next._aggregateCost <= cost)) continue;
        next._aggregateCost = cost;
        next._edgeWithLowestCost = edge;
    }
}

Vector2D* Graph::CheapestUnvisited() {
    Vector2D* best = nullptr;
    for (Vector2D& vertex : _listOfNodes) {
        if (vertex._visited || !vertex.IsReached()) continue;
        if (!best || vertex._aggregateCost < best->_aggregateCost) best = &vertex;
    }
    return best;
}

}  // namespace corvallen::Dijkstras_Algorithm
