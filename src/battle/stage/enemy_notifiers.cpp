/*
 * Keeps markers near the screen's edge for things that lie beyond it. Each update collects world
 * positions, hides the markers of one list and then shows as many as there are positions off the
 * screen. Markers are never destroyed here: a list grows to the largest number needed at once and
 * is reused from its start.
 */
#include "battle/stage/enemy_notifiers.h"

#include "battle/stage/game_stage_enemy_object.h"
#include "engine/render/camera.h"

namespace corvallen {
namespace {

constexpr int kWidth = static_cast<int>(kScreenSize.x);
constexpr int kHeight = static_cast<int>(kScreenSize.y);
constexpr int kSideMargin = 50;
constexpr Rect kScreen{{0, 0}, kScreenSize};
// Clear of the HUD's bars above and its buttons below.
constexpr Rect kMarkerArea{{kSideMargin, kHeight / 5}, {kWidth - kSideMargin, kHeight - kHeight / 7}};

/// One marker, number `used`, for a point beyond the screen; nothing for a point on it.
void MarkOffScreen(Vec3 worldpos, const Camera& camera, const Template<>& build, std::vector<Node*>& markers,
                   std::size_t& used, Node& parent) {
    const Vec2 point = camera.WorldToScreen(worldpos);
    // Tested against the whole screen, not the marker area, so a ship behind the HUD's bars but
    // still on the screen gets no marker.
    if (kScreen.Contains(point)) return;
    // `used` never passes the list's size: at equality one marker is added, which the next line
    // then takes.
    if (used == markers.size()) markers.push_back(&Instantiate(build, parent));

    Node& marker = *markers[used++];
    const Vec3 place = Canvas::FromScreen(glm::clamp(point, kMarkerArea.min, kMarkerArea.max));
    marker.SetPosition(place);
    // The place is read as a direction from the canvas's origin, so the marker turns by where it
    // stands itself and not by the ship's exact bearing. Level with the origin on the right, the
    // angle is 0.
    marker.SetAngle(SignedPlaneAngle(kRight, place));
    marker.SetActive(true);
}

/// Hides every marker, then shows one for each wanted thing that lies beyond the screen.
void MarkAll(std::span<const Vec3> places, const Camera& camera, const Template<>& build, std::vector<Node*>& markers,
             Node& parent) {
    for (Node* marker : markers) marker->SetActive(false);
    std::size_t used = 0;
    for (const Vec3 place : places) MarkOffScreen(place, camera, build, markers, used, parent);
}

// `isWanted` may be a pointer to a data member or to a member function, as std::invoke takes both;
// the callers pass one of each.
std::vector<Vec3> PlacesOf(std::span<GameStageEnemyObject* const> enemies, auto isWanted) {
    std::vector<Vec3> places;
    for (const GameStageEnemyObject* enemy : enemies) {
        if (std::invoke(isWanted, enemy)) places.push_back(enemy->Position());
    }
    return places;
}

}  // namespace

void GameStageEnemyNotifierManager::UpdateTargetUI(std::span<GameStageEnemyObject* const> enemylist) {
    MarkAll(PlacesOf(enemylist, &GameStageEnemyObject::m_Marked), *m_GameCamera, m_MarkUIObject, m_MarkUIList,
            GetNode());
}

// Item ships need a list of their own, because MarkAll hides its whole list first and would wipe
// out the target markers. A marked item ship gets a marker from both.
void GameStageEnemyNotifierManager::UpdateItemShipTargetUI(std::span<GameStageEnemyObject* const> enemylist) {
    MarkAll(PlacesOf(enemylist, &GameStageEnemyObject::IsItemShip), *m_GameCamera, m_ItemShipMarkUIObject,
            m_ItemShipMarkUIList, GetNode());
}

void GameEnemyNotifier::UpdateTargetUI(std::span<Node* const> enemylist) {
    std::vector<Vec3> places;
    for (const Node* enemy : enemylist) places.push_back(enemy->Position());
    MarkAll(places, *m_GameCamera, m_MarkUIObject, m_MarkUIList, GetNode());
}

}  // namespace corvallen
