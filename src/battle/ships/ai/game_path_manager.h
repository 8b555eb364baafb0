#pragma once

#include <array>
#include <deque>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/math.h"
#include "engine/scene/scenes.h"

namespace corvallen {

/// A best-first way finder on a square grid round the origin. Cell (0, 0) is at the top left; its row and its column
/// are never entered. The battle uses `GamePathManager2` instead.
class GamePathManager : public Component, public SceneSingleton<GamePathManager> {
public:
    /// A cell that a search has reached. It lives until the next search.
    struct PathNode {
        /// Steps from the start.
        int degree = 0;
        /// To the goal, in cells and squared.
        float distance = 0;
        /// `distance` + `degree`, by which the open list is sorted.
        float value_factor = 0;
        int x = 0;
        int y = 0;
        /// The neighbours that were reached from here, by direction.
        std::array<PathNode*, 8> Direct{};
        PathNode* prev_node = nullptr;
        /// The next node of the open or the closed list.
        PathNode* next_node = nullptr;
    };

    /// One shape of the debug drawing.
    struct DebugMark {
        enum class Shape { Cube, Sphere };
        Shape shape = Shape::Cube;
        Vec3 at{};
        Color color = kWhite;
    };
    /// The side of a cell's cube and the radius of a node's sphere in the debug drawing.
    static constexpr float kDebugMarkSize = 0.2f;

    float m_CellSize = 2;
    /// The end of the path that the last search found.
    const PathNode* LastestPath = nullptr;

    /// Makes a free grid with sides of that length.
    void InitPath(float size);
    /// Blocks the square of cells round the position.
    void SetObstacle(Vec3 position, float radius);

    /// The goal's node or, when the search gives up, the last one it tried; null when the start is walled in.
    const PathNode* GetPath(Vec3 target, Vec3 start);
    /// The cell two steps along the path, with the start's z; the start when the path is shorter.
    Vec3 GetTargetPos(Vec3 target, Vec3 start);

    float GetCellSize() const { return m_CellSize; }
    /// The cell's top left corner.
    Vec3 ConvertIndexToPos(int x, int y) const;
    bool IsAvailableCell(int x, int y) const;
    PathNode* IsOpen(int x, int y) const;
    PathNode* IsClosed(int x, int y) const;

    /// What a debug view draws: a cube at every cell's corner, red when blocked and green when free, then a sphere at
    /// every node of the last result, from its end back to the start.
    std::vector<DebugMark> DebugDrawing() const;

private:
    using Cell = glm::ivec2;

    Cell CellOf(Vec3 position) const;
    /// False when no neighbour is free.
    bool MakeChild(PathNode& node, Cell goal);
    void ExtendNode(PathNode& node, Cell cell, Cell goal, int direction);
    void MakeSort(PathNode& node);

    static constexpr int kFree = 0;
    static constexpr int kBlocked = 1;

    float m_MaxSize = 40;
    int m_CellCount = 0;
    /// `kFree` or `kBlocked`, by [x][y].
    std::vector<std::vector<int>> m_CellData;
    std::deque<PathNode> m_Nodes;
    /// The head of the open list, the most promising first.
    PathNode* open = nullptr;
    /// The node taken last from the open list.
    PathNode* best = nullptr;
    /// The head of the closed list, the newest first.
    PathNode* closed = nullptr;
    /// The nodes whose descendants a shorter way is still to be handed on to.
    std::vector<PathNode*> NodeStack;
};

}  // namespace corvallen
