#pragma once

#include "engine/scene/component.h"

namespace corvallen {

/// The first-run tour of the lobby: a chain of overlays, from the greeting to the item shop of stage 1. The overlay
/// that is shown is all its state; the last one sets `TutorialFlagV119`. Each handler leaves the step of its name.
class MainTutorial : public Component {
public:
    Node* m_StartTutorialGameObject = nullptr;
    Node* m_CharacterGameObject = nullptr;
    Node* m_TacticGameObject = nullptr;
    Node* m_ShipGameObject = nullptr;
    Node* m_SubShipGameObject = nullptr;
    Node* m_ReadyGameObject = nullptr;
    Node* m_SelectStageGameObject = nullptr;
    Node* m_ItemBuyGameObject = nullptr;

    void StartTutorial();
    bool IsRunning() const;

    void OnClickStartTutorial();
    void OnClickCharacter();
    /// Leaves the character step for the ship step, past the formation.
    void OnClickGameStart();
    void OnTactic();
    void OnClickShip();
    void OnClickSubShip();
    void OnClickReady();
    void OnStageSelect();
};

}  // namespace corvallen
