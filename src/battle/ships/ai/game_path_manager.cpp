/*
 * Finds a way between two world positions over a square grid of free and blocked cells. `InitPath`
 * lays the grid anew, `SetObstacle` then blocks cells in it, and `GetTargetPos` runs a search and
 * turns the result into a position to head for. A search moves nodes from the head of the open
 * list to the closed one and links their neighbours. The lists and the `prev_node` chains point
 * into `m_Nodes`, so a result lasts only until the next search.
 */
#include "battle/ships/ai/game_path_manager.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace corvallen {
namespace {

using PathNode = GamePathManager::PathNode;

// Caps one search: with eight neighbours each, at most 801 nodes are made, which bounds the linear
// scans of `FindIn`.
constexpr int kMostExpansions = 100;
constexpr std::array<glm::ivec2, 8> kDirections{{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

PathNode* FindIn(PathNode* head, int x, int y) {
    for (PathNode* node = head; node; node = node->next_node) {
        if (node->x == x && node->y == y) return node;
    }
    return nullptr;
}

/// Hangs the child on the parent if that is a shorter way to it.
bool Shorten(PathNode& child, PathNode& parent) {
    // An equally long way changes nothing: a parent of degree 3 offers 4, which replaces 5 but not
    // 4. The start, at 0, therefore never gets a `prev_node`.
    if (parent.degree + 1 >= child.degree) return false;
    child.prev_node = &parent;
    child.degree = parent.degree + 1;
    child.value_factor = child.distance + static_cast<float>(child.degree);
    return true;
}

}  // namespace

void GamePathManager::InitPath(float size) {
    m_MaxSize = size;
    // A size below zero makes an empty grid rather than one of a negative count, which could not be made.
    m_CellCount = std::max(0, Truncate(size / m_CellSize));
    m_CellData.assign(m_CellCount, std::vector<int>(m_CellCount, kFree));
}

void GamePathManager::SetObstacle(Vec3 position, float radius) {
    const Cell centre = CellOf(position);
    const int reach = Truncate(radius / m_CellSize);
    // With cells of 2, a radius of 3 reaches one cell each way, a block of 3 by 3. A square wholly
    // off the grid leaves `first` beyond `last` and blocks nothing.
    const Cell first = glm::max(centre - reach, 1);
    const Cell last = glm::min(centre + reach, m_CellCount - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) m_CellData[x][y] = kBlocked;
    }
}

const PathNode* GamePathManager::GetPath(Vec3 target, Vec3 start) {
    const Cell goal = CellOf(target);
    const Cell origin = CellOf(start);
    // The nodes of the last search go now, so the last result must not point to them.
    LastestPath = nullptr;
    m_Nodes = {PathNode{.x = origin.x, .y = origin.y}};
    open = &m_Nodes.front();
    closed = nullptr;

    best = nullptr;
    NodeStack.clear();
    for (int expansions = 0; expansions < kMostExpansions && open; ++expansions) {
        best = open;
        // Read before `next_node` is relinked, since the same field chains the closed list.
        open = best->next_node;
        best->next_node = closed;
        closed = best;
        if (Cell(best->x, best->y) == goal) break;
        // Only a start without a free neighbour gives null; after a later dead end the next open
        // node has its turn.
        if (!MakeChild(*best, goal) && expansions == 0) return nullptr;
    }
    return best;
}

Vec3 GamePathManager::GetTargetPos(Vec3 target, Vec3 start) {
    LastestPath = GetPath(target, start);
    for (const PathNode* node = LastestPath; node && node->prev_node; node = node->prev_node) {
        // Walking back along S, A, B, C, it is B whose second predecessor is the start, the front
        // of `m_Nodes`.
        if (node->prev_node->prev_node == &m_Nodes.front()) return {Vec2(ConvertIndexToPos(node->x, node->y)), start.z};
    }
    return start;
}

Vec3 GamePathManager::ConvertIndexToPos(int x, int y) const {
    return {m_CellSize * x - m_MaxSize / 2, m_MaxSize / 2 - m_CellSize * y, 0};
}

bool GamePathManager::IsAvailableCell(int x, int y) const {
    return x > 0 && x < m_CellCount && y > 0 && y < m_CellCount && m_CellData[x][y] == kFree;
}

PathNode* GamePathManager::IsOpen(int x, int y) const {
    return FindIn(open, x, y);
}

PathNode* GamePathManager::IsClosed(int x, int y) const {
    return FindIn(closed, x, y);
}

std::vector<GamePathManager::DebugMark> GamePathManager::DebugDrawing() const {
    std::vector<DebugMark> marks;
    for (int x = 0; x < m_CellCount; ++x) {
        for (int y = 0; y < m_CellCount; ++y) {
            const Color color = m_CellData[x][y] == kBlocked ? kRed : kGreen;
            marks.push_back({DebugMark::Shape::Cube, ConvertIndexToPos(x, y), color});
        }
    }
    for (const PathNode* node = LastestPath; node; node = node->prev_node) {
        marks.push_back({DebugMark::Shape::Sphere, ConvertIndexToPos(node->x, node->y)});
    }
    return marks;
}

GamePathManager::Cell GamePathManager::CellOf(Vec3 position) const {
    // With size 40 and cells of 2, (3, 5) falls in cell (11, 7), whose corner is (2, 6); y flips
    // because rows count downward.
    return {Truncate((position.x + m_MaxSize / 2) / m_CellSize), Truncate((m_MaxSize / 2 - position.y) / m_CellSize)};
}

bool GamePathManager::MakeChild(PathNode& node, Cell goal) {
    const auto neighbour = [&](int direction) { return Cell(node.x, node.y) + kDirections[direction]; };
    std::array<int, kDirections.size()> order;
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int direction) {
        const Cell way = goal - neighbour(direction);
        return std::abs(way.x) + std::abs(way.y);
    });

    bool anyFree = false;
    for (const int direction : order) {
        const Cell cell = neighbour(direction);
        if (!IsAvailableCell(cell.x, cell.y)) continue;
        ExtendNode(node, cell, goal, direction);
        anyFree = true;
    }
    return anyFree;
}

