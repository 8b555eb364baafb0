#include "battle/ships/ai/dijkstra_graph.h"

#include <algorithm>
#include <iterator>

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

const Vector2D& Graph::AddVertex(int id) {
    Reset();
    return _listOfNodes.emplace_back(Vector2D{id});
}

void Graph::AddEdge(int idA, int idB, float cost) {
    Vector2D* a = FindVertex(idA);
    Vector2D* b = FindVertex(idB);
    if (!a || !b || a == b) return;
    _listOfEdges.push_back({a, b, cost, static_cast<int>(_listOfEdges.size()) + 1});
    a->_edges.push_back(&_listOfEdges.back());
    b->_edges.push_back(&_listOfEdges.back());
    Reset();
}

std::vector<const Edge*> Graph::GetConnectedEdges(const Vector2D& vertex) {
    std::vector<const Edge*> edges;
    std::ranges::copy_if(vertex._edges, std::back_inserter(edges),
                         [&](const Edge* edge) { return !edge->GetTheOtherVertex(vertex)->_visited; });
    return edges;
}

std::vector<const Vector2D*> Graph::GetAListOfVisitedNodes() const {
    std::vector<const Vector2D*> visited;
    for (const Vector2D& vertex : _listOfNodes) {
        if (vertex._visited) visited.push_back(&vertex);
    }
    return visited;
}

bool Graph::MoreVisitedNodes() const {
    return !std::ranges::all_of(_listOfNodes, &Vector2D::_visited);
}

void Graph::SetSourceVertexIndex(int id) {
    if (Vector2D* vertex = FindVertex(id)) _sourceNode = vertex;
}

void Graph::SetSourceVertex(const Vector2D& vertex) {
    if (FindVertex(vertex._vertexID) == &vertex) SetSourceVertexIndex(vertex._vertexID);
}

bool Graph::CalculateShortestPath() {
    if (!_sourceNode) return false;
    Reset();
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

void Graph::Reset() {
    for (Vector2D& vertex : _listOfNodes) {
        vertex._visited = false;
        vertex._aggregateCost = Vector2D::kInfinity;
        vertex._edgeWithLowestCost = nullptr;
    }
}

Vector2D* Graph::FindVertex(int id) {
    const auto found = std::ranges::find(_listOfNodes, id, &Vector2D::_vertexID);
    return found == _listOfNodes.end() ? nullptr : &*found;
}

void Graph::Visit(Vector2D& vertex) {
    vertex._visited = true;
    for (const Edge* edge : GetConnectedEdges(vertex)) {
        Vector2D& next = *edge->GetTheOtherVertex(vertex);
        const float cost = vertex._aggregateCost + edge->_cost;
        if (next.IsReached() && next._aggregateCost <= cost) continue;
        next._aggregateCost = cost;
        next._edgeWithLowestCost = edge;
    }
}

// Of equally cheap vertices the first met from the settled ones wins, in the order of the settled vertices and then of
// their edges, so that a tie between two ways is always broken the same way.
Vector2D* Graph::CheapestUnvisited() {
    Vector2D* best = nullptr;
    for (const Vector2D& settled : _listOfNodes) {
        if (!settled._visited) continue;
        for (const Edge* edge : GetConnectedEdges(settled)) {
            Vector2D* next = edge->GetTheOtherVertex(settled);
            if (!best || next->_aggregateCost < best->_aggregateCost) best = next;
        }
    }
    return best;
}

}  // namespace corvallen::Dijkstras_Algorithm
