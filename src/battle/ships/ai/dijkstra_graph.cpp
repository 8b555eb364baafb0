#include "battle/ships/ai/dijkstra_graph.h"

#include <algorithm>
#include <iterator>
#include <utility>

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
    // An edge from a vertex to itself has no second end: its id reads empty rather than failing.
    const auto id = [](const Vector2D* end) { return end ? std::to_string(end->_vertexID) : std::string(); };
    return fmt::format("Edge ID: {}; Connected to vertices {} and {} at a cost of {}", _edgeID, id(_pointA),
                       id(_pointB), _cost);
}

const Vector2D& Graph::AddVertex(Vector2D vertex) {
    const Vector2D& added = _listOfNodes.emplace_back(std::move(vertex));
    Reset();
    return added;
}

void Graph::AddEdge(const Edge& edge) {
    const Edge& added = _listOfEdges.emplace_back(edge);
    if (added._pointA) added._pointA->_edges.push_back(&added);
    if (added._pointB) added._pointB->_edges.push_back(&added);
    Reset();
}

std::vector<const Edge*> Graph::GetEdges() const {
    std::vector<const Edge*> edges;
    for (const Edge& edge : _listOfEdges) {
        if (edge._pointA && edge._pointB) edges.push_back(&edge);
    }
    return edges;
}

std::vector<const Edge*> Graph::GetConnectedEdges(const Vector2D& vertex) {
    std::vector<const Edge*> edges;
    std::ranges::copy_if(vertex._edges, std::back_inserter(edges), [&](const Edge* edge) {
        const Vector2D* other = edge->GetTheOtherVertex(vertex);
        return other && !other->_visited;
    });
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
    for (Vector2D& member : _listOfNodes) {
        if (&member == &vertex) _sourceNode = &member;
    }
}

bool Graph::CalculateShortestPath() {
    if (!_sourceNode) return false;
    Reset();
    _sourceNode->_aggregateCost = 0;
    PerformCalculationForAllNodes();
    return true;
}

std::vector<const Vector2D*> Graph::RetrieveShortestPath(int targetId) {
    // The last vertex with the id, where the source is the first one.
    const auto last = std::find_if(_listOfNodes.rbegin(), _listOfNodes.rend(),
                                   [&](const Vector2D& vertex) { return vertex._vertexID == targetId; });
    if (last == _listOfNodes.rend()) return {};
    // A target that the source does not reach has no arriving edge either: the way is that vertex alone.
    std::vector<const Vector2D*> path{&*last};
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

// Each pass relaxes the edges from every settled vertex to the unsettled ones and settles the cheapest vertex met:
// of equally cheap ones, the first that was that cheap when it was met. A pass that meets no vertex ends the
// calculation, since the rest cannot be reached.
void Graph::PerformCalculationForAllNodes() {
    _sourceNode->_visited = true;
    while (MoreVisitedNodes()) {
        Vector2D* best = nullptr;
        for (Vector2D& settled : _listOfNodes) {
            if (!settled._visited) continue;
            for (const Edge* edge : GetConnectedEdges(settled)) {
                Vector2D& next = *edge->GetTheOtherVertex(settled);
                const float cost = settled._aggregateCost + edge->_cost;
                if (!next.IsReached() || next._aggregateCost > cost) {
                    next._aggregateCost = cost;
                    next._edgeWithLowestCost = edge;
                }
                if (!best || next._aggregateCost < best->_aggregateCost) best = &next;
            }
        }
        if (!best) return;
        best->_visited = true;
    }
}

}  // namespace corvallen::Dijkstras_Algorithm
