#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Sprite;
class SubShipSelectUI;

/// One escort slot of a fleet display: locked, empty, or showing its escort.
class SubShipDisplayUIObject : public Component {
public:
    Node* m_LockedUISprite = nullptr;
    Node* m_NotEquipedUISprite = nullptr;
    Sprite* m_ShipSprite = nullptr;

    /// From 1.
    int SlotIndex = 0;
    int CurSelectedSubShipIndex = 0;
    /// Not read.
    SubShipSelectUI* m_SubShipSelectUI = nullptr;

    void Init(int slotIndex) { SlotIndex = slotIndex; }
    void UpdateUI(bool locked, bool equipped, int shipIndex);
    /// In the player's own fleet: offers the next slot, opens the escort tab, or on that tab takes the escort out.
    void OnClickShip();

private:
    bool m_LockedFlag = false;
    bool m_EquipFlag = false;
};

/// Asks whether to buy the slot after the last one bought, if there is one.
void OfferNextSubShipSlot();

}  // namespace corvallen
