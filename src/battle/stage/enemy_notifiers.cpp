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

void MarkEnemies(EdgeMarkers& markers, std::span<GameStageEnemyObject* const> enemies, auto isWanted,
                 const Camera& camera, Node& parent) {
    markers.Begin();
    for (const GameStageEnemyObject* enemy : enemies) {
        if (std::invoke(isWanted, enemy)) markers.Mark(enemy->Position(), camera, parent);
    }
    markers.End();
}

}  // namespace

void EdgeMarkers::Mark(Vec3 worldpos, const Camera& camera, Node& parent) {
    const Vec2 point = camera.WorldToScreen(worldpos);
    if (kScreen.Contains(point)) return;
    if (m_Used == m_Markers.size()) m_Markers.push_back(&Instantiate(m_Template, parent));

    Node& marker = *m_Markers[m_Used++];
    const Vec3 place = Canvas::FromScreen(glm::clamp(point, kMarkerArea.min, kMarkerArea.max));
    marker.SetPosition(place);
    marker.SetAngle(SignedPlaneAngle(kRight, place));
    marker.SetActive(true);
}

void EdgeMarkers::End() {
    for (Node* marker : std::span(m_Markers).subspan(m_Used)) marker->SetActive(false);
}

void GameStageEnemyNotifierManager::UpdateTargetUI(std::span<GameStageEnemyObject* const> enemylist) {
    MarkEnemies(m_MarkUI, enemylist, &GameStageEnemyObject::m_Marked, *m_GameCamera, GetNode());
}

void GameStageEnemyNotifierManager::UpdateItemShipTargetUI(std::span<GameStageEnemyObject* const> enemylist) {
    MarkEnemies(m_ItemShipMarkUI, enemylist, &GameStageEnemyObject::IsItemShip, *m_GameCamera, GetNode());
}

void GameEnemyNotifier::UpdateTargetUI(std::span<Node* const> enemylist) {
    m_MarkUI.Begin();
    for (const Node* enemy : enemylist) m_MarkUI.Mark(enemy->Position(), *m_GameCamera, GetNode());
    m_MarkUI.End();
}

}  // namespace corvallen
