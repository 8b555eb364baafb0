#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;

/// The circle under a ship that shows how far it reaches.
class GamePlayRangeDisplayer : public Component {
public:
    Sprite* m_CircleSprite = nullptr;

    /// Gives the circle that radius, in world units.
    void Init(float range);
    void UpdateUI(bool show);
};

}  // namespace corvallen
