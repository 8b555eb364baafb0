#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class Sprite;
class SubShipDisplayUIObject;

/// The player's fleet in the harbour, as it will sail: the flagship, and the escort slots where the formation puts
/// them. A change of formation travels with the next save.
class MainUIShipDisplayer : public Component {
public:
    Label* m_TitleLabel = nullptr;
    Label* m_TacticLabel = nullptr;
    Sprite* m_PlayerShipSprite = nullptr;
    /// In slot order.
    std::vector<SubShipDisplayUIObject*> m_SubShipUIDisplayObject;
    /// The formation shown.
    int m_DisplayTacticIndex = 0;

    void OnCreate() override;
    void Init();
    void UpdateUI();

    void OnClickNextTactic() { CycleTactic(1); }
    void OnClickPrevTactic() { CycleTactic(-1); }
    void OnClickShipImage();
    bool OnEscapePress() const { return false; }

private:
    void CycleTactic(int step);
    Routine RedrawAfter(float seconds);
};

}  // namespace corvallen
