#pragma once

#include <deque>
#include <string>
#include <vector>

namespace corvallen::Dijkstras_Algorithm {

struct Edge;

/// A vertex, despite its name, with what the last calculation found out about it.
struct Vector2D {
    /// The graph's INFINITY, the cost of a vertex to which no way is known. It cannot take that name: the standard
    /// library defines INFINITY as a macro.
    static constexpr float kInfinity = -1;

    int _vertexID;
    bool _deadend = false;
    bool _visited = false;
    float _aggregateCost = kInfinity;
    /// The edge by which the best way arrives.
    const Edge* _edgeWithLowestCost = nullptr;
    std::vector<const Edge*> _edges = {};

    bool IsReached() const { return _aggregateCost != kInfinity; }
    std::string ToString() const;
};

/// It can be followed either way. An edge from a vertex to itself has no second end, and is never followed.
struct Edge {
    /// Numbers the edges of the whole run, from 1.
    static inline int EdgeIDSequencer = 0;

    /// Takes the next number. An end may be null.
    Edge(Vector2D* pointA, Vector2D* pointB, float cost)
        : _pointA(pointA), _pointB(pointB), _cost(cost), _edgeID(++EdgeIDSequencer) {}

    Vector2D* _pointA;
    Vector2D* _pointB;
    float _cost;
    int _edgeID;

    /// Null for a vertex that is not one of its ends.
    Vector2D* GetTheOtherVertex(const Vector2D& vertex) const;
    std::string ToString() const;
};

/// A weighted graph and the shortest ways from one of its vertices to all that can be reached.
class Graph {
public:
    Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    /// Appends the vertex, then voids the last calculation.
    const Vector2D& AddVertex(Vector2D vertex);
    /// Appends the edge, whose ends are vertices of this graph or null, then voids the last calculation.
    void AddEdge(const Edge& edge);
    /// The vertices in the order added; they stay where they are as others are added.
    std::deque<Vector2D>& ListOfNodes() { return _listOfNodes; }
    /// The edges with both ends.
    std::vector<const Edge*> GetEdges() const;
    /// The vertex's edges that lead to vertices not visited yet.
    static std::vector<const Edge*> GetConnectedEdges(const Vector2D& vertex);
    std::vector<const Vector2D*> GetAListOfVisitedNodes() const;
    /// Some vertex has not been visited.
    bool MoreVisitedNodes() const;

    /// -1 without a source.
    int SourceVertexIndex() const { return _sourceNode ? _sourceNode->_vertexID : -1; }
    /// An unknown id changes nothing.
    void SetSourceVertexIndex(int id);
    const Vector2D* SourceVertex() const { return _sourceNode; }
    /// A vertex of another graph changes nothing.
    void SetSourceVertex(const Vector2D& vertex);

    /// False without a source.
    bool CalculateShortestPath();
    /// From the source to the target, after a calculation, by the arriving edges; the target alone when the source
    /// does not reach it, and empty for an id that no vertex has.
    std::vector<const Vector2D*> RetrieveShortestPath(int targetId);

private:
    void Reset();
    Vector2D* FindVertex(int id);
    void PerformCalculationForAllNodes();

    Vector2D* _sourceNode = nullptr;
    std::deque<Vector2D> _listOfNodes;
    std::deque<Edge> _listOfEdges;
};

}  // namespace corvallen::Dijkstras_Algorithm
