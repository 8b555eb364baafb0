/*
 * Moves the lobby tour from one overlay to the next. A handler swaps the overlays and, where the
 * next step explains another screen, also switches the lobby to that screen. No step counter is
 * kept, so a handler assumes that its own overlay is the one showing.
 */
#include "lobby/tutorial/main_tutorial.h"

#include <algorithm>

#include "foundation/constant_codes.h"
#include "foundation/managers.h"
#include "lobby/game_ui_manager.h"
#include "lobby/main_ui.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

// Hiding comes first, so the two overlays are never active together.
void Advance(Node* from, Node* to) {
    from->SetActive(false);
    to->SetActive(true);
}

}  // namespace

void MainTutorial::StartTutorial() {
    m_StartTutorialGameObject->SetActive(true);
}

// Derived from the children's active state, so it needs no reset; any active direct child counts,
// which is why the overlays must sit directly under this node.
bool MainTutorial::IsRunning() const {
    return std::ranges::any_of(GetNode().Children(), &Node::IsActiveSelf);
}

void MainTutorial::OnClickStartTutorial() {
    Advance(m_StartTutorialGameObject, m_CharacterGameObject);
}

void MainTutorial::OnClickCharacter() {
    Advance(m_CharacterGameObject, m_TacticGameObject);
}

void MainTutorial::OnClickGameStart() {
    Advance(m_CharacterGameObject, m_ShipGameObject);
}

void MainTutorial::OnTactic() {
    Advance(m_TacticGameObject, m_ShipGameObject);
    GameUIManager::Instance()->m_MainUI->ChangePanel(MainUI::kShipPanel);
}

void MainTutorial::OnClickShip() {
    Advance(m_ShipGameObject, m_SubShipGameObject);
    GameUIManager::Instance()->m_MainUI->ChangePanel(MainUI::kSubShipPanel);
}

void MainTutorial::OnClickSubShip() {
    Advance(m_SubShipGameObject, m_ReadyGameObject);
}

void MainTutorial::OnClickReady() {
    Advance(m_ReadyGameObject, m_SelectStageGameObject);
    GameUIManager::Instance()->SwitchToStageSelectManager();
}

// Stage 1 and the normal mode are in place before the shop is switched in.
void MainTutorial::OnStageSelect() {
    Advance(m_SelectStageGameObject, m_ItemBuyGameObject);
    Managers::UserData()->SelectedStageIndex = 1;
    Managers::UserData()->SelectedGameType = Constant::VX730_GAMEMODE_STAGE_NORMAL;
    GameUIManager::Instance()->SwitchToGameShopManager();
}

}  // namespace corvallen
