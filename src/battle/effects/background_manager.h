#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Camera;
class Sprite;

/// Drifts a cloud to the left and brings it back on the right once it is well out of the view.
class SkyMover : public Component {
public:
    Camera* m_GameCamera = nullptr;
    Sprite* m_Sprite = nullptr;
    float m_MoveSpeed = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Makes the circle colliders below its node known to the opponent's route planning.
class BackgroundLandObject : public Component {
public:
    void OnCreate() override;
};

/// The battle's sea, its decoration sets and the ring of obstacles round the arena. It picks a sea pattern when it is
/// created; the battle then shows one set and builds the ring, once.
class BackgroundManager : public Component {
public:
    /// 1 and 2 are the sea patterns, and hide the clouds; any other type changes nothing.
    void InitBackground(int type);
    void SetBackgroundColor(Color color);
    /// Shows that set, counted from 0; an unknown one leaves the sea bare.
    void SetBackgroundObject(int type);
    void SetRandomBackgroundObject();
    void InitLineObstacle(float radius);

    Sprite* m_BackgroundSprite = nullptr;
    Sprite* m_RegionCircle = nullptr;
    Template<> ObstacleLineObject;
    std::vector<SkyMover*> m_SkyMoverList;
    std::vector<Node*> m_BackgroundObjectList;

    void OnCreate() override;
};

}  // namespace corvallen
