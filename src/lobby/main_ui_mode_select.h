#pragma once

#include "engine/scene/component.h"

namespace corvallen {

class Label;

/// Fills its label with the stage mode's explanation, which names the player.
class StageModeExplanation : public Component {
public:
    explicit StageModeExplanation(Label& label) : m_Label(label) {}

    void OnCreate() override;

private:
    Label& m_Label;
};

/// The choice between a stage and a battle against another player.
class MainUI_ModeSelect : public Component {
public:
    Label* m_StageModeLabel = nullptr;
    Label* m_PVPModeLabel = nullptr;
    Label* m_StageExplainLabel = nullptr;
    Label* m_PVPExplainLabel = nullptr;
    /// Shown while the opponents are being fetched.
    Node* m_Spinner = nullptr;

    void OnCreate() override;

    void ShowUI() { SetActive(true); }
    void RemoveUI() { SetActive(false); }
    bool OnEscapePress();

    void OnClickCloseButton();
    void OnClickStageModeButton();
    void OnClickPVPModeButton();

private:
    void OnStageModeSaved(int code);
    void OnPVPLists(bool loaded);

    /// The PVP lists have been asked for in this visit to the lobby.
    bool initpvp = false;
};

}  // namespace corvallen
