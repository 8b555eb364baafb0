#include <cmath>

#include "lobby/game_ui_manager.h"
#include "lobby/select/stage_buttons.h"
#include "lobby/select/stage_select_ui.h"
#include "scenes/lobby/lobby_layout.h"

namespace corvallen {
namespace {

constexpr int kTextHint = 2400;

constexpr int kPageCount = 3;
constexpr int kStagesPerPage = StageSelectUI::m_StagePivotObjectCount;
constexpr int kColumns = 4;
constexpr float kColumnPitch = 90;
constexpr float kRowPitch = StageSelectUI::kPageHeight * kColumns / kStagesPerPage;
/// High enough for every stage to clear the bottom bar when the map opens on it.
constexpr float kFirstRowY = -215;
constexpr float kButtonRadius = 32;

/// The route winds upward, to and fro, with a slight swell. Place -1 is the last of the page below.
Vec2 PlaceOnPage(int place) {
    constexpr float kSwell[kColumns] = {0, 14, -6, 8};
    const int row = static_cast<int>(std::floor(static_cast<float>(place) / kColumns));
    const int step = place - row * kColumns;
    const int column = row % 2 == 0 ? step : kColumns - 1 - step;
    return {kit::Spread(column, kColumns, kColumnPitch),
            kFirstRowY + static_cast<float>(row) * kRowPitch + kSwell[step]};
}

/// Dots from the stage before up to this one, so that the route ends with the last stage.
void BuildRoute(Node& stage, Vec2 toPrevious) {
    constexpr float kDotPitch = 13;
    const float length = glm::length(toPrevious);
    const int dots = static_cast<int>((length - 2 * kButtonRadius) / kDotPitch);
    for (int i = 0; i < dots; ++i) {
        kit::Picture(stage, "Dot", toPrevious * (0.5f + kit::Spread(i, dots, kDotPitch) / length), "stage_dot", {9, 9});
    }
}

Node& BuildCurrentMark(Node& face) {
    Node& mark = kit::Group(face, "Current");
    kit::Shine(mark, "Shine", {0, 0}, 124);
    kit::Picture(mark, "Open", {0, 0}, "stage_open");
    kit::Bob(kit::Picture(mark, "Ship", {0, 50}, "stage_marker"));
    return mark;
}

StageSelectUI_Object& BuildStage(Node& page, int place, TouchArea& sea) {
    Node& node = kit::Group(page, "Stage", PlaceOnPage(place));
    auto& stage = node.Add<StageSelectUI_Object>();
    BuildRoute(node, PlaceOnPage(place - 1) - PlaceOnPage(place));

    Node& face = kit::Picture(node, "Face", {0, 0}, "stage_locked").GetNode();
    stage.m_ClearSprite = &kit::Picture(face, "Cleared", {0, 0}, "stage_cleared").GetNode();
    stage.m_CurrentStageSprite = &BuildCurrentMark(face);
    stage.m_StageNameLabel = &kit::Text(face, "Number", {0, 1}, kit::kNumber.Within(44));
    node.Add<Button>(Vec2(2 * kButtonRadius + 8)).OnClick(stage, &StageButton::OnClickStage).m_DragTarget = &sea;
    return stage;
}

StageSelectUI_Pivot& BuildPage(StageSelectUI& view, TouchArea& sea) {
    Node& node = kit::Hide(kit::Group(sea, "Page"));
    auto& page = node.Add<StageSelectUI_Pivot>();
    page.m_StageSelectUI = &view;
    for (int place = 0; place < kStagesPerPage; ++place) {
        page.m_StageSelectUIObjectList.push_back(&BuildStage(node, place, sea));
    }
    return page;
}

TouchArea& BuildSea(StageSelectUI& view) {
    auto& sea = kit::Group(view, "Map").Add<TouchArea>(kScreenSize);
    sea.Pressed.Add(view, &StageSelectUI::OnPressScroll);
    sea.Released.Add(view, &StageSelectUI::OnReleaseScroll);
    sea.Wheeled.Add(view, &StageSelectUI::OnWheel);

    view.m_BackgroundPivot = &kit::Group(sea, "Sea");
    kit::Picture(*view.m_BackgroundPivot, "Near", {0, 0}, "bg_map");
    kit::Picture(*view.m_BackgroundPivot, "Far", {0, StageSelectUI::kPageHeight}, "bg_map");
    return sea;
}

}  // namespace

void BuildStageSelect(const LobbyLayout& lobby) {
    auto& view = kit::Hide(kit::Group(lobby.screens, "StageSelect")).Add<StageSelectUI>();
    lobby.root.m_StageSelectUI = &view;

    TouchArea& sea = BuildSea(view);
    for (int i = 0; i < kPageCount; ++i) view.m_StageSelectUI_PivotList.push_back(&BuildPage(view, sea));

    view.m_TitleLabel = &kit::Plaque(view, "Title", {0, kBelowTopBar - 30}, kit::kLacquerPlaque).label;
    view.m_PivotSlider = &kit::Gauge(view, "Progress", {kit::kRightEdge - 16, 0}, {220, 16}, "gauge_gold");
    view.m_PivotSlider->GetNode().Parent()->SetLocalAngle(90);

    Sprite& bar = kit::Bar(view, "Bar", kBottomBarY, kBottomBarHeight);
    bar.GetNode().Add<TouchArea>(bar.Size());
    view.m_BackLabel = &BuildBackButton(bar).OnClick(view, &StageSelectUI::OnClickBackButton).label;
    kit::Caption(bar, "Hint", {66, 0}, kit::kOnWood.Sized(16).Wrapped({300, 52}), kTextHint);
}

}  // namespace corvallen
