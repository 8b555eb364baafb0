#include "battle/ships/ai/game_path_manager2.h"

#include <algorithm>
#include <cmath>

namespace corvallen {
namespace {

/// Solves |start + t * way - centre| = radius for the two points where the line meets the circle, and asks whether
/// one of them lies on the way: toward the target, that is its x and its y offset from the start are each positive
/// exactly when the target's are, and nearer than the target. A meeting point at the start itself therefore counts
/// for a way toward lower x and lower or equal y. Unlike a slope y = m x + c, this also holds for a way that runs
/// straight up or down, which is tested like any other.
bool CrossesCircle(Vec2 start, Vec2 way, Vec2 centre, float radius) {
    const Vec2 offset = start - centre;
    const float lengthSquared = glm::dot(way, way);
    const float along = -glm::dot(offset, way);
    const float discriminant = along * along - lengthSquared * (glm::dot(offset, offset) - radius * radius);
    if (discriminant <= 0) return false;

    const float half = std::sqrt(discriminant);
    const auto isOnTheWay = [&](float scaledT) {
        const Vec2 reach = way * (scaledT / lengthSquared);
        const bool toward = (reach.x > 0) == (way.x > 0) && (reach.y > 0) == (way.y > 0);
        return toward && glm::dot(reach, reach) < lengthSquared;
    };
    return isOnTheWay(along - half) || isOnTheWay(along + half);
}

/// Farther than any turn point of a battle.
constexpr float kFar = 99999;

}  // namespace

void GamePathManager2::Init() {
    GraphManager.emplace();
    const int count = static_cast<int>(m_TurnPointList.size());
    for (int i = 0; i < count; ++i) GraphManager->AddPoint(i);
    // From each point to itself as well, an edge that leads nowhere.
    for (int i = 0; i < count; ++i) {
        for (int j = i; j < count; ++j) {
            if (CollideWithLine(TurnPoint(i), TurnPoint(j))) continue;
            GraphManager->AddEdge(i, j, PlaneDistance(TurnPoint(i), TurnPoint(j)));
        }
    }
}

bool GamePathManager2::CollideWithLine(Vec3 start, Vec3 target) const {
    return std::ranges::any_of(m_ColliderList, [&](const CircleCollider* circle) {
        return CrossesCircle(Vec2(start), Vec2(target - start), Vec2(circle->Position()), circle->m_Radius);
    });
}

Vec3 GamePathManager2::GetTargetPos(Vec3 start, Vec3 target) {
    const Vec3 straight{target.x, target.y, start.z};
    // Before `Init` there is no graph to ask, and a blocked way would have nothing to follow: head straight on.
    if (!GraphManager || !CollideWithLine(start, target)) return straight;

    const auto& path = GraphManager->GetPath(NearestVisibleTurnPoint(start), NearestVisibleTurnPoint(target));
    LastPath = path;
    if (path.empty()) return straight;
    const auto farthest =
        std::find_if(path.rbegin(), path.rend(), [&](int index) { return !CollideWithLine(start, TurnPoint(index)); });
    return farthest == path.rend() ? start : Vec3(Vec2(TurnPoint(*farthest)), start.z);
}

// From a place that sees none, such as the inside of an island, the first turn point serves.
int GamePathManager2::NearestVisibleTurnPoint(Vec3 from) const {
    int nearest = 0;
    float least = kFar;
    for (int index = 0; index < std::ssize(m_TurnPointList); ++index) {
        const float distance = PlaneDistance(from, TurnPoint(index));
        if (distance >= least || CollideWithLine(from, TurnPoint(index))) continue;
        nearest = index;
        least = distance;
    }
    return nearest;
}

void GamePathNode::OnCreate() {
    if (auto* paths = GamePathManager2::Instance()) paths->SetTurnPoint(GetNode());
}

}  // namespace corvallen
