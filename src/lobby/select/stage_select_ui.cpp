/*
 * Scrolls a map of stage pages by keys, drag and wheel, and leads from a chosen stage to the shop.
 * Input moves only the target position; each frame the shown position closes part of the gap, and
 * its nearest whole number is the current page. Page objects are refilled when that page changes
 * but placed in every frame. InitUI has to run before scrolling can work, as its first call sets
 * the scroll limit and fills the pages.
 */
#include "lobby/select/stage_select_ui.h"

#include <algorithm>
#include <cmath>

#include "data/game_balance_data_manager.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/constant_codes.h"
#include "foundation/constant_colors.h"
#include "foundation/managers.h"
#include "foundation/text/text_manager.h"
#include "lobby/game_ui_manager.h"
#include "lobby/select/stage_buttons.h"
#include "online/player/user_data_manager.h"

namespace corvallen {
namespace {

using namespace Constant;

constexpr int kTextTitle = 109;
constexpr int kTextBack = 110;

// In pages.
constexpr float kScrollPerStage = 0.02f;
constexpr float kScrollPastLastPage = 0.4f;
constexpr float kScrollPerNotch = 0.1f;

constexpr float kDragPerPage = 300;
/// The share of the way to the target that is covered in each frame.
constexpr float kSmoothing = 0.2f;

}  // namespace

void StageSelectUI::OnCreate() {
    m_TitleLabel->SetText(COLOR_MAIN_SUBTITLE + Text(kTextTitle));
    m_BackLabel->SetText(COLOR_RESULT_BUTTON + Text(kTextBack));
}

void StageSelectUI::InitUI() {
    if (!m_Initflag) FindStartPage();
    UpdateUI();
    m_Initflag = true;
}

void StageSelectUI::UpdateUI() {
    for (StageSelectUIObject* row : m_StageSelectUIObjectList) row->UpdateUI();
}

void StageSelectUI::FindStartPage() {
    int best = 0;
    int last = 0;
    for (const StageData& stage : Managers::GameBalanceData()->_stageDataList) {
        if (IsStagePlayable(stage)) best = std::max(best, stage.Index());
        last = std::max(last, stage.Index());
    }

    const int lastPage = (last - 1) / m_StagePivotObjectCount;
    // Places count from 0: with 100 stages the last page is 2 and the last place 19. With no
    // stages, last - 1 is -1, and the max keeps its remainder from becoming a negative index.
    const int lastPlace = std::max(last - 1, 0) % m_StagePivotObjectCount;
    const float toShowLast = lastPlace < std::ssize(m_ScrollToShowPlace) ? m_ScrollToShowPlace[lastPlace] : 0;
    m_CurPivotIndex = m_PrevPivotIndex = (best - 1) / m_StagePivotObjectCount;
    const int stagesIntoPage = best - m_CurPivotIndex * m_StagePivotObjectCount;
    // With stage 57 the highest playable, the page is 1, 17 stages in, and the position 1.34. With
    // none playable, the division of -1 truncates to page 0 and the position is 0.
    SetScrollPosition(static_cast<float>(m_CurPivotIndex) + static_cast<float>(stagesIntoPage) * kScrollPerStage);
    // At least 0.4, so the slider's division in PlacePages has a divisor above zero.
    m_MaxPivotProgress = static_cast<float>(lastPage) + std::max(kScrollPastLastPage, toShowLast);
    FillPages();
}

void StageSelectUI::OnFrame() {
    FollowInput();
    m_DestPivotProgress = std::clamp(m_DestPivotProgress, 0.0f, m_MaxPivotProgress);
    m_CurPivotProgress += (m_DestPivotProgress - m_CurPivotProgress) * kSmoothing;

    m_CurPivotIndex = RoundToInt(m_CurPivotProgress);
    if (m_CurPivotIndex != m_PrevPivotIndex) {
        m_PrevPivotIndex = m_CurPivotIndex;
        FillPages();
    }
    PlacePages();
}

void StageSelectUI::FollowInput() {
    if (Input::KeyHeld(Key::Right)) {
        m_DestPivotProgress += Time::Delta();
    } else if (Input::KeyHeld(Key::Left)) {
        m_DestPivotProgress -= Time::Delta();
    }
    if (m_ScrollPressed && Input::PointerHeld()) m_DestPivotProgress -= Input::PointerDelta().y / kDragPerPage;
}

void StageSelectUI::OnPressScroll() {
    m_ScrollPressed = true;
    prevpos = Vec3(Input::PointerPosition(), 0);
}

void StageSelectUI::OnWheel(float notches) {
    m_DestPivotProgress += notches * kScrollPerNotch;
}

// The slots rotate with the page, so that two of the three objects keep their stages when it changes by one.
StageSelectUI_Pivot& StageSelectUI::PageInSlot(int slot) const {
    // Going from page 5 to 6 with three objects, page 5 moves from slot 1 to slot 0, and both
    // times that is object 0. The index must not be negative, since the remainder is taken
    // unsigned.
    return *m_StageSelectUI_PivotList[(slot + m_CurPivotIndex) % m_StageSelectUI_PivotList.size()];
}

void StageSelectUI::FillPages() {
    for (int slot = 0; slot < std::ssize(m_StageSelectUI_PivotList); ++slot) {
        // On page 0, slot 0 would start at stage -39, which has no record, so its object is
        // hidden. A page counts as existing by its first stage alone, so a partly filled last page
        // is shown.
        const int firstStage = (m_CurPivotIndex + slot - 1) * m_StagePivotObjectCount + 1;
        const bool exists = Managers::GameBalanceData()->GetStageData(firstStage).Index() != 0;
        PageInSlot(slot).SetActive(exists);
        if (exists) PageInSlot(slot).Init(firstStage);
    }
}

void StageSelectUI::PlacePages() {
    for (int slot = 0; slot < std::ssize(m_StageSelectUI_PivotList); ++slot) {
        // At position 1.3 the three slots stand at -1.3, -0.3 and 0.7 pages, which puts the middle
        // one at y = -336.
        const float pagesAbove = static_cast<float>(m_CurPivotIndex + slot - 1) - m_CurPivotProgress;
        PageInSlot(slot).GetNode().SetLocalPosition({0, pagesAbove * kPageHeight, 0});
    }
    Vec3 background = m_BackgroundPivot->LocalPosition();
    background.y = -m_CurPivotProgress * kPageHeight;
    m_BackgroundPivot->SetLocalPosition(background);
    m_PivotSlider->SetFillAmount(m_CurPivotProgress / m_MaxPivotProgress);
}

void StageSelectUI::SelectStage(const StageData& chosen) {
    GameUIManager& lobby = *GameUIManager::Instance();
    UserDataManager& player = *Managers::UserData();
    // The row is looked up again, and the balance lock goes before the player's progress. Nothing
    // is stored until both checks pass.
    const StageData stage = Managers::GameBalanceData()->GetStageData(chosen.Index());
    if (stage.Locked() == INT_True) return lobby.LoadUIRootAlertView(m_VX730_POPUP_MESSAGE_STAGESELECT_LOCKED_STAGE);
    if (!player.GetUserStageData(stage.Index()).IsOpen) {
        return lobby.LoadUIRootAlertView(VX730_POPUP_MESSAGE_STAGE_LOCKED);
    }

    player.SelectedStageIndex = stage.Index();
    player.SelectedGameType = VX730_GAMEMODE_STAGE_NORMAL;
    lobby.SwitchToGameShopManager();
}

void StageSelectUI::OnClickBackButton() {
    PlayFX(FX_SOUND::FX_Button_GameStart);
    GameUIManager::Instance()->SwitchToGameMainUI();
}

void StageSelectUI::SmartPositioner() {
    if (m_StageSelectUIObjectList.empty()) return;
    // A row that is not playable counts as 0, so with none playable the first row wins. An empty
    // list has returned already, because max needs at least one element.
    const StageSelectUIObject* best = std::ranges::max(m_StageSelectUIObjectList, {}, [](const StageButton* row) {
        return IsStagePlayable(row->Stage()) ? row->Stage().Index() : 0;
    });
    m_ScrollView->MoveRelative(-best->GetNode().LocalPosition().y);
}

}  // namespace corvallen
