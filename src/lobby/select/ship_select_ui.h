#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class ShipSelectUI;
class ShipSelectUI_Object;
class Sprite;
class SubShipScroller;

/// Shows what a flagship's next level gains and costs, and buys it on OK.
class ShipSelectUI_UpgradeConfirm_PopUp : public Component {
public:
    ShipSelectUI* m_ShipSelectUI = nullptr;
    Label* m_TitleText = nullptr;
    Label* m_ContentText_Attack = nullptr;
    Label* m_ContentText_Defend = nullptr;
    Label* m_ContentText_Movement = nullptr;
    Label* m_ContentValue_Attack = nullptr;
    Label* m_ContentValue_Defend = nullptr;
    Label* m_ContentValue_Movement = nullptr;
    Label* m_OkLabel = nullptr;
    Label* m_CancleLabel = nullptr;
    Sprite* m_ShipImage = nullptr;
    Label* m_LevelLabel = nullptr;
    Sprite* m_CostIcon = nullptr;
    Label* m_CostLabel = nullptr;

    void ShowPopup(int shipIndex);
    void HidePopup() { SetActive(false); }
    void OnClickOk();
    void OnClickCancle();
    bool OnEscapePress();

    void OnCreate() override;

private:
    int m_ShipIndex = 0;
};

/// The lobby's flagship tab: a carousel with a card for every ship of the balance, in display order.
class ShipSelectUI : public Component {
public:
    ShipSelectUI_UpgradeConfirm_PopUp* m_UpgradeConfirmPopUp = nullptr;
    SubShipScroller* m_SubShipScroller = nullptr;
    Template<ShipSelectUI_Object> m_ShipUIObject;
    std::vector<ShipSelectUI_Object*> m_ShipUIObjectList;
    /// The selected ship when the panel was last built, and its place on the carousel.
    int m_CurShipIndex = 0;
    int m_CurShipDisplayIndex = 0;
    bool m_InitFlag = false;

    /// Makes the cards the first time, and turns to the selected ship.
    void InitUI();
    void UpdateUI();
    void DisplayUpgradeEffect(int shipIndex);
    void OnClickClose();
    bool OnEscapePress() { return m_UpgradeConfirmPopUp->OnEscapePress(); }

private:
    void CreateCards();
};

}  // namespace corvallen
