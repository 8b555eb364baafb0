/*
 * Closes a panel through the list tab button's handler.
 */
#include "social/pvp/pvp_panel.h"

#include "lobby/game_ui_manager.h"
#include "social/pvp/pvp_ui.h"

namespace corvallen {

void ClosablePVPPanel::OnClickCloseButton() {
    // This also plays the button sound, so none is played here.
    GameUIManager::Instance()->m_PVPUI->OnClickPVPListButton();
}

}  // namespace corvallen
