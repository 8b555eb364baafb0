#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvallen {

class Label;
class ScrollView;
class Sprite;
class StageSelectUI_Pivot;
class StageSelectUIObject;
struct StageData;

/// The map of numbered stages, which leads on to the item shop. Three page objects take turns to show any number of
/// pages. Scroll positions are in pages: 1.5 is halfway between the second and the third.
class StageSelectUI : public Component {
public:
    static constexpr int kStagesPerPage = 40;
    static constexpr float kPageHeight = 1120;

    /// Stages per page: page p holds stages 40 p + 1 to 40 p + 40.
    int m_StagePivotObjectCount = kStagesPerPage;
    /// The page in the middle slot, and the one for which the pages were last filled.
    int m_CurPivotIndex = 0;
    int m_PrevPivotIndex = 0;
    float m_CurPivotProgress = 0;
    float m_DestPivotProgress = 0;
    float m_MaxPivotProgress = 0;
    bool m_ScrollPressed = false;
    bool m_Initflag = false;
    /// The pointer at the last press.
    Vec3 prevpos{0};

    std::vector<StageSelectUI_Pivot*> m_StageSelectUI_PivotList;
    /// For each place of a page, how far past the page's start the map must scroll for that place to be in full view:
    /// the layout's to say. The map scrolls past its last page's start by this for the last stage, or by 0.4 if that
    /// is more.
    std::vector<float> m_ScrollToShowPlace;
    /// Its fill shows the scroll position.
    Sprite* m_PivotSlider = nullptr;
    /// Goes down a page's height for every page scrolled.
    Node* m_BackgroundPivot = nullptr;
    Label* m_TitleLabel = nullptr;
    Label* m_BackLabel = nullptr;
    /// For a layout that also offers the stages as a list.
    std::vector<StageSelectUIObject*> m_StageSelectUIObjectList;
    ScrollView* m_ScrollView = nullptr;
    // Not read.
    Node* m_Grid = nullptr;
    Node* m_StageUIObject = nullptr;

    void OnCreate() override;
    void OnFrame() override;

    /// The first call scrolls to the highest playable stage; later ones keep the position.
    void InitUI();
    void UpdateUI();
    void SelectStage(const StageData& chosen);
    void OnClickBackButton();

    void OnPressScroll();
    void OnReleaseScroll() { m_ScrollPressed = false; }
    void OnWheel(float notches);
    float ScrollPosition() const { return m_CurPivotProgress; }
    /// Jumps there without smoothing.
    void SetScrollPosition(float dest) { m_CurPivotProgress = m_DestPivotProgress = dest; }
    /// Scrolls the list to its highest playable stage.
    void SmartPositioner();

private:
    void FindStartPage();
    void FollowInput();
    /// Slot 0 is the page below the current one.
    StageSelectUI_Pivot& PageInSlot(int slot) const;
    void FillPages();
    void PlacePages();
};

}  // namespace corvallen
