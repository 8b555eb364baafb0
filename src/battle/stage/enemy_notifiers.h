#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Camera;
class GameStageEnemyObject;

/// Markers of one look that point from the screen's edge at things beyond it. Each round is `Begin`, `Mark` for every
/// thing, `End`; the markers are kept from round to round.
class EdgeMarkers {
public:
    void Begin() { m_Used = 0; }
    /// Nothing for a point on the screen. `parent` is a UI node.
    void Mark(Vec3 worldpos, const Camera& camera, Node& parent);
    void End();

    /// Points along +x.
    Template<> m_Template;

private:
    std::vector<Node*> m_Markers;
    std::size_t m_Used = 0;
};

/// Marks a stage's targets and item ships while they are off the screen. Its node belongs under the canvas.
class GameStageEnemyNotifierManager : public Component {
public:
    void UpdateTargetUI(std::span<GameStageEnemyObject* const> enemylist);
    void UpdateItemShipTargetUI(std::span<GameStageEnemyObject* const> enemylist);

    Camera* m_GameCamera = nullptr;
    EdgeMarkers m_MarkUI;
    EdgeMarkers m_ItemShipMarkUI;
};

/// Marks the rival's flagship while it is off the screen. Its node belongs under the canvas.
class GameEnemyNotifier : public Component {
public:
    void UpdateTargetUI(std::span<Node* const> enemylist);

    Camera* m_GameCamera = nullptr;
    EdgeMarkers m_MarkUI;
};

}  // namespace corvallen