void GamePathManager::ExtendNode(PathNode& node, Cell cell, Cell goal, int direction) {
    PathNode*& child = node.Direct[direction];
    if ((child = IsOpen(cell.x, cell.y))) {
        Shorten(*child, node);
    } else if ((child = IsClosed(cell.x, cell.y))) {
        // A closed node may already have passed its old degree on to neighbours, whereas an open
        // one has not been expanded yet.
        if (Shorten(*child, node)) MakeSort(*child);
    } else {
        const Vec2 way(goal - cell);
        // Squared, it is 25 at five cells and 16 at four, against 1 for each step, so nearness to
        // the goal outweighs a short way.
        const float distance = glm::dot(way, way);
        // Appending to a deque moves no element, so `node`, `child` and the list pointers stay
        // valid.
        child = &m_Nodes.emplace_back(PathNode{.degree = node.degree + 1,
                                               .distance = distance,
                                               .value_factor = distance + static_cast<float>(node.degree + 1),
                                               .x = cell.x,
                                               .y = cell.y,
                                               .prev_node = &node});
        // Ahead of the first node that is no better, so ahead of equal ones.
        PathNode** link = &open;
        while (*link && (*link)->value_factor < child->value_factor) link = &(*link)->next_node;
        child->next_node = *link;
        *link = child;
    }
}

// Hands a shorter way on to the node's descendants. Below the node itself it looks no further than an empty slot.
void GamePathManager::MakeSort(PathNode& node) {
    NodeStack = {&node};
    while (!NodeStack.empty()) {
        PathNode& parent = *NodeStack.back();
        NodeStack.pop_back();
        for (PathNode* child : parent.Direct) {
            if (!child && &parent != &node) break;
            // Slots can point back at each other, yet this ends, as a node is pushed only when its
            // degree drops.
            if (child && Shorten(*child, parent)) NodeStack.push_back(child);
        }
    }
}

}  // namespace corvallen
