#include "lobby/main_ui_mode_select.h"

#include "engine/render/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/constant_network.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "online/player/user_data_manager.h"
#include "online/requests/data_stream_manager.h"

namespace corvallen {
namespace {

constexpr int kTextSetSail = 241;
constexpr int kTextStageExplanation = 242;
constexpr int kTextPVPExplanation = 243;

}  // namespace

void StageModeExplanation::OnCreate() {
    m_Label.SetText(Constant::COLOR_WHITE + Text(kTextStageExplanation, Managers::UserData()->UserNickName));
}

void MainUI_ModeSelect::OnCreate() {
    m_StageModeLabel->SetText(Constant::COLOR_MAIN_TITLE + Text(kTextSetSail));
    m_PVPModeLabel->SetText(Constant::COLOR_MAIN_TITLE + Text(kTextSetSail));
    m_StageExplainLabel->SetText(Constant::COLOR_WHITE +
                                 Text(kTextStageExplanation, Managers::UserData()->UserNickName));
    m_PVPExplainLabel->SetText(Constant::COLOR_WHITE + Text(kTextPVPExplanation));
}

bool MainUI_ModeSelect::OnEscapePress() {
    if (!IsActiveSelf()) return false;
    OnClickCloseButton();
    return true;
}

void MainUI_ModeSelect::OnClickCloseButton() {
    PlayButtonFX();
    RemoveUI();
}

void MainUI_ModeSelect::OnClickStageModeButton() {
    PlayButtonFX();
    Managers::UserData()->ExperienceIndex = 0;
    if (Managers::DataStream() && Managers::UserData()) {
        Managers::DataStream()->Save({*this, &MainUI_ModeSelect::OnStageModeSaved});
        GameUIManager::Instance()->SwitchToStageSelectManager();
    }
    RemoveUI();
}

void MainUI_ModeSelect::OnStageModeSaved(int code) {
    // Any other failure can wait: the battle's start saves again.
    if (code == Constant::NETWORK_RESULTCODE_Error_UserSequence) GameUIManager::Instance()->AlertOnFailure(code);
}

void MainUI_ModeSelect::OnClickPVPModeButton() {
    PlayButtonFX();
    Managers::UserData()->SelectedGameType = Constant::VX730_GAMEMODE_PVP;
    if (initpvp) {
        GameUIManager::Instance()->SwitchToPVPUI();
        return RemoveUI();
    }
    initpvp = true;
    m_Spinner->SetActive(true);
    GameUIManager::Instance()->LoadPVPLists({*this, &MainUI_ModeSelect::OnPVPLists});
}

// The lists are tried a few times only: when they have not come, the next press asks again rather than open a screen
// that has none. Once they have come the PVP screen opens, also when the choice was closed meanwhile or a second press
// has opened the screen already, which is then drawn again with the lists.
void MainUI_ModeSelect::OnPVPLists(bool loaded) {
    m_Spinner->SetActive(false);
    if (!loaded) {
        initpvp = false;
        return;
    }
    GameUIManager::Instance()->SwitchToPVPUI();
    RemoveUI();
}

}  // namespace corvallen
