#pragma once

#include "engine/scene/component.h"

// Escorts as a list with a details popup. The lobby shows them as cards instead, so no screen uses these at present.
namespace corvallen {

class Label;
class Sprite;
class SubShipSelectUI;

/// A row of the list. Unlike a card, it equips without regard to the captain's slots.
class SubShipUIObject : public Component {
public:
    Label* m_NameLabel = nullptr;
    Label* m_SelectLabel = nullptr;
    Label* m_SelectedLabel = nullptr;
    Sprite* m_ShipSprite = nullptr;
    Node* m_SelectButton = nullptr;
    Node* m_SelectedButton = nullptr;

    void Init(SubShipSelectUI& panel);
    void UpdateUI(int index);
    void OnClickSelectButton();
    void OnClickShowInfo();

    SubShipSelectUI* m_SubShipSelectUI = nullptr;
    int CurSubShipIndex = 0;
};

/// An escort's details and its upgrade.
class SubShipUpgradePopup : public Component {
public:
    Label* m_TitleLabel = nullptr;
    Label* m_ShipNameLabel = nullptr;
    Label* m_LevelLabel = nullptr;
    Label* m_UpgradeCostLabel = nullptr;
    Label* m_DescriptionLabel = nullptr;
    Label* m_SpecialLabel = nullptr;
    Sprite* m_UISprite = nullptr;
    Node* m_UpgradeButton = nullptr;
    Node* m_MaxButton = nullptr;

    void ShowUI(int subShipIndex);
    void HideUI() { SetActive(false); }
    void OnClickUpgradeButton();
    void OnClickCloseButton();
    bool OnEscapePress();

    void OnCreate() override;

    int CurSubShipIndex = 0;
};

}  // namespace corvallen
