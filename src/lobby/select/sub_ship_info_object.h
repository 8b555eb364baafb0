#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "lobby/purchase.h"

namespace corvallen {

class Sprite;
class SubShipSelectUI;

/// An escort's card. In the panel it offers to equip the escort and, once that sails, to upgrade it. A card without a
/// panel only informs, and needs none of the buttons.
class SubShipInfoObject : public Component {
public:
    Sprite* m_ShipImage = nullptr;
    Label* m_ShipNameLabel = nullptr;
    /// May be left out.
    Label* m_ShipLevelLabel = nullptr;
    Label* m_DescriptionLabel = nullptr;
    Label* m_SpecialDescriptionLabel = nullptr;
    /// Mark k shows for grade k + 1.
    std::vector<Node*> m_GradeMarkObjectList;
    Node* m_SelectButton = nullptr;
    /// The upgrade for gold, and for any other currency.
    Node* m_UpgradeButton = nullptr;
    Label* m_UpgradeCostLabel = nullptr;
    Node* m_UpgradeGoldButton = nullptr;
    Label* m_UpgradeGoldCostLabel = nullptr;
    Node* m_UpgradeCompleteButton = nullptr;

    void Init(SubShipSelectUI* panel, int index);
    /// Nothing: `Init` draws the card.
    void UpdateUI() {}
    void OnClickSelect();
    void OnClickUpgrade();

private:
    void ShowActions(bool equipped);
    PriceButtons UpgradeButtons() const {
        return {m_UpgradeButton, m_UpgradeCostLabel, m_UpgradeGoldButton, m_UpgradeGoldCostLabel};
    }

    SubShipSelectUI* m_SubshipSelectUI = nullptr;
    int m_ShipIndex = 0;
};

}  // namespace corvallen
