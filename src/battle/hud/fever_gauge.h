#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;

/// Shows how near the whirlpools are to being ready.
class FeverGauge : public Component {
public:
    /// Each call eases the fill half of the way. A gauge without a maximum is full.
    void UpdateUI(float gauge, float maxGauge);

    Sprite* m_GaugeSprite = nullptr;
    Node* m_FullEffect = nullptr;

    void OnCreate() override;

private:
    float curdisplayval = 0;
};

}  // namespace corvallen
