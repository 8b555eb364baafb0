#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Camera;
class GameStageEnemyObject;

/// Marks a stage's targets and item ships while they are off the screen. Its node belongs under the canvas.
class GameStageEnemyNotifierManager : public Component {
public:
    void UpdateTargetUI(std::span<GameStageEnemyObject* const> enemylist);
    void UpdateItemShipTargetUI(std::span<GameStageEnemyObject* const> enemylist);

    Camera* m_GameCamera = nullptr;
    /// The canvas maps screen points by itself, so no camera is needed for the markers; this stays empty.
    Camera* m_UICamera = nullptr;
    /// The markers point along their +x; they are made as they are first needed and kept from step to step.
    Template<> m_MarkUIObject;
    std::vector<Node*> m_MarkUIList;
    Template<> m_ItemShipMarkUIObject;
    std::vector<Node*> m_ItemShipMarkUIList;
};

/// Marks the rival's flagship while it is off the screen. Its node belongs under the canvas.
class GameEnemyNotifier : public Component {
public:
    void UpdateTargetUI(std::span<Node* const> enemylist);

    Camera* m_GameCamera = nullptr;
    /// As the stage's markers.
    Camera* m_UICamera = nullptr;
    Template<> m_MarkUIObject;
    std::vector<Node*> m_MarkUIList;
};

/// A marker's own part, which does nothing.
class GameStageEnemyNotifier : public Component {};

}  // namespace corvallen
