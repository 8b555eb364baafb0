/*
 * Draws the stage buttons of the map and of the list, and passes a tap on either kind to the stage
 * panel. A button keeps a copy of its stage's balance row but looks up the player's progress at
 * each redraw, so UpdateUI is enough once progress has changed. The stage must be kept before the
 * first redraw, which is why each InitUI calls Keep first.
 */
#include "lobby/select/stage_buttons.h"

#include "data/game_balance_data_manager.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_colors.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/select/stage_select_ui.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextStageName = 309;

UserStageData ProgressOf(const StageData& stage) {
    return Managers::UserData()->GetUserStageData(stage.Index);
}

}  // namespace

bool IsStagePlayable(const StageData& stage) {
    return ProgressOf(stage).IsOpen && stage.Locked == 0;
}

void StageButton::Keep(StageSelectUI& stageSelectUI, const StageData& stageData) {
    m_StageSelectUI = &stageSelectUI;
    m_StageData = stageData;
}

void StageButton::InitUI(StageSelectUI& stageSelectUI, const StageData& stageData) {
    Keep(stageSelectUI, stageData);
    UpdateUI();
}

void StageButton::OnClickStage() {
    PlayButtonFX();
    // Locked stages are passed on too; SelectStage does the checking and shows the alert.
    m_StageSelectUI->SelectStage(m_StageData);
}

// This hides the base InitUI, which is not virtual: a call through a StageButton would draw the
// marks but leave the number unwritten.
void StageSelectUI_Object::InitUI(StageSelectUI& stageSelectUI, const StageData& stageData) {
    Keep(stageSelectUI, stageData);
    m_StageNameLabel->SetText(Text(kTextStageName, Stage().Index));
    UpdateUI();
}

void StageSelectUI_Object::UpdateUI() {
    const UserStageData progress = ProgressOf(Stage());
    const bool locked = Stage().Locked == INT_True;
    // The marks exclude each other: a cleared stage that is still open shows only the clear mark.
    m_ClearSprite->SetActive(!locked && progress.IsClear);
    m_CurrentStageSprite->SetActive(!locked && !progress.IsClear && progress.IsOpen);
}

void StageSelectUIObject::UpdateUI() {
    const bool playable = IsStagePlayable(Stage());
    const FixedText colour = playable ? COLOR_STAGESELECT_ACTIVE : COLOR_STAGESELECT_INACTIVE;
    m_StageNameLabel->SetText(colour + Text(kTextStageName, Stage().Index));
    m_StageBackgroundSprite->SetSprite(playable ? "stageselect_stage_bar" : "stageselect_stage_bg_locked");
    m_LockedSprite->SetActive(!playable);
    m_ClearSprite->SetActive(ProgressOf(Stage()).IsClear);
}

// A place past the last stage gets the record of none: it shows the number 0, and a tap on it the locked alert.
void StageSelectUI_Pivot::Init(int startIndex) {
    int number = startIndex;
    for (StageSelectUI_Object* button : m_StageSelectUIObjectList) {
        button->GetNode().SetName("Stage" + std::to_string(number));
        button->InitUI(*m_StageSelectUI, Managers::GameBalanceData()->GetStageData(number++));
    }
}

void StageSelectUI_Pivot::UpdateUI() {
    for (StageSelectUI_Object* button : m_StageSelectUIObjectList) button->UpdateUI();
}

}  // namespace corvallen
