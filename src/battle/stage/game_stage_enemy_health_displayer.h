#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;

/// The small bar over a ship, for its health or a charge. It is hidden while it is empty.
class GameStageEnemyHealthDisplayer : public Component {
public:
    /// Clips the fill to the share of its width; past the maximum the whole fill shows.
    void UpdateHealth(float curhealth, float maxhealth);
    void Hide() { UpdateHealth(0, 0); }

    Sprite* m_BackSprite = nullptr;
    Sprite* m_FrontSprite = nullptr;
    /// The fill, drawn as far as its clip rectangle reaches.
    Sprite* m_HealthSprite = nullptr;

    void OnFirstFrame() override;
};

}  // namespace corvallen
