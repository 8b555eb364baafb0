#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;

/// The small bar over a ship, for its health or a charge. It is hidden while it is empty.
class GameStageEnemyHealthDisplayer : public Component {
public:
    /// A maximum of 0 or less shows an empty bar.
    void UpdateHealth(float curhealth, float maxhealth);
    void Hide() { UpdateHealth(0, 0); }

    Sprite* m_BackSprite = nullptr;
    Sprite* m_FrontSprite = nullptr;
    Sprite* m_HealthSprite = nullptr;

    void OnFirstFrame() override;
};

}  // namespace corvallen
