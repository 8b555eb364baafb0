/*
 * Draws one escort slot and turns a tap on it into an offer, a change of tab or the removal of its
 * escort. A tap is judged by the flags that the last UpdateUI stored, so it follows what the slot
 * showed.
 */
#include "lobby/select/sub_ship_display_ui_object.h"

#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/images/image_resource_manager.h"
#include "foundation/managers.h"
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "online/player/user_data_manager.h"

namespace corvallen {

void SubShipDisplayUIObject::UpdateUI(bool locked, bool equipped, int shipIndex) {
    m_LockedFlag = locked;
    m_EquipFlag = equipped;
    CurSelectedSubShipIndex = shipIndex;

    m_LockedUISprite->SetActive(locked);
    m_NotEquipedUISprite->SetActive(!equipped);
    m_ShipSprite->SetActive(equipped);
    if (!equipped) return;
    // The escort may be another player's, and so any number.
    m_ShipSprite->SetSpriteIfKnown(ImageResourceManager::GetMainUISubShipImageName(shipIndex));
    m_ShipSprite->UseNaturalSize();
}

void SubShipDisplayUIObject::OnClickShip() {
    PlayButtonFX();
    MainUI& screen = *GameUIManager::Instance()->m_MainUI;
    // A locked slot makes its offer on whichever panel is open. Otherwise a tap elsewhere only
    // opens the escort tab, and it takes a tap there to remove an escort; an empty slot on that
    // tab does nothing but redraw.
    if (m_LockedFlag) {
        OfferNextSubShipSlot();
    } else if (screen.CurMode != MainUI::kSubShipPanel) {
        screen.ChangePanel(MainUI::kSubShipPanel);
    } else if (m_EquipFlag) {
        UserSubShipData escort = Managers::UserData()->GetUserSubShipData(CurSelectedSubShipIndex);
        escort.IsSelect = 0;
        Managers::UserData()->SetUserSubShipData(escort);
    }
    screen.UpdateUI();
}

void OfferNextSubShipSlot() {
    constexpr int kOffers[] = {Constant::VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT2,
                               Constant::VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT3,
                               Constant::VX730_POPUP_MESSAGE_SUBSHIP_OPEN_SLOT4};
    // With 1 slot bought the offer is for slot 2, and with 3 for slot 4; 0 and 4 offer nothing.
    const int bought = Managers::UserData()->SubShipEquipAvailableSlotCount;
    if (bought < 1 || bought > std::ssize(kOffers)) return;
    GameUIManager::Instance()->LoadUIRootAlertView(kOffers[bought - 1]);
}

}  // namespace corvallen
